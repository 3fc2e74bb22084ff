/*
 * Sends glyphs to the outline as characters arrive, but gathers the decoration lines per kind and
 * writes them only in Finish, which therefore belongs after the last Character call. Characters
 * must come in text order, since each line's carried flag links a character to the one before it.
 */
#include "drawing/svg/SvgTextStrokes.h"

#include <algorithm>
#include <cmath>

#include "drawing/text/Glyphs.h"

namespace {

struct DecorationLine {
  std::uint8_t flag;
  double y;  // em, down from the baseline
};

constexpr DecorationLine kLines[] = {{kUnderline, 0.125}, {kOverline, -0.78}, {kLineThrough, -0.25}};

double Distance(PointF a, PointF b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void SvgTextPen::Character(const SvgPlacedChar& c) {
  const bool drawn = c.visible && HasGlyph(c.code);
  if (c.visible && !drawn) missing_.Add(c.code);
  for (int k = 0; k < 3; ++k) {
    Runs& r = lines_[k];
    // A zero advance would give a line of no length, and the relative test for joining it to the
    // run would compare with 0.
    const bool lined = drawn && (c.decoration & kLines[k].flag) && c.advanceEm != 0;
    if (lined) {
      const PointF a = c.line.Map({0, kLines[k].y}), b = c.line.Map({c.advanceEm, kLines[k].y});
      // A character that starts where the last one's line ended carries it on.
      if (!r.carried || Distance(r.points.back(), a) > 1e-6 * Distance(a, b)) {
        r.starts.push_back(r.points.size());
        r.points.push_back(a);
      }
      r.points.push_back(b);
    }
    r.carried = lined;
  }
  if (drawn && !out_.Full())
    AppendGlyph(c.face, c.code, c.line * Affine::Scale(c.stretch, 1) * Affine::Rotate(c.rotate), out_);
}

void SvgTextPen::Finish() {
  for (const Runs& r : lines_)
    for (std::size_t i = 0; i < r.points.size() && !out_.Full(); ++i) {
      // The starts were added in rising order, as the binary search needs.
      const bool starts = std::binary_search(r.starts.begin(), r.starts.end(), i);
      starts ? out_.MoveTo(r.points[i]) : out_.LineTo(r.points[i]);
    }
}
