#include "drawing/model/Bounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/model/Bezier.h"

namespace {

struct Extent {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  void Add(PointF p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
};

// The parameters in (0, 1) where one coordinate of a cubic turns: roots of its derivative.
int CubicTurns(double p0, double p1, double p2, double p3, double t[2]) {
  const double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
  int n = 0;
  auto keep = [&](double r) {
    if (r > 0 && r < 1) t[n++] = r;
  };
  if (std::abs(a) < 1e-12 * (std::abs(b) + std::abs(c) + 1e-300)) {
    if (b != 0) keep(-c / b);
    return n;
  }
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return 0;
  const double q = std::sqrt(disc);
  keep((-b + q) / (2 * a));
  keep((-b - q) / (2 * a));
  return n;
}

void AddCubic(Extent& e, PointF p0, PointF p1, PointF p2, PointF p3) {
  e.Add(p3);
  double t[2];
  for (int i = 0, n = CubicTurns(p0.x, p1.x, p2.x, p3.x, t); i < n; ++i) e.Add(CubicAt(p0, p1, p2, p3, t[i]));
  for (int i = 0, n = CubicTurns(p0.y, p1.y, p2.y, p3.y, t); i < n; ++i) e.Add(CubicAt(p0, p1, p2, p3, t[i]));
}

void AddArc(Extent& e, PointF start, PointF centre, double sweep, PointF end) {
  e.Add(end);
  const double r = std::hypot(start.x - centre.x, start.y - centre.y);
  const double a0 = std::atan2(start.y - centre.y, start.x - centre.x);
  // The chords follow the start's circle to the sweep's last angle before they go to the end,
  // which may lie off that circle: the circle's point there bounds them too.
  e.Add({centre.x + r * std::cos(a0 + sweep), centre.y + r * std::sin(a0 + sweep)});
  // Every quarter angle inside the sweep is an extreme of one axis; past one turn they repeat, so
  // a sweep of many turns is measured as one.
  const double lo = std::min(a0, a0 + sweep), hi = std::min(std::max(a0, a0 + sweep), lo + 2 * std::numbers::pi);
  const double quarter = std::numbers::pi / 2;
  for (double k = std::ceil(lo / quarter); k * quarter <= hi; ++k)
    e.Add({centre.x + r * std::cos(k * quarter), centre.y + r * std::sin(k * quarter)});
}

}  // namespace

BoundingBox OutlineBounds(const Outline& outline) {
  Extent e;
  outline.ForEachPiece([&](PieceKind k, PointF current, const PointF* q) {
    switch (k) {
      case PieceKind::Move:
      case PieceKind::Line: e.Add(q[0]); break;
      case PieceKind::Cubic: AddCubic(e, current, q[0], q[1], q[2]); break;
      case PieceKind::Arc: AddArc(e, current, q[0], q[1].x, q[2]); break;
    }
  });
  return {e.x0, e.y0, e.x1, e.y1};
}
