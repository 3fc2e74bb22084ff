#include "drawing/svg/SvgReader.h"

#include <QLocale>

#include "drawing/model/PenPalette.h"
#include "drawing/svg/SvgDocument.h"
#include "drawing/svg/SvgNormalise.h"
#include "drawing/svg/SvgWalk.h"

namespace {

SvgReadOptions FromLocale() {
  SvgReadOptions options;
  const std::string name = QLocale::system().name().toStdString();
  const std::string language = name.substr(0, name.find_first_of("_-"));
  if (language.size() >= 2 && language.size() <= 3 && language != "en" &&
      language.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
    options.languages.push_back(language);
  return options;
}

// The pen of each path node by its colour; none when all are one pen.
std::vector<std::uint8_t> NodePens(const SvgTree& tree, OutlineRead& out) {
  PenPalette palette;
  std::vector<std::uint8_t> pens(tree.nodes.size());
  for (std::size_t i = 0; i < tree.nodes.size(); ++i)
    if (tree.nodes[i].kind == SvgNode::Kind::Path) pens[i] = palette.PenFor(tree.nodes[i].paint.PenColour(), out.warnings);
  out.pens = palette.Taken();
  if (out.pens.empty()) pens.clear();
  return pens;
}

}  // namespace

ReadOutcome ReadSvg(std::string_view bytes) {
  static const SvgReadOptions options = FromLocale();
  return ReadSvg(bytes, options);
}

ReadOutcome ReadSvg(std::string_view bytes, const SvgReadOptions& options) {
  const Result<SvgDocument> doc = ReadSvgDocument(bytes);
  if (!doc) return ReadOutcome::Refused(doc.reason());
  OutlineRead out;
  const Result<SvgTree> tree = NormaliseSvg(*doc, options, out.warnings);
  if (!tree) return ReadOutcome::Refused(tree.reason());
  const std::vector<std::uint8_t> pens = NodePens(*tree, out);
  const SvgDrawn drawn = DrawTree(*tree, out.outline, pens.empty() ? nullptr : &pens);
  if (!drawn.refusal.empty()) return ReadOutcome::Refused(drawn.refusal);
  if (drawn.dataError) out.warnings.Add(kSvgDataError);
  return out;
}
