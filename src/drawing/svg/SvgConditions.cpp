/*
 * Decides whether an element's conditional attributes let it take part, and derives the user's
 * languages from the environment. ConditionsHold checks the attributes in turn and fails at the
 * first that does not hold; its lists go through AnyItem, with Plotted or LanguageMatches judging
 * the items. UserLanguages yields bare language codes in the form LanguageMatches compares with.
 */
#include "drawing/svg/SvgConditions.h"

#include <algorithm>

#include "drawing/svg/SvgNumbers.h"

namespace {

// SVG 1.1's feature strings for what the plot shows: structure, shapes, styles, markers, clips, text.
constexpr std::string_view kPlottedFeatures[] = {
    "CoreAttribute",
    "Structure",
    "BasicStructure",
    "ConditionalProcessing",
    "Style",
    "ViewportAttribute",
    "Shape",
    "PaintAttribute",
    "BasicPaintAttribute",
    "OpacityAttribute",
    "GraphicsAttribute",
    "BasicGraphicsAttribute",
    "Marker",
    "Clip",
    "BasicClip",
    "Hyperlinking",
    "XlinkAttribute",
    "Text",
    "BasicText",
};

constexpr std::string_view kFeaturePrefix = "http://www.w3.org/TR/SVG11/feature#";

// Calls f on each item of a list separated by `separators`, trimmed; stops when f says so.
template <typename F>
bool AnyItem(std::string_view list, char separator, F&& f) {
  std::size_t pos = 0;
  while (pos <= list.size()) {
    std::size_t end = separator == ' ' ? pos : list.find(separator, pos);
    // Spaces may come in runs and are skipped before an item. Other separators count singly, and
    // an empty item between two of them is passed over.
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
  // The '-' must follow the user's code directly, so "de" accepts "de-AT" but not "den".
  for (const std::string& l : languages)
    if (EqualsIgnoringCase(tag, l) ||
        (tag.size() > l.size() && tag[l.size()] == '-' && EqualsIgnoringCase(tag.substr(0, l.size()), l)))
      return true;
  return false;
}

// The language code of a locale name: two or three letters before any '_', '.' or '@'.
std::string LanguageOf(std::string_view locale) {
  // Without a separator the whole name is taken. "C" and "POSIX" then fail on length and give no
  // language.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code.size() < 2 || code.size() > 3 ||
      code.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos)
    return {};
  return std::string(code);
}

}  // namespace

bool ConditionsHold(const SvgDocument& doc, int element, std::span<const std::string> languages) {
  if (doc.Has(element, SvgName::RequiredExtensions)) return false;
  if (doc.Has(element, SvgName::RequiredFeatures)) {
    const std::string_view list = doc.Attribute(element, SvgName::RequiredFeatures);
    // The first pass only finds out whether the list names anything, as an empty one must fail;
    // the second looks for a feature that is not plotted.
    const bool any = AnyItem(list, ' ', [](std::string_view) { return true; });
    if (!any || AnyItem(list, ' ', [](std::string_view f) { return !Plotted(f); })) return false;
  }
  if (doc.Has(element, SvgName::SystemLanguage)) {
    const std::string_view list = doc.Attribute(element, SvgName::SystemLanguage);
    if (!AnyItem(list, ',', [&](std::string_view tag) { return LanguageMatches(tag, languages); })) return false;
  }
  return true;
}

std::vector<std::string> UserLanguages(const char* (*env)(const char*)) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = env(name);
    // A variable set to nothing counts as unset, and the next name is tried.
    if (value && *value) {
      locale = value;
      break;
    }
  }
  std::vector<std::string> out;
  auto add = [&](std::string_view entry) {
    std::string l = LanguageOf(entry);
    if (!l.empty() && std::find(out.begin(), out.end(), l) == out.end()) out.push_back(std::move(l));
  };
  const char* list = env("LANGUAGE");
  if (list && !locale.empty() && locale != "C" && locale != "POSIX" && !locale.starts_with("C.")) {
    for (std::string_view rest = list; !rest.empty();) {
      const std::size_t colon = rest.find(':');
      add(rest.substr(0, colon));
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  // Added last, the locale's own language ranks below the list and is dropped if already there:
  // LANGUAGE=de:en with LANG=en_US gives de, en.
  add(locale);
  return out;
}
