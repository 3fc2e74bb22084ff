/*
 * Collects, for each element of an SVG document, the style declarations that apply to it, weakest
 * first, so that the last one for a property is the one that wins. The constructor parses all
 * style sheets, then calls Gather once per element in document order. Gather appends to one flat
 * list, and begin_ marks where each element's share starts. Shorthands are split into their
 * properties on the way in, so the list holds no font or marker entry.
 */
#include "drawing/svg/SvgCascade.h"

#include <algorithm>

#include "drawing/svg/SvgLength.h"
#include "drawing/svg/SvgNumbers.h"

namespace {

// Relies on the enum keeping the properties together, from Fill up to Count.
bool IsProperty(std::uint32_t name) {
  return name >= std::uint32_t(SvgName::Fill) && name < std::uint32_t(SvgName::Count);
}

bool FontSizeWord(std::string_view w) {
  for (std::string_view k :
       {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "xxx-large", "larger", "smaller"})
    if (w == k) return true;
  // A bare number other than 0 is no size, so that in "700 12px serif" the 700 is left for
  // FontWeightWord. "12px" passes because its letters p and x are not among the number characters.
  SvgLength l;
  return ParseLength(w, l) && !(l.unit == SvgUnit::Px &&
                                w.find_first_not_of("0123456789.+-eE") == std::string_view::npos && Trimmed(w) != "0");
}

bool FontStyleWord(std::string_view w) { return w == "italic" || w == "oblique"; }
bool FontWeightWord(std::string_view w) {
  double n;
  return w == "bold" || w == "bolder" || w == "lighter" || (ParseSvgNumber(w, n) && n >= 1 && n <= 1000);
}
// These words are accepted but set nothing. "normal" belongs here because style and weight already
// start out as normal.
bool OtherFontWord(std::string_view w) {
  for (std::string_view k : {"normal", "small-caps", "ultra-condensed", "extra-condensed", "condensed",
                             "semi-condensed", "semi-expanded", "expanded", "extra-expanded", "ultra-expanded"})
    if (w == k) return true;
  return false;
}

// The font shorthand as its longhands: [style || variant || weight || stretch] size[/line-height]
// family, what it leaves out set to normal. Nothing when it is not of that form (a system font).
void DeclareFont(std::vector<SvgDeclared>& out, std::string_view value) {
  // For "italic bold 12px/1.5 serif" the loop takes italic as style and bold as weight, then stops
  // at the size 12px, cut off before the slash; the rest, serif, is the family.
  std::string_view style = "normal", weight = "normal", size;
  std::size_t pos = 0;
  SkipSpaces(value, pos);
  while (pos < value.size() && size.empty()) {
    std::size_t end = pos;
    while (end < value.size() && !IsSvgSpace(value[end])) ++end;
    const std::string_view word = value.substr(pos, end - pos);
    const std::string_view beforeSlash = word.substr(0, word.find('/'));
    if (FontSizeWord(beforeSlash)) size = beforeSlash;
    else if (FontStyleWord(word)) style = word;
    else if (FontWeightWord(word)) weight = word;
    else if (!OtherFontWord(word)) return;
    pos = end;
    SkipSpaces(value, pos);
    if (!size.empty() && word.find('/') == std::string_view::npos && pos < value.size() && value[pos] == '/') {
      ++pos;  // "12px / 1.2": the line height, which text here does not use
      SkipSpaces(value, pos);
      while (pos < value.size() && !IsSvgSpace(value[pos])) ++pos;
      SkipSpaces(value, pos);
    }
  }
  const std::string_view family = Trimmed(value.substr(std::min(pos, value.size())));
  // Nothing has been appended before this point, so a malformed shorthand leaves earlier
  // declarations in force. A good one appends all four, and its normals override an earlier style
  // or weight.
  if (size.empty() || family.empty()) return;
  out.push_back({SvgName::FontStyle, style});
  out.push_back({SvgName::FontWeight, weight});
  out.push_back({SvgName::FontSize, size});
  out.push_back({SvgName::FontFamily, family});
}

// Appends a declaration, the marker and font shorthands as their properties.
void Declare(std::vector<SvgDeclared>& out, SvgName property, std::string_view value) {
  if (property == SvgName::Font) {
    DeclareFont(out, value);
  } else if (property == SvgName::Marker) {
    for (SvgName m : {SvgName::MarkerStart, SvgName::MarkerMid, SvgName::MarkerEnd}) out.push_back({m, value});
  } else if (property != SvgName::Count) {
    // Count stands for a name PropertyNamed did not know; such a declaration is dropped.
    out.push_back({property, value});
  }
}

void DeclareAll(std::vector<SvgDeclared>& out, const std::vector<CssDeclaration>& list, bool important) {
  for (const CssDeclaration& d : list)
    if (d.important == important) Declare(out, PropertyNamed(d.name), d.value);
}

}  // namespace

