#include "drawing/svg/SvgTextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/text/Glyphs.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// One character on its way: u along its line (x, or the distance along its path), v across it
// (y, or the offset from the path).
struct Slot {
  double u = 0, v = 0;
  double advance = 0;  // the glyph's own
  double full = 0;     // with the spacing after it
  double stretch = 1;
  int chunk = 0;
  int path = -1;  // the span of its textPath
};

bool WordSeparator(char32_t c) { return c == U' ' || c == 0x00A0; }

// The values of a span's list for its characters, over what its parents gave them.
void Assign(std::vector<double>& to, const std::vector<double>& list, const SvgTextSpan& s) {
  const std::size_t n = std::min<std::size_t>(list.size(), s.end - s.begin);
  std::copy_n(list.begin(), n, to.begin() + s.begin);
}

// The lists' values per character. An absolute x or y from outside a textPath does not reach the
// characters on it, which the path places (its x counts along the path).
struct Lists {
  std::vector<double> x, y, dx, dy;
  Lists(const SvgTextInput& in, const std::vector<int>& pathSpan) {
    const std::size_t n = in.chars.codes.size();
    x.assign(n, kNone), y.assign(n, kNone), dx.assign(n, kNone), dy.assign(n, kNone);
    for (std::size_t s = 0; s < in.spans.size(); ++s) {
      const SvgTextSpan& span = in.spans[s];
      Assign(x, span.x, span);
      Assign(y, span.y, span);
      Assign(dx, span.dx, span);
      Assign(dy, span.dy, span);
      if (pathSpan[s] >= 0 || (span.x.empty() && span.y.empty())) continue;
      for (std::size_t i = span.begin;
           i < std::min<std::size_t>(span.end, span.begin + std::max(span.x.size(), span.y.size())); ++i)
        if (pathSpan[in.chars.span[i]] >= 0) x[i] = y[i] = kNone;
    }
  }
};

// Per span, the nearest span round it (itself included) for which `has` holds; -1 when none.
template <typename Has>
std::vector<int> Nearest(const std::vector<SvgTextSpan>& spans, Has has) {
  std::vector<int> out(spans.size(), -1);
  for (std::size_t s = 0; s < spans.size(); ++s)
    out[s] = has(spans[s]) ? int(s) : spans[s].parent >= 0 ? out[std::size_t(spans[s].parent)] : -1;
  return out;
}

std::vector<Slot> Advance(const SvgTextInput& in, const std::vector<int>& pathSpan) {
  const Lists lists(in, pathSpan);
  const std::size_t n = in.chars.codes.size();
  std::vector<Slot> slots(n);
  double penX = 0, penY = 0, along = 0, across = 0;
  int path = -1, chunk = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const SvgTextSpan& s = in.spans[in.chars.span[i]];
    const int onPath = pathSpan[in.chars.span[i]];
    const bool hasX = !std::isnan(lists.x[i]), hasY = !std::isnan(lists.y[i]) && onPath < 0;
    if (i == 0 || hasX || hasY || onPath != path) ++chunk;
    if (onPath != path) {
      if (path >= 0) {  // after a textPath the text goes on from where its pen stopped
        const SvgPathMeasure& m = in.paths[std::size_t(in.spans[std::size_t(path)].path)];
        const PointF p = m.At(std::clamp(along, 0.0, m.Length())).at;
        penX = p.x, penY = p.y;
      }
      if (onPath >= 0) along = in.spans[std::size_t(onPath)].startOffset, across = 0;
      path = onPath;
    }
    const char32_t code = in.chars.codes[i];
    const bool drawable = HasGlyph(code);
    Slot& slot = slots[i];
    slot.advance = drawable ? AdvanceEm(s.face, code) * s.fontSize : 0;
    slot.full = drawable ? slot.advance + s.letterSpacing + (WordSeparator(code) ? s.wordSpacing : 0) : 0;
    slot.chunk = chunk;
    slot.path = onPath;
    const double dx = std::isnan(lists.dx[i]) ? 0 : lists.dx[i], dy = std::isnan(lists.dy[i]) ? 0 : lists.dy[i];
    double& u = onPath >= 0 ? along : penX;
    double& v = onPath >= 0 ? across : penY;
    if (hasX) u = lists.x[i];
    if (hasY) v = lists.y[i];
    u += dx, v += dy;
    slot.u = u, slot.v = v;
    u += slot.full;
  }
  return slots;
}

// The extent along the line of slots [from, to): the least and the most of each one's start and end.
void Extent(const std::vector<Slot>& slots, std::size_t from, std::size_t to, double& a, double& b) {
  a = INFINITY, b = -INFINITY;
  for (std::size_t k = from; k < to; ++k)
    a = std::min({a, slots[k].u, slots[k].u + slots[k].full}),
    b = std::max({b, slots[k].u, slots[k].u + slots[k].full});
}

