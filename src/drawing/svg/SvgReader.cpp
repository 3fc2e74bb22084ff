#include "drawing/svg/SvgReader.h"

#include <cstdlib>

#include "drawing/svg/SvgConditions.h"
#include "drawing/svg/SvgDocument.h"
#include "drawing/svg/SvgNormalise.h"
#include "drawing/svg/SvgWalk.h"

namespace {

SvgReadOptions FromLocale() {
  SvgReadOptions options;
  for (std::string& l : UserLanguages([](const char* name) -> const char* { return std::getenv(name); }))
    if (l != "en") options.languages.push_back(std::move(l));
  return options;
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
  const SvgDrawn drawn = DrawTree(*tree, out.outline);
  if (!drawn.refusal.empty()) return ReadOutcome::Refused(drawn.refusal);
  if (drawn.dataError) out.warnings.Add(kSvgDataError);
  return out;
}
