#include "drawing/hpgl/HpglPen.h"

#include <algorithm>
#include <cmath>

#include "drawing/model/ClipSegment.h"
#include "drawing/hpgl/HpglFrame.h"

namespace {

PointF Along(PointF a, PointF b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The shortest pattern drawn, in plotter units, so that a degenerate P1-P2 frame cannot make
// dashes of no length.
constexpr double kShortestPattern = 1e-3;

}  // namespace

void HpglPen::EmitDot(PointF p) {
  if (open_ && last_ == p) return;
  if (penless || out_.Full()) return;
  const PointF q = Turned(s_, p);
  out_.MoveTo({q.x, -q.y});
  open_ = true;
  last_ = p;
}

void HpglPen::EmitLine(PointF a, PointF b) {
  if (penless || out_.Full()) return;
  if (!(open_ && last_ == a)) {
    const PointF q = Turned(s_, a);
    out_.MoveTo({q.x, -q.y});
  }
  const PointF q = Turned(s_, b);
  out_.LineTo({q.x, -q.y});
  open_ = true;
  last_ = b;
}

// The turned frame is the plot turned by quarter turns, which takes a Bézier's control points
// to those of the turned curve. A curve within its control points' hull, and that inside the
// window, needs no cut.
bool HpglPen::Cubic(PointF a, PointF c1, PointF c2, PointF b) {
  if (!s_.line.solid || !(Inside(a) && Inside(c1) && Inside(c2) && Inside(b))) return false;
  drawn = true;
  if (muted || penless || out_.Full()) return true;
  auto paper = [&](PointF p) {
    const PointF q = Turned(s_, p);
    return PointF{q.x, -q.y};
  };
  if (!(open_ && last_ == a)) out_.MoveTo(paper(a));
  out_.CubicTo(paper(c1), paper(c2), paper(b));
  open_ = true;
  last_ = b;
  return true;
}

void HpglPen::Lift() { open_ = false; }

bool HpglPen::Inside(PointF p) const {
  const HpglWindow& w = s_.window;
  return !w.on || (p.x >= w.lo.x && p.x <= w.hi.x && p.y >= w.lo.y && p.y <= w.hi.y);
}

// Liang and Barsky's clipping: the part t0..t1 of a..b inside the window.
bool HpglPen::Clip(PointF a, PointF b, double& t0, double& t1) const {
  t0 = 0;
  t1 = 1;
  const HpglWindow& w = s_.window;
  if (!w.on) return true;
  if (!ClipSegment(a, b, w.lo, w.hi, t0, t1)) return false;
  // A line that only touches the window leaves no mark on it.
  return t0 < t1 || a == b;
}

void HpglPen::Dot(PointF p) {
  drawn = true;
  if (muted) return;
  if (!Inside(p)) return;
  EmitDot(p);
  dotted_ = true;
  lastDot_ = p;
}

void HpglPen::SolidLine(PointF a, PointF b) {
  drawn = true;
  if (muted) return;
  double t0, t1;
  if (!Clip(a, b, t0, t1)) return Lift();
  if (t0 > 0) Lift();
  EmitLine(t0 > 0 ? Along(a, b, t0) : a, t1 < 1 ? Along(a, b, t1) : b);
  if (t1 < 1) Lift();
}

double HpglPen::PatternLength() const {
  const double l = s_.line.absolute ? s_.line.length * kUnitsPerMm : s_.line.length / 100 * Diagonal(s_);
  return std::max(l, kShortestPattern);
}

void HpglPen::BeginPath(double length) {
  pathLength_ = length;
  pathPhase_ = 0;
}

void HpglPen::EndPath() { pathLength_ = 0; }

void HpglPen::Line(PointF a, PointF b) {
  drawn = true;
  if (muted) return;
  const HpglLineType& t = s_.line;
  if (t.solid) return SolidLine(a, b);
  if (t.type == 0) {
    // A dot at each end of every line.
    for (PointF p : {a, b}) {
      if (dotted_ && lastDot_ == p) continue;
      Lift();
      Dot(p);
      Lift();
    }
    return;
  }
  double t0, t1;
  const bool visible = Clip(a, b, t0, t1);
  const double d = std::hypot(b.x - a.x, b.y - a.y);
  if (t.type > 0) {
    const double l = PatternLength();
    if (!visible) {
      s_.residue = std::fmod(s_.residue + d / l, 1.0);
      return Lift();
    }
    return Dashes(a, b, t0, t1, l, s_.residue);
  }
  // Adaptive: a whole number of patterns in the line, or in the arc it is a chord of.
  const double whole = pathLength_ > 0 ? pathLength_ : d;
  const double l = std::max(whole / std::max(1.0, std::round(whole / PatternLength())), kShortestPattern);
  double own = 0;
  double& phase = pathLength_ > 0 ? pathPhase_ : own;
  if (!visible) {
    phase = std::fmod(phase + d / l, 1.0);
    return Lift();
  }
  Dashes(a, b, t0, t1, l, phase);
}

// The pattern along the visible part t0..t1 of a..b, from phase (in pattern lengths) at a; the
// phase is left where b is. Pen-down elements of no length are dots; a dot on the end of a line
// belongs to the next one.
void HpglPen::Dashes(PointF a, PointF b, double t0, double t1, double l, double& phase) {
  const HpglPattern& pattern = s_.patterns[std::size_t(std::abs(s_.line.type) - 1)];
  double sum = 0;
  for (int i = 0; i < pattern.count; ++i) sum += pattern.gaps[std::size_t(i)];
  const double d = std::hypot(b.x - a.x, b.y - a.y);
  if (sum <= 0 || d == 0) return;
  // Pattern positions of the visible part, and the line's distance of position 0.
  const double p0 = std::fmod(phase + t0 * d / l, 1.0) * l;
  const double p1 = p0 + (t1 - t0) * d;
  const double base = t0 * d - p0;
  auto at = [&](double position) {
    if (position == p0) return t0 > 0 ? Along(a, b, t0) : a;
    if (position == p1) return t1 < 1 ? Along(a, b, t1) : b;
    return Along(a, b, (base + position) / d);
  };
  if (t0 > 0) Lift();
  for (double m = 0; m * l < p1 && !out_.Full(); ++m) {
    double c = m * l;
    for (int k = 0; k < pattern.count; ++k) {
      const double start = c, len = pattern.gaps[std::size_t(k)] / sum * l;
      c += len;
      if (start >= p1) break;
      if (k % 2) {
        if (c > p0) Lift();
      } else if (len == 0) {
        const PointF p = at(start);
        if (start >= p0 && !(open_ && last_ == p)) {
          Lift();
          EmitDot(p);
        }
        if (start >= p0) Lift();
      } else if (std::max(start, p0) < std::min(c, p1)) {
        EmitLine(at(std::max(start, p0)), at(std::min(c, p1)));
      }
    }
  }
  phase = std::fmod(phase + d / l, 1.0);
  if (t1 < 1) Lift();
}
