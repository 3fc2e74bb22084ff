#include "drawing/svg/SvgConditions.h"

#include "drawing/svg/SvgNumbers.h"

namespace {

// SVG 1.1's feature strings for what the plot shows: structure, shapes, styles, markers, clips, text.
constexpr std::string_view kPlottedFeatures[] = {
    "CoreAttribute",   "Structure",       "BasicStructure",   "ConditionalProcessing", "Style",
    "ViewportAttribute", "Shape",         "PaintAttribute",   "BasicPaintAttribute",   "OpacityAttribute",
    "GraphicsAttribute", "BasicGraphicsAttribute", "Marker",  "Clip",                  "BasicClip",
    "Hyperlinking",    "XlinkAttribute",  "Text",             "BasicText",
};

constexpr std::string_view kFeaturePrefix = "http://www.w3.org/TR/SVG11/feature#";

// Calls f on each item of a list separated by `separators`, trimmed; stops when f says so.
template <typename F>
bool AnyItem(std::string_view list, char separator, F&& f) {
  std::size_t pos = 0;
  while (pos <= list.size()) {
    std::size_t end = separator == ' ' ? pos : list.find(separator, pos);
    if (separator == ' ') {
      SkipSpaces(list, pos);
      end = pos;
      while (end < list.size() && !IsSvgSpace(list[end])) ++end;
    } else if (end == std::string_view::npos) {
      end = list.size();
    }
    const std::string_view item = Trimmed(list.substr(pos, end - pos));
    if (!item.empty() && f(item)) return true;
    pos = end + 1;
  }
  return false;
}

bool Plotted(std::string_view feature) {
  if (!feature.starts_with(kFeaturePrefix)) return false;
  const std::string_view name = feature.substr(kFeaturePrefix.size());
  for (std::string_view f : kPlottedFeatures)
    if (f == name) return true;
  return false;
}

bool LanguageMatches(std::string_view tag, std::span<const std::string> languages) {
  for (const std::string& l : languages)
    if (EqualsIgnoringCase(tag, l) ||
        (tag.size() > l.size() && tag[l.size()] == '-' && EqualsIgnoringCase(tag.substr(0, l.size()), l)))
      return true;
  return false;
}

}  // namespace

bool ConditionsHold(const SvgDocument& doc, int element, std::span<const std::string> languages) {
  if (doc.Has(element, SvgName::RequiredExtensions)) return false;
  if (doc.Has(element, SvgName::RequiredFeatures)) {
    const std::string_view list = doc.Attribute(element, SvgName::RequiredFeatures);
    const bool any = AnyItem(list, ' ', [](std::string_view) { return true; });
    if (!any || AnyItem(list, ' ', [](std::string_view f) { return !Plotted(f); })) return false;
  }
  if (doc.Has(element, SvgName::SystemLanguage)) {
    const std::string_view list = doc.Attribute(element, SvgName::SystemLanguage);
    if (!AnyItem(list, ',', [&](std::string_view tag) { return LanguageMatches(tag, languages); })) return false;
  }
  return true;
}