// textLength, the spans inside first.
void FitLengths(const SvgTextInput& in, std::vector<Slot>& slots) {
  for (std::size_t s = in.spans.size(); s-- > 0;) {
    const SvgTextSpan& span = in.spans[s];
    const std::size_t count = span.end - span.begin;
    if (!(span.textLength > 0) || count == 0) continue;
    double a, b;
    Extent(slots, span.begin, span.end, a, b);
    const double width = b - a, delta = span.textLength - width;
    if (span.stretchGlyphs) {
      if (!(width > 0)) continue;
      const double f = span.textLength / width;
      for (std::size_t k = span.begin; k < span.end; ++k) {
        Slot& slot = slots[k];
        slot.u = a + (slot.u - a) * f;
        slot.advance *= f, slot.full *= f, slot.stretch *= f;
      }
    } else {
      if (count < 2) continue;
      const double step = delta / double(count - 1);
      for (std::size_t k = span.begin; k < span.end; ++k) slots[k].u += double(k - span.begin) * step;
    }
    for (std::size_t k = span.end; k < slots.size() && slots[k].chunk == slots[span.end - 1].chunk; ++k)
      slots[k].u += delta;
  }
}

// A chunk is anchored by its extent without the spacing after its last character, which CSS
// leaves out at the end of a line.
void Anchor(const SvgTextInput& in, std::vector<Slot>& slots) {
  for (std::size_t from = 0; from < slots.size();) {
    std::size_t to = from + 1;
    while (to < slots.size() && slots[to].chunk == slots[from].chunk) ++to;
    double a, b;
    Extent(slots, from, to - 1, a, b);
    const Slot& last = slots[to - 1];
    a = std::min({a, last.u, last.u + last.advance}), b = std::max({b, last.u, last.u + last.advance});
    const double start = slots[from].u;
    const SvgTextAnchor anchor = in.spans[in.chars.span[from]].anchor;
    const double shift = anchor == SvgTextAnchor::Start    ? start - a
                         : anchor == SvgTextAnchor::Middle ? start - (a + b) / 2
                                                           : start - b;
    for (std::size_t k = from; k < to; ++k) slots[k].u += shift;
    from = to;
  }
}

// The character on its line, turned with its path where it has one.
SvgPlacedChar Placed(const SvgTextInput& in, const Slot& slot, std::size_t i, int rotateSpan) {
  const SvgTextSpan& s = in.spans[in.chars.span[i]];
  SvgPlacedChar c;
  c.code = in.chars.codes[i];
  c.face = s.face;
  c.stretch = slot.stretch;
  c.decoration = s.decoration;
  if (rotateSpan >= 0) {
    const SvgTextSpan& rs = in.spans[std::size_t(rotateSpan)];
    c.rotate = rs.rotate[std::min<std::size_t>(i - rs.begin, rs.rotate.size() - 1)];
  }
  const double size = s.fontSize;
  c.visible = s.shown && size > 0 && std::isfinite(size);
  if (!c.visible) return c;
  c.advanceEm = slot.full / size;
  const double down = slot.v - s.shift + BaselineOffsetEm(s.baseline) * size;
  if (slot.path < 0) {
    c.line = Affine::Translate(slot.u, down) * Affine::Scale(size, size);
    return c;
  }
  const SvgPathMeasure& m = in.paths[std::size_t(in.spans[std::size_t(slot.path)].path)];
  const double middle = slot.u + slot.advance / 2;
  if (m.Chords() == 0 || !(middle >= 0 && middle <= m.Length())) {
    c.visible = false;
    return c;
  }
  const SvgPathPoint p = m.At(middle);
  c.line = Affine::Translate(p.at.x, p.at.y) * Affine::Rotate(p.degrees) * Affine::Translate(-slot.advance / 2, down) *
           Affine::Scale(size, size);
  return c;
}

}  // namespace

double BaselineOffsetEm(SvgBaseline baseline) {
  // The faces' capitals are 21/32 em high and their lower case 14/32; the em box is taken to
  // reach 0.8 em above the baseline and 0.2 em below it.
  switch (baseline) {
    case SvgBaseline::Alphabetic: return 0;
    case SvgBaseline::Middle: return 7.0 / 32;
    case SvgBaseline::Central: return 0.3;
    case SvgBaseline::Hanging: return kCapHeightEm;
    case SvgBaseline::Mathematical: return kCapHeightEm / 2;
    case SvgBaseline::TextTop: return 0.8;
    case SvgBaseline::TextBottom: return -0.2;
  }
  return 0;
}

void LayOutText(const SvgTextInput& in, const std::function<void(const SvgPlacedChar&)>& place) {
  const std::vector<int> pathSpan = Nearest(in.spans, [](const SvgTextSpan& s) { return s.path >= 0; });
  const std::vector<int> rotateSpan = Nearest(in.spans, [](const SvgTextSpan& s) { return !s.rotate.empty(); });
  std::vector<Slot> slots = Advance(in, pathSpan);
  FitLengths(in, slots);
  Anchor(in, slots);
  for (std::size_t i = 0; i < slots.size(); ++i) place(Placed(in, slots[i], i, rotateSpan[in.chars.span[i]]));
}

std::vector<SvgPlacedChar> LayOutText(const SvgTextInput& in) {
  std::vector<SvgPlacedChar> placed;
  LayOutText(in, [&](const SvgPlacedChar& c) { placed.push_back(c); });
  return placed;
}
