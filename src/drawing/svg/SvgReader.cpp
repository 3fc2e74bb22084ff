#include "drawing/svg/SvgReader.h"

#include <QLocale>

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

}  // namespace

ReadOutcome ReadSvg(std::string_view bytes) { return ReadSvg(bytes, HidingOptions{}); }

ReadOutcome ReadSvg(std::string_view bytes, const HidingOptions& hiding) {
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
  const SvgDrawn drawn = DrawTree(*tree, out.outline, options.hiding);
  if (!drawn.refusal.empty()) return ReadOutcome::Refused(drawn.refusal);
  out.hiding = drawn.hiding;
  if (drawn.dataError) out.warnings.Add(kSvgDataError);
  return out;
}
