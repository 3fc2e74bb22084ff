/*
 * Walks a text element and builds the SvgTextInput that LayOutText places. Gather finds the
 * xml:space in force and starts Walk::Span, which records one span per element in document order,
 * collects raw character runs and calls itself for the elements inside. Parents therefore come
 * before their children in the span list, which the layout relies on. Close runs last, since
 * characters have their final indices only after white space has been collapsed over all runs.
 */
#include "drawing/svg/SvgTextGather.h"

#include <deque>

#include "drawing/text/Faces.h"
#include "drawing/svg/SvgConditions.h"
#include "drawing/svg/SvgNormalise.h"
#include "drawing/svg/SvgNumbers.h"

namespace {

constexpr const char* kVertical = "vertical text (writing-mode) is laid out in horizontal lines";
constexpr const char* kNoPath = "a <textPath> of a path the file does not have draws nothing";
constexpr const char* kLongPaths =
    "text paths of more than 4 million chords in all are not followed: their text is not plotted";

bool Container(SvgTag t) { return t == SvgTag::Tspan || t == SvgTag::TextPath || t == SvgTag::A; }

// x="10 20% 3em": lengths up to the first that is not one.
std::vector<double> LengthList(std::string_view text, const SvgLengthBasis& basis, SvgAxis axis) {
  std::vector<double> out;
  std::size_t pos = 0;
  SkipSpaces(text, pos);
  SvgLength l;
  while (pos < text.size() && ScanLength(text, pos, l)) {
    out.push_back(Resolve(l, basis, axis));
    SkipSeparator(text, pos);
  }
  return out;
}

}  // namespace

struct SvgTextGatherer::Walk {
  SvgTextGatherer& g;
  SvgLengthBasis basis;
  SvgTextInput in;
  std::vector<SvgTextRun> runs;
  std::vector<std::pair<std::size_t, std::size_t>> spanRuns;  // per span, its runs
  // A deque, since Span holds a reference to its style while deeper calls append more; a vector
  // would move them.
  std::deque<SvgStyle> styles;                                // those of the spans inside
  bool vertical = false;

  std::string_view Attr(int el, SvgName n) const { return g.doc_.Attribute(el, n); }

  // The span of element `el` in `style`, then those inside it; `opaque`: no group around it is of
  // opacity 0.
  void Span(int el, const SvgStyle& style, int parent, bool preserve, bool onPath, bool opaque, int depth) {
    const SvgTag tag = g.doc_[el].tag;
    const auto index = std::uint32_t(in.spans.size());
    // s and up point into in.spans, which grows when a child is entered: they must not be used
    // once the loop over the children has begun.
    SvgTextSpan& s = in.spans.emplace_back();
    spanRuns.emplace_back(runs.size(), runs.size());
    const SvgTextSpan* up = parent >= 0 ? &in.spans[std::size_t(parent)] : nullptr;
    s.parent = parent;
    s.face = ChooseFace(style.fontFamily, style.fontWeight, style.fontStyle);
    s.fontSize = style.fontSize;
    s.letterSpacing = style.letterSpacing, s.wordSpacing = style.wordSpacing;
    // Shifts add up: super in a 20 px span gives 8, and super again in a 10 px span inside it
    // gives 12.
    s.shift = (up ? up->shift : 0) + style.baselineShift;
    s.baseline = style.baseline;
    s.anchor = style.textAnchor;
    s.decoration = std::uint8_t((up ? up->decoration : 0) | style.decoration);
    opaque = opaque && style.opacity > 0;
    s.shown = opaque && style.visible && g.host_.Painted(style);
    vertical = vertical || style.verticalWriting;
    SvgLengthBasis b = basis;
    b.fontSize = style.fontSize;
    if (tag == SvgTag::Text || tag == SvgTag::Tspan) Positions(el, b, s);
    Length(el, b, s);
    // A textPath inside another is not followed; its text stays on the outer path.
    if (tag == SvgTag::TextPath && !onPath) {
      Path(el, b, in.spans.back());
      onPath = true;
    }
    for (int c = g.doc_[el].firstChild; c >= 0; c = g.doc_[c].nextSibling) {
      const SvgTag t = g.doc_[c].tag;
      if (t == SvgTag::Chars) {
        runs.push_back({g.doc_.Characters(c), preserve, index});
        continue;
      }
      if (!Container(t) || !ConditionsHold(g.doc_, c, g.languages_)) continue;
      // Stops the recursion on deep nesting; only this child is left out, its siblings go on.
      if (depth <= 0) {
        g.warnings_.Add(kSvgTooDeep);
        continue;
      }
      const SvgStyle& inner = styles.emplace_back(ComputeStyle(g.cascade_.Declared(c), style));
      if (inner.displayNone) continue;
      Span(c, inner, int(index), Preserve(c, preserve), onPath, opaque, depth - 1);
    }
    // Reached through index, as s may have moved. The range takes in the runs of the spans inside.
    spanRuns[index].second = runs.size();
  }

