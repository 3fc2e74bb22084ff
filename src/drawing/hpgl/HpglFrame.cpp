#include "drawing/hpgl/HpglFrame.h"

#include <algorithm>
#include <cmath>

PointF TurnedArea(const HpglState& s) { return s.quarterTurns % 2 ? PointF{s.area.y, s.area.x} : s.area; }


PointF Unturned(const HpglState& s, PointF q) {
  const double w = s.area.x, h = s.area.y;
  switch (s.quarterTurns) {
    case 1: return {q.y, w - q.x};
    case 2: return {w - q.x, h - q.y};
    case 3: return {h - q.y, q.x};
    default: return q;
  }
}

void SetQuarterTurns(HpglState& s, int quarterTurns) {
  const PointF onPaper = Turned(s, s.pen);
  s.quarterTurns = quarterTurns;
  s.pen = Unturned(s, onPaper);
}

void DefaultP1P2(HpglState& s) {
  const bool a4 = s.area == kA4Area;
  const PointF a = Unturned(s, a4 ? kA4P1 : PointF{0, 0});
  const PointF b = Unturned(s, a4 ? kA4P2 : s.area);
  s.p1 = {std::min(a.x, b.x), std::min(a.y, b.y)};
  s.p2 = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

namespace {

// One axis: the factor and offset that put [lo, hi] (or, for the point factor, lo and its
// factor) onto [from, to] of P1 and P2.
struct Axis {
  double factor, offset;
};

Axis Anisotropic(double lo, double hi, double from, double to) {
  const double f = (to - from) / (hi - lo);
  return {f, from - lo * f};
}

}  // namespace

bool UpdateScaling(HpglState& s) {
  HpglScaling& c = s.scaling;
  if (!c.on) return true;
  Axis x, y;
  if (c.type == 2) {
    if (c.xmax == 0 || c.ymax == 0) return false;
    x = {c.xmax, s.p1.x - c.xmin * c.xmax};
    y = {c.ymax, s.p1.y - c.ymin * c.ymax};
  } else {
    if (c.xmax == c.xmin || c.ymax == c.ymin) return false;
    x = Anisotropic(c.xmin, c.xmax, s.p1.x, s.p2.x);
    y = Anisotropic(c.ymin, c.ymax, s.p1.y, s.p2.y);
    if (c.type == 1) {
      // Equal units on both axes, the smaller of the two; the room left over is shared out by
      // the left and bottom percentages.
      const double f = std::min(std::abs(x.factor), std::abs(y.factor));
      const double fx = std::copysign(f, x.factor), fy = std::copysign(f, y.factor);
      const double spareX = (s.p2.x - s.p1.x) - (c.xmax - c.xmin) * fx;
      const double spareY = (s.p2.y - s.p1.y) - (c.ymax - c.ymin) * fy;
      x = {fx, s.p1.x + spareX * c.left / 100 - c.xmin * fx};
      y = {fy, s.p1.y + spareY * c.bottom / 100 - c.ymin * fy};
    }
  }
  if (!std::isfinite(x.factor) || !std::isfinite(y.factor) || x.factor == 0 || y.factor == 0) return false;
  c.factor = {x.factor, y.factor};
  c.offset = {x.offset, y.offset};
  return true;
}

double Diagonal(const HpglState& s) { return std::hypot(s.p2.x - s.p1.x, s.p2.y - s.p1.y); }


double LengthToPlotter(const HpglState& s, double v) { return s.scaling.on ? v * std::abs(s.scaling.factor.x) : v; }

double EllipseChordsLength(const HpglState& s, double r, double a0, double sweep, double n) {
  const double chord = 2 * std::abs(r) * std::sin(std::abs(sweep) / n / 2);
  // Summed up to a limit, past which their average will do.
  const double counted = std::min(n, 100'000.0);
  double length = 0;
  for (double i = 0; i < counted; ++i) {
    // The chord about the angle a is chord long along the direction a + 90 degrees.
    const double a = a0 + sweep * (i + 0.5) / counted;
    length += std::hypot(s.scaling.factor.x * std::sin(a) * chord, s.scaling.factor.y * std::cos(a) * chord);
  }
  return length * n / counted;
}