SvgName PropertyNamed(std::string_view cssName) {
  if (cssName == "transform") return SvgName::Transform;
  for (auto p = std::uint32_t(SvgName::Fill); p < std::uint32_t(SvgName::Count); ++p)
    if (NameText(SvgName(p)) == cssName) return SvgName(p);
  return SvgName::Count;
}

SvgCascade::SvgCascade(const SvgDocument& doc, Warnings& warnings) {
  for (std::string_view text : doc.StyleSheets()) {
    sheets_.push_back(ParseStyleSheet(text));
    const CssSheet& s = sheets_.back();
    if (s.unsupportedSelectors)
      warnings.Add(
          "style rules with selectors other than type, class, id, attribute, descendant and child are left out");
    for (const std::string& at : s.atRules)
      if (at == "media" || at == "import" || at == "supports")
        warnings.Add("style sheet rules under @media, @import and @supports are left out");
  }
  const std::size_t n = doc.Elements().size();
  // One more offset than elements: element e owns begin_[e] up to begin_[e + 1], and the last one
  // needs an end too.
  begin_.reserve(n + 1);
  // Shared by all the calls to spare allocations; Gather clears it before use.
  std::vector<Matched> matched;
  for (std::size_t e = 0; e < n; ++e) {
    begin_.push_back(std::uint32_t(declared_.size()));
    Gather(doc, int(e), matched);
  }
  begin_.push_back(std::uint32_t(declared_.size()));
}

void SvgCascade::Gather(const SvgDocument& doc, int element, std::vector<Matched>& matched) {
  // Attributes go in first, so even a rule of specificity 0 overrides them. The marker shorthand
  // is taken from CSS only.
  for (const SvgAttribute& a : doc.Attributes(element))
    if (IsProperty(a.name) && a.name != std::uint32_t(SvgName::Marker))
      Declare(declared_, SvgName(a.name), doc.Value(a));

  matched.clear();
  // Counts on through all sheets, matched or not, so that at equal specificity a later sheet beats
  // an earlier one.
  std::uint32_t order = 0;
  for (const CssSheet& sheet : sheets_)
    for (const CssRule& rule : sheet.rules) {
      std::uint32_t best = 0;
      // Kept apart from best, since a selector that matches may itself have specificity 0.
      bool any = false;
      for (const CssSelector& sel : rule.selectors)
        if (Matches(sel, doc, element)) {
          best = std::max(best, sel.specificity);
          any = true;
        }
      // A rule goes in once, at its strongest matching selector, however many of them match.
      if (any) matched.push_back({best, order, &rule});
      ++order;
    }
  // Rules with (specificity, order) of (10, 0), (1, 1) and (10, 2) come out as (1, 1), (10, 0),
  // (10, 2), the strongest last.
  std::stable_sort(matched.begin(), matched.end(), [](const Matched& a, const Matched& b) {
    return a.specificity != b.specificity ? a.specificity < b.specificity : a.order < b.order;
  });

  std::vector<CssDeclaration> style;
  if (doc.Has(element, SvgName::Style)) {
    // The text without comments, when it had some, is what the values point into: it is kept
    // where it is made (a deque's elements stay put).
    std::string& stripped = storage_.emplace_back();
    style = ParseDeclarations(doc.Attribute(element, SvgName::Style), stripped);
    // With no comments to strip, the values point into the attribute's own text, so the document
    // must outlive them.
    if (stripped.empty()) storage_.pop_back();
  }
  // All important declarations follow all the others. With a rule "fill: red !important" and a
  // style "fill: blue", the first pass appends blue and the second red, so red wins. Within a pass
  // the style attribute follows the rules and beats them.
  for (const bool important : {false, true}) {
    for (const Matched& m : matched) DeclareAll(declared_, m.rule->declarations, important);
    DeclareAll(declared_, style, important);
  }
}
