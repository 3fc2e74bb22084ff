/*
 * Turns the declared values of an element into its computed style, starting from a copy of its
 * parent's. ComputeStyle puts the properties that do not inherit back to their initial values,
 * then hands the declarations to Apply from the last to the first, font size ahead of the rest.
 * Apply passes inherit to Inherit and other values to a small parser for the property; a result of
 * false leaves the property open to an earlier declaration. PaintAlpha and PaintRgb later read
 * colours out of a finished style, which is where currentColor is replaced by the element's own
 * color.
 */
#include "drawing/svg/SvgStyle.h"

#include <bitset>

#include "drawing/svg/SvgNumbers.h"
#include "drawing/svg/SvgTransform.h"

namespace {

struct FontSizeKeyword {
  std::string_view name;
  double px;
};

// medium is the same 16 px as the initial SvgStyle::fontSize; change them together.
constexpr FontSizeKeyword kFontSizes[] = {
    {"xx-small", 9}, {"x-small", 10}, {"small", 13},    {"medium", 16},
    {"large", 18},   {"x-large", 24}, {"xx-large", 32}, {"xxx-large", 48},
};

// Relative sizes count against the parent's font size: under a parent of 20, larger gives 24, 50%
// gives 10, 2em gives 40 and 3ex gives 30, an ex being taken as half an em.
bool FontSize(std::string_view v, double parent, double& out) {
  // Names match in lower case only. The comma in the return assigns first and then yields the true
  // after it, a form used throughout these parsers.
  for (const FontSizeKeyword& k : kFontSizes)
    if (v == k.name) return out = k.px, true;
  if (v == "larger") return out = parent * 1.2, true;
  if (v == "smaller") return out = parent / 1.2, true;
  SvgLength l;
  if (!ParseLength(v, l) || l.value < 0) return false;
  out = l.unit == SvgUnit::Px        ? l.value
        : l.unit == SvgUnit::Percent ? l.value / 100 * parent
        : l.unit == SvgUnit::Em      ? l.value * parent
                                     : l.value * parent / 2;
  return true;
}

// A length with em and ex made px by the element's font size.
bool Length(std::string_view v, double fontSize, SvgLength& out, bool negativeAllowed) {
  SvgLength l;
  if (!ParseLength(v, l) || (!negativeAllowed && l.value < 0)) return false;
  // Only em and ex are resolved, and they need nothing but the font size, so the axis and the two
  // zeros have no effect. A percentage goes on unresolved, and callers that store plain px must
  // deal with it themselves.
  if (l.unit == SvgUnit::Em || l.unit == SvgUnit::Ex) l = {Resolve(l, {fontSize, 0, 0}, SvgAxis::X), SvgUnit::Px};
  out = l;
  return true;
}

bool DashArray(std::string_view v, double fontSize, std::vector<SvgLength>& out) {
  std::vector<SvgLength> list;
  // none passes as a valid value with an empty list, which SvgStyle reads as no dashes.
  if (v != "none") {
    std::size_t pos = 0;
    while (pos < v.size()) {
      // An item runs to the next comma or space, so "5,3 2" gives three; one unreadable item
      // refuses the whole list.
      std::size_t end = pos;
      while (end < v.size() && v[end] != ',' && !IsSvgSpace(v[end])) ++end;
      SvgLength l;
      if (!Length(v.substr(pos, end - pos), fontSize, l, true)) return false;
      list.push_back(l);
      pos = end;
      SkipSeparator(v, pos);
    }
    if (list.empty()) return false;
  }
  // A negative length makes the whole list an error: the stroke is solid.
  for (const SvgLength& l : list)
    if (l.value < 0) list.clear();
  out = std::move(list);
  return true;
}

// letter-spacing and word-spacing: normal or a length, not a percentage.
bool Spacing(std::string_view v, double fontSize, double& out) {
  if (v == "normal") return out = 0, true;
  SvgLength l;
  // The result is a bare number of px with no unit beside it, so a percentage could not be told
  // apart later. em is already px here: 0.1em at a font size of 20 stores 2.
  if (!Length(v, fontSize, l, true) || l.unit == SvgUnit::Percent) return false;
  out = l.value;
  return true;
}

struct Keyword {
  std::string_view name;
  std::uint8_t value;
};

// dominant-baseline's and alignment-baseline's keywords, horizontal text's meaning of them.
constexpr Keyword kBaselines[] = {
    {"auto", std::uint8_t(SvgBaseline::Alphabetic)},
    {"alphabetic", std::uint8_t(SvgBaseline::Alphabetic)},
    {"baseline", std::uint8_t(SvgBaseline::Alphabetic)},
    {"use-script", std::uint8_t(SvgBaseline::Alphabetic)},
    {"no-change", std::uint8_t(SvgBaseline::Alphabetic)},
    {"reset-size", std::uint8_t(SvgBaseline::Alphabetic)},
    {"middle", std::uint8_t(SvgBaseline::Middle)},
    {"central", std::uint8_t(SvgBaseline::Central)},
    {"hanging", std::uint8_t(SvgBaseline::Hanging)},
    {"mathematical", std::uint8_t(SvgBaseline::Mathematical)},
    {"text-before-edge", std::uint8_t(SvgBaseline::TextTop)},
    {"text-top", std::uint8_t(SvgBaseline::TextTop)},
    {"before-edge", std::uint8_t(SvgBaseline::TextTop)},
    {"text-after-edge", std::uint8_t(SvgBaseline::TextBottom)},
    {"text-bottom", std::uint8_t(SvgBaseline::TextBottom)},
    {"after-edge", std::uint8_t(SvgBaseline::TextBottom)},
    {"ideographic", std::uint8_t(SvgBaseline::TextBottom)},
};

// auto comes out as Alphabetic, like baseline; a caller that must tell them apart has to look at
// the word, as Apply does for alignment-baseline.
bool Baseline(std::string_view v, SvgBaseline& out) {
  for (const Keyword& k : kBaselines)
    if (v == k.name) return out = SvgBaseline(k.value), true;
  return false;
}

// baseline, sub and super (as Inkscape and librsvg place them), a length or a percentage of the
// font size.
bool BaselineShift(std::string_view v, double fontSize, double& out) {
  // Positive is up. At a font size of 20, sub gives -4, super 8 and 25% gives 5.
  if (v == "baseline") return out = 0, true;
  if (v == "sub") return out = -0.2 * fontSize, true;
  if (v == "super") return out = 0.4 * fontSize, true;
  SvgLength l;
  if (!Length(v, fontSize, l, true)) return false;
  out = l.unit == SvgUnit::Percent ? l.value / 100 * fontSize : l.value;
  return true;
}

// none, or the lines among CSS's text-decoration values (its style and colour words are passed).
bool Decoration(std::string_view v, std::uint8_t& out) {
  // Lines add up as flags: "underline line-through red" gives 1 + 4 = 5, and red changes nothing.
  std::uint8_t lines = 0;
  bool any = false;
  for (std::size_t pos = 0; pos < v.size();) {
    std::size_t end = pos;
    while (end < v.size() && !IsSvgSpace(v[end])) ++end;
    const std::string_view word = v.substr(pos, end - pos);
    if (word == "underline") lines |= kUnderline;
    else if (word == "overline") lines |= kOverline;
    else if (word == "line-through") lines |= kLineThrough;
    // Tells a value with words but no lines, such as none, which clears the decoration, from an
    // empty one, which is refused.
    any = any || !word.empty();
    pos = end;
    SkipSpaces(v, pos);
  }
  if (!any) return false;
  out = lines;
  return true;
}

bool WritingMode(std::string_view v, bool& vertical) {
  for (std::string_view h : {"lr", "lr-tb", "rl", "rl-tb", "horizontal-tb"})
    if (v == h) return vertical = false, true;
  for (std::string_view w : {"tb", "tb-rl", "vertical-rl", "vertical-lr", "sideways-rl", "sideways-lr"})
    if (v == w) return vertical = true, true;
  return false;
}

// "none" or url(...): what it names, empty for none.
bool Reference(std::string_view v, std::string_view& out) {
  if (Trimmed(v) == "none") return out = {}, true;
  return ParseUrl(v, out);
}

// Serves the inherit keyword. It matters most for the properties that ComputeStyle has reset,
// which would otherwise keep their initial value; a property added to Apply needs a case here too,
// or inherit does nothing for it.
void Inherit(SvgName p, const SvgStyle& parent, SvgStyle& s) {
  switch (p) {
    case SvgName::Fill: s.fill = parent.fill; break;
    case SvgName::FillOpacity: s.fillOpacity = parent.fillOpacity; break;
    case SvgName::Stroke: s.stroke = parent.stroke; break;
    case SvgName::StrokeOpacity: s.strokeOpacity = parent.strokeOpacity; break;
    case SvgName::StrokeWidth: s.strokeWidth = parent.strokeWidth; break;
    case SvgName::StrokeDasharray: s.dashArray = parent.dashArray; break;
    case SvgName::StrokeDashoffset: s.dashOffset = parent.dashOffset; break;
    case SvgName::Opacity: s.opacity = parent.opacity; break;
    case SvgName::Display: s.displayNone = parent.displayNone; break;
    case SvgName::Visibility: s.visible = parent.visible; break;
    case SvgName::Color: s.colorAlpha = parent.colorAlpha, s.colorRgb = parent.colorRgb; break;
    case SvgName::FillRule: s.fillEvenOdd = parent.fillEvenOdd; break;
    case SvgName::StrokeLinejoin: s.lineJoin = parent.lineJoin; break;
    case SvgName::StrokeLinecap: s.lineCap = parent.lineCap; break;
    case SvgName::StrokeMiterlimit: s.miterLimit = parent.miterLimit; break;
    case SvgName::FontSize: s.fontSize = parent.fontSize; break;
    case SvgName::FontFamily: s.fontFamily = parent.fontFamily; break;
    case SvgName::FontWeight: s.fontWeight = parent.fontWeight; break;
    case SvgName::FontStyle: s.fontStyle = parent.fontStyle; break;
    case SvgName::Overflow: s.overflowVisible = parent.overflowVisible; break;
    case SvgName::ClipPath:
      // The name and the shape flag travel together: for a shape the name is empty, and without
      // the flag it would look like no clip at all.
      s.clipPath = parent.clipPath;
      s.clipPathShape = parent.clipPathShape;
      break;
    case SvgName::ClipRule: s.clipEvenOdd = parent.clipEvenOdd; break;
    case SvgName::MarkerStart: s.markerStart = parent.markerStart; break;
    case SvgName::MarkerMid: s.markerMid = parent.markerMid; break;
    case SvgName::MarkerEnd: s.markerEnd = parent.markerEnd; break;
    case SvgName::Mask: s.mask = parent.mask; break;
    case SvgName::Filter: s.filter = parent.filter; break;
    case SvgName::Transform: s.transform = parent.transform; break;
    case SvgName::TextAnchor: s.textAnchor = parent.textAnchor; break;
    case SvgName::LetterSpacing: s.letterSpacing = parent.letterSpacing; break;
    case SvgName::WordSpacing: s.wordSpacing = parent.wordSpacing; break;
    // The parent's baseline already has its alignment-baseline folded in by ComputeStyle, so this
    // may be more than its dominant-baseline.
    case SvgName::DominantBaseline: s.baseline = parent.baseline; break;
    case SvgName::WritingMode: s.verticalWriting = parent.verticalWriting; break;
    case SvgName::BaselineShift: s.baselineShift = parent.baselineShift; break;
    case SvgName::TextDecoration: s.decoration = parent.decoration; break;
    case SvgName::AlignmentBaseline: s.alignmentBaseline = parent.alignmentBaseline; break;
    case SvgName::StopColor: s.stopColor = parent.stopColor; break;
    case SvgName::StopOpacity: s.stopOpacity = parent.stopOpacity; break;
    default: break;
  }
}

// Applies one declared value; false when it is not valid for its property.
bool Apply(SvgName p, std::string_view v, const SvgStyle& parent, SvgStyle& s) {
  const std::string_view t = Trimmed(v);
  if (t == "inherit") return Inherit(p, parent, s), true;
  switch (p) {
    case SvgName::Fill: return ParsePaint(t, s.fill);
    case SvgName::Stroke: return ParsePaint(t, s.stroke);
    case SvgName::FillOpacity: return ParseOpacity(t, s.fillOpacity);
    case SvgName::StrokeOpacity: return ParseOpacity(t, s.strokeOpacity);
    case SvgName::Opacity: return ParseOpacity(t, s.opacity);
    case SvgName::StrokeWidth: return Length(t, s.fontSize, s.strokeWidth, false);
    case SvgName::StrokeDasharray: return DashArray(t, s.fontSize, s.dashArray);
    case SvgName::StrokeDashoffset: return Length(t, s.fontSize, s.dashOffset, true);
    case SvgName::Display: return s.displayNone = t == "none", !t.empty();
    case SvgName::Visibility:
      if (t != "visible" && t != "hidden" && t != "collapse") return false;
      return s.visible = t == "visible", true;
    case SvgName::Color: {
      SvgColor c;
      if (!ParseColor(t, c)) return false;
      // currentColor in color itself means the parent's color, as the element's own is what is
      // being worked out.
      s.colorAlpha = c.current ? parent.colorAlpha : c.alpha;
      s.colorRgb = c.current ? parent.colorRgb : c.rgb;
      return true;
    }
    case SvgName::FontSize: return FontSize(t, parent.fontSize, s.fontSize);
    // This and the next two stay views of the declared text, unparsed, so that text has to outlive
    // the style.
    case SvgName::FontFamily: return s.fontFamily = t, true;
    case SvgName::FontWeight: return s.fontWeight = t, true;
    case SvgName::FontStyle: return s.fontStyle = t, true;
    case SvgName::Overflow:
      if (t == "visible" || t == "auto") return s.overflowVisible = true, true;
      if (t == "hidden" || t == "scroll" || t == "clip") return s.overflowVisible = false, true;
      return false;
    case SvgName::ClipPath:
      // clip-path takes whatever it is given: what Reference cannot read is marked as a shape, so
      // the last declaration always decides.
      s.clipPathShape = false;
      if (Reference(t, s.clipPath)) return true;
      // A CSS shape (circle(), inset() ...) or a box: read, not applied.
      s.clipPath = {};
      s.clipPathShape = true;
      return true;
    case SvgName::ClipRule:
      if (t != "nonzero" && t != "evenodd") return false;
      return s.clipEvenOdd = t == "evenodd", true;
    case SvgName::MarkerStart: return Reference(t, s.markerStart);
    case SvgName::MarkerMid: return Reference(t, s.markerMid);
    case SvgName::MarkerEnd: return Reference(t, s.markerEnd);
    case SvgName::Mask: return s.mask = t != "none", true;
    case SvgName::Filter: return s.filter = t != "none", true;
    case SvgName::Transform: {
      Affine m;
      if (!ParseTransformList(t, m)) return false;
      s.transform = m;
      return true;
    }
    case SvgName::TextAnchor:
      if (t == "start") return s.textAnchor = SvgTextAnchor::Start, true;
      if (t == "middle") return s.textAnchor = SvgTextAnchor::Middle, true;
      if (t == "end") return s.textAnchor = SvgTextAnchor::End, true;
      return false;
    case SvgName::LetterSpacing: return Spacing(t, s.fontSize, s.letterSpacing);
    case SvgName::WordSpacing: return Spacing(t, s.fontSize, s.wordSpacing);
    case SvgName::DominantBaseline: return Baseline(t, s.baseline);
    case SvgName::AlignmentBaseline: {
      SvgBaseline b;
      if (!Baseline(t, b)) return false;
      // auto has to unset the value rather than store Alphabetic, or it would override
      // dominant-baseline at the end of ComputeStyle.
      if (t == "auto") s.alignmentBaseline.reset();
      else s.alignmentBaseline = b;
      return true;
    }
    case SvgName::WritingMode: return WritingMode(t, s.verticalWriting);
    case SvgName::BaselineShift: return BaselineShift(t, s.fontSize, s.baselineShift);
    case SvgName::TextDecoration: return Decoration(t, s.decoration);
    case SvgName::StopColor: return ParseColor(t, s.stopColor);
    case SvgName::StopOpacity: return ParseOpacity(t, s.stopOpacity);
    case SvgName::FillRule:
      if (t != "nonzero" && t != "evenodd") return false;
      return s.fillEvenOdd = t == "evenodd", true;
    case SvgName::StrokeLinejoin:
      if (t == "round") return s.lineJoin = SvgLineJoin::Round, true;
      if (t == "bevel") return s.lineJoin = SvgLineJoin::Bevel, true;
      return s.lineJoin = SvgLineJoin::Miter, t == "miter" || t == "miter-clip" || t == "arcs";
    case SvgName::StrokeLinecap:
      if (t == "butt") return s.lineCap = SvgLineCap::Butt, true;
      if (t == "round") return s.lineCap = SvgLineCap::Round, true;
      if (t == "square") return s.lineCap = SvgLineCap::Square, true;
      return false;
    case SvgName::StrokeMiterlimit: {
      double v;
      std::size_t pos = 0;
      // The number must fill the whole value and be at least 1: "4px" and "0.5" are refused.
      if (!ScanSvgNumber(t, pos, v) || pos != t.size() || v < 1) return false;
      return s.miterLimit = v, true;
    }
    default: return false;
  }
}

}  // namespace

