#pragma once
// Cubic Bézier curves: a point at a parameter, a part of the curve between two parameters, and how
// many equal parameter steps keep the chords within a distance of it.
#include <algorithm>
#include <cmath>

#include "drawing/model/Outline.h"

inline double CubicAt(double p0, double p1, double p2, double p3, double t) {
  const double u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

inline PointF CubicAt(PointF p0, PointF p1, PointF p2, PointF p3, double t) {
  return {CubicAt(p0.x, p1.x, p2.x, p3.x, t), CubicAt(p0.y, p1.y, p2.y, p3.y, t)};
}

struct CubicPoints {
  PointF p0, p1, p2, p3;
};

inline PointF Lerp(PointF a, PointF b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The curve from t0 to t1 (0 <= t0 < t1 <= 1) as a cubic of its own, by de Casteljau's split.
inline CubicPoints CubicPart(const CubicPoints& c, double t0, double t1) {
  auto after = [](const CubicPoints& q, double t) {  // the part from t to 1
    const PointF a = Lerp(q.p0, q.p1, t), b = Lerp(q.p1, q.p2, t), e = Lerp(q.p2, q.p3, t);
    const PointF ab = Lerp(a, b, t), be = Lerp(b, e, t);
    return CubicPoints{Lerp(ab, be, t), be, e, q.p3};
  };
  auto before = [](const CubicPoints& q, double t) {  // the part from 0 to t
    const PointF a = Lerp(q.p0, q.p1, t), b = Lerp(q.p1, q.p2, t), e = Lerp(q.p2, q.p3, t);
    const PointF ab = Lerp(a, b, t), be = Lerp(b, e, t);
    return CubicPoints{q.p0, a, ab, Lerp(ab, be, t)};
  };
  CubicPoints r = t0 > 0 ? after(c, t0) : c;
  if (t1 < 1) r = before(r, (t1 - t0) / (1 - t0));
  return r;
}

// Wang's bound: this many equal parameter steps keep every chord within `tolerance` of the curve.
inline double ChordsWithin(PointF p0, PointF p1, PointF p2, PointF p3, double tolerance) {
  const double m = std::max(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                            std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
  return std::max(1.0, std::ceil(std::sqrt(0.75 * m / tolerance)));
}
