/*
 * Takes SVG bytes through three stages: parsing into a document, normalising that into a tree, and
 * drawing the tree into the outline. Any stage can refuse, and the outcome then carries its reason
 * instead of a drawing. Normalising and drawing add to the same list of warnings. The overloads
 * without full options take the languages from the locale and end in the last one.
 */
#include "drawing/svg/SvgReader.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/model/PenPalette.h"
#include "drawing/svg/SvgConditions.h"
#include "drawing/svg/SvgDocument.h"
#include "drawing/svg/SvgNormalise.h"
#include "drawing/svg/SvgWalk.h"

namespace {

// Why nothing is drawn, from what was left out: "the drawing has only images and hidden shapes,
// which are not plotted".
std::string NothingDrawn(const SvgLeftOut& left) {
  if (left.svgFontText) return "the drawing's text is set in the file's own SVG fonts, which are not read";
  std::vector<std::string> kinds;
  if (left.images) kinds.push_back("images");
  if (left.flowedText) kinds.push_back("Inkscape's flowed text (flowRoot)");
  if (left.hiddenShapes) kinds.push_back("hidden shapes");
  // With no known cause the text stays empty.
  if (kinds.empty()) return {};
  std::string s = "the drawing has only ";
  // Three kinds come out as "images, Inkscape's flowed text (flowRoot) and hidden shapes".
  for (std::size_t i = 0; i < kinds.size(); ++i) s += (i == 0 ? "" : i + 1 == kinds.size() ? " and " : ", ") + kinds[i];
  if (kinds.size() == 1 && left.hiddenShapes) return s;
  return s + (kinds.size() == 1 && left.flowedText ? ", which is not plotted" : ", which are not plotted");
}

SvgReadOptions FromLocale() {
  SvgReadOptions options;
  // The options start out with "en" already in the list, so it is not added twice.
  for (std::string& l : UserLanguages([](const char* name) -> const char* { return std::getenv(name); }))
    if (l != "en") options.languages.push_back(std::move(l));
  return options;
}

}  // namespace

ReadOutcome ReadSvg(std::string_view bytes) { return ReadSvg(bytes, HidingOptions{}); }

ReadOutcome ReadSvg(std::string_view bytes, const HidingOptions& hiding) {
  // The environment is read at the first call and kept for the whole run. Each call changes its
  // own copy, so one call's hiding does not reach the next.
  static const SvgReadOptions locale = FromLocale();
  SvgReadOptions options = locale;
  options.hiding = hiding;
  return ReadSvg(bytes, options);
}

ReadOutcome ReadSvg(std::string_view bytes, const SvgReadOptions& options) {
  const Result<SvgDocument> doc = ReadSvgDocument(bytes);
  if (!doc) return ReadOutcome::Refused(doc.reason());
  OutlineRead out;
  const Result<SvgTree> tree = NormaliseSvg(*doc, options, out.warnings);
  if (!tree) return ReadOutcome::Refused(tree.reason());
  SvgPens pens{.warnings = &out.warnings};
  const SvgDrawn drawn = DrawTree(*tree, out.outline, options.hiding, &pens);
  out.pens = pens.palette.Taken();
  if (!drawn.refusal.empty()) return ReadOutcome::Refused(drawn.refusal);
  out.hiding = drawn.hiding;
  // Bad path data is a warning, not a refusal: the segments before the error stay drawn.
  if (drawn.dataError) out.warnings.Add(kSvgDataError);
  if (out.outline.Empty()) out.nothingDrawn = NothingDrawn(tree->leftOut);
  return out;
}