  static bool PreserveOf(std::string_view v, bool inherited) {
    v = Trimmed(v);
    return v == "preserve" ? true : v == "default" ? false : inherited;
  }
  bool Preserve(int el, bool inherited) const { return PreserveOf(Attr(el, SvgName::XmlSpace), inherited); }

  void Positions(int el, const SvgLengthBasis& b, SvgTextSpan& s) const {
    s.x = LengthList(Attr(el, SvgName::X), b, SvgAxis::X);
    s.y = LengthList(Attr(el, SvgName::Y), b, SvgAxis::Y);
    s.dx = LengthList(Attr(el, SvgName::Dx), b, SvgAxis::X);
    s.dy = LengthList(Attr(el, SvgName::Dy), b, SvgAxis::Y);
    ParseNumberList(Attr(el, SvgName::Rotate), s.rotate);
  }

  void Length(int el, const SvgLengthBasis& b, SvgTextSpan& s) const {
    SvgLength l;
    if (!ParseLength(Attr(el, SvgName::TextLength), l)) return;
    s.textLength = Resolve(l, b, SvgAxis::X);
    s.stretchGlyphs = Trimmed(Attr(el, SvgName::LengthAdjust)) == "spacingAndGlyphs";
  }

  void Path(int el, const SvgLengthBasis& b, SvgTextSpan& s) {
    Outline shape;
    double pathLength = 0;
    if (!g.host_.TextPathShape(el, b, shape, pathLength)) {
      g.warnings_.Add(kNoPath);
      s.shown = false;
      return;
    }
    SvgPathMeasure m(shape, s.fontSize * 1e-3, g.chordsLeft_);
    // The budget is shared by every Gather call on this gatherer and must be charged before m may
    // be emptied below.
    g.chordsLeft_ -= m.Chords();
    if (!m.Complete()) {
      g.warnings_.Add(kLongPaths);
      s.shown = false;
      // The empty measure is still recorded, and layout hides all characters on a path without
      // chords, those of inner spans included.
      m = {};
    }
    if (Trimmed(Attr(el, SvgName::Side)) == "right") m.Reverse();
    SvgLength offset;
    // A plain offset is in the units of pathLength: with pathLength 100 on a path measured as 250,
    // 10 becomes 25. A percentage takes the measured length directly.
    if (ParseLength(Attr(el, SvgName::StartOffset), offset)) {
      if (offset.unit == SvgUnit::Percent) s.startOffset = offset.value / 100 * m.Length();
      else s.startOffset = Resolve(offset, b, SvgAxis::X) * (pathLength > 0 ? m.Length() / pathLength : 1);
    }
    s.path = int(in.paths.size());
    in.paths.push_back(std::move(m));
  }

  // Each span's characters, from its runs' after white space is handled.
  void Close() {
    in.chars = CollapseWhiteSpace(runs);
    for (std::size_t i = 0; i < in.spans.size(); ++i) {
      // Both ends of the pair may equal the number of runs; runStart has one entry more for that.
      in.spans[i].begin = in.chars.runStart[spanRuns[i].first];
      in.spans[i].end = in.chars.runStart[spanRuns[i].second];
    }
  }
};

SvgTextInput SvgTextGatherer::Gather(int text, const SvgStyle& style, const SvgLengthBasis& basis, int depth) {
  Walk w{*this, basis, {}, {}, {}, {}};
  // xml:space is inherited through the document, from outside the text too.
  bool preserve = false;
  for (int e = text; e >= 0; e = doc_[e].parent)
    if (doc_.Has(e, SvgName::XmlSpace)) {
      // The nearest element with the attribute decides, even when its value is neither preserve
      // nor default; that counts as default.
      preserve = Walk::PreserveOf(doc_.Attribute(e, SvgName::XmlSpace), false);
      break;
    }
  w.Span(text, style, -1, preserve, false, true, depth);
  w.Close();
  if (w.vertical && !w.in.chars.codes.empty()) warnings_.Add(kVertical);
  return std::move(w.in);
}