SvgStyle ComputeStyle(std::span<const SvgDeclared> declared, const SvgStyle& parent) {
  // The copy is what makes properties inherit. A new field that does not inherit has to be reset
  // below, or children will take it over silently.
  SvgStyle s = parent;
  const SvgStyle initial;
  s.opacity = initial.opacity;
  s.displayNone = initial.displayNone;
  s.overflowVisible = initial.overflowVisible;
  s.clipPath = initial.clipPath;
  s.clipPathShape = initial.clipPathShape;
  s.mask = initial.mask;
  s.filter = initial.filter;
  s.transform.reset();
  // Each style carries only its own shift; SvgTextGatherer sums the shifts down the spans, so an
  // inherited one would be counted twice.
  s.baselineShift = initial.baselineShift;
  s.decoration = initial.decoration;
  s.alignmentBaseline.reset();
  s.stopColor = initial.stopColor;
  s.stopOpacity = initial.stopOpacity;
  // The last valid declaration of each property wins; the font size first, as em needs it.
  std::bitset<std::size_t(SvgName::Count)> done;
  // done is set only when Apply accepts the value: with 20px followed by an unreadable size, the
  // latter fails and 20px is taken on the next step.
  for (std::size_t i = declared.size(); i-- > 0;)
    if (declared[i].property == SvgName::FontSize && !done[std::size_t(SvgName::FontSize)])
      done[std::size_t(SvgName::FontSize)] = Apply(SvgName::FontSize, declared[i].value, parent, s);
  for (std::size_t i = declared.size(); i-- > 0;) {
    const SvgDeclared& d = declared[i];
    if (d.property == SvgName::FontSize || done[std::size_t(d.property)]) continue;
    done[std::size_t(d.property)] = Apply(d.property, d.value, parent, s);
  }
  // Done after the loop so that the order in which the two properties are declared does not
  // matter. Children then inherit the result through baseline, although alignmentBaseline itself
  // is reset for them.
  if (s.alignmentBaseline) s.baseline = *s.alignmentBaseline;
  return s;
}

double PaintAlpha(const SvgPaint& paint, const SvgStyle& style) {
  switch (paint.kind) {
    case SvgPaint::Kind::None: return 0;
    // An inherited currentColor paint looks up the color of the style passed in, so a child with
    // its own color repaints it.
    case SvgPaint::Kind::Color: return paint.color.current ? style.colorAlpha : paint.color.alpha;
    case SvgPaint::Kind::Server:
    case SvgPaint::Kind::Context: return 1;
  }
  return 0;
}

std::uint32_t PaintRgb(const SvgPaint& paint, const SvgStyle& style) {
  // 0 is also black, so the kind has to be checked to tell the two apart.
  if (paint.kind != SvgPaint::Kind::Color) return 0;
  return paint.color.current ? style.colorRgb : paint.color.rgb;
}
