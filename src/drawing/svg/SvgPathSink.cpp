/*
 * Converts elliptical arcs for the sinks and implements the sinks that map points and fill an
 * Outline. DrawArc finds the arc's centre and angles and calls Arc, whose default cuts it into
 * cubics for ArcCubics, which passes them to CubicTo; a sink can step in at any of these levels.
 * MapSink overrides neither arc method, so it maps an arc's cubics point by point. OutlineSink
 * holds a moveto back until something follows it.
 */
#include "drawing/svg/SvgPathSink.h"

#include <cmath>
#include <algorithm>
#include <array>
#include <numbers>

#include "drawing/model/Limits.h"

void SvgPathSink::ArcCubics(std::span<const PointF> points) {
  for (std::size_t i = 0; i + 2 < points.size(); i += 3) CubicTo(points[i], points[i + 1], points[i + 2]);
}

void DrawArc(SvgPathSink& sink, PointF from, double rx, double ry, double xAxisDegrees, bool large, bool sweep,
             PointF to) {
  if (from == to) return;
  rx = std::abs(rx), ry = std::abs(ry);
  if (!(rx > 0) || !(ry > 0)) return sink.LineTo(to);
  const double phi = xAxisDegrees * (std::numbers::pi / 180), cs = std::cos(phi), sn = std::sin(phi);
  // The end points in the ellipse's own axes, about the chord's middle.
  const double hx = (from.x - to.x) / 2, hy = (from.y - to.y) / 2;
  // Seen from the chord's middle, the start is (x1, y1) and the end (-x1, -y1), which is why the
  // end angle below uses the negated pair.
  const double x1 = cs * hx + sn * hy, y1 = -sn * hx + cs * hy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // Above 1 the ellipse cannot span the two points. With both radii 5 and the ends 20 apart lambda
  // is 4, so the radii double to 10, half the chord.
  if (lambda > 1) {
    const double k = std::sqrt(lambda);
    rx *= k, ry *= k;
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // After scaling up, num should be zero but may round to just below it, and the root would then
  // be NaN.
  double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
  // Two ellipses of this size pass through both points; the flags choose which centre is used.
  if (large == sweep) coef = -coef;
  const double cx1 = coef * rx * y1 / ry, cy1 = -coef * ry * x1 / rx;
  const double cx = cs * cx1 - sn * cy1 + (from.x + to.x) / 2, cy = sn * cx1 + cs * cy1 + (from.y + to.y) / 2;
  const double theta = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
  double delta = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - theta;
  if (sweep && delta < 0) delta += 2 * std::numbers::pi;
  // From (10, 0) to (0, 10) with radii 10 and both flags off, the angles differ by 3/2 pi; taking
  // off a full turn leaves the wanted -pi/2.
  if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
  if (!std::isfinite(delta) || delta == 0) return sink.LineTo(to);

  sink.Arc({{cx, cy}, rx, ry, phi, theta, delta, to});
}

PointF SvgArc::At(double t) const {
  const double cs = std::cos(phi), sn = std::sin(phi), ux = rx * std::cos(t), uy = ry * std::sin(t);
  return {centre.x + cs * ux - sn * uy, centre.y + sn * ux + cs * uy};
}

void SvgPathSink::Arc(const SvgArc& a) {
  // The small allowance keeps a quarter turn that rounds slightly high from becoming two cubics.
  const int n = std::clamp(int(std::ceil(std::abs(a.delta) / (std::numbers::pi / 2) - 1e-9)), 1, 4);
  // k is the handle length on the unit circle, about 0.5523 for a quarter turn. It takes the sign
  // of delta, so the handles point the right way in both directions.
  const double step = a.delta / n, k = 4.0 / 3.0 * std::tan(step / 4);
  const double cs = std::cos(a.phi), sn = std::sin(a.phi);
  auto onEllipse = [&](double ux, double uy) {
    return PointF{a.centre.x + a.rx * cs * ux - a.ry * sn * uy, a.centre.y + a.rx * sn * ux + a.ry * cs * uy};
  };
  std::array<PointF, 12> points;  // |delta| is at most a full turn: four quarters
  std::size_t count = 0;
  for (int i = 0; i < n; ++i) {
    const double a0 = a.theta + step * i, a1 = a0 + step;
    const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
    points[count++] = onEllipse(c0 - k * s0, s0 + k * c0);
    points[count++] = onEllipse(c1 + k * s1, s1 - k * c1);
    points[count++] = i + 1 == n ? a.end : onEllipse(c1, s1);
  }
  ArcCubics(std::span<const PointF>(points.data(), count));
}

PointF MapSink::Map(PointF p) {
  const PointF q = identity_ ? p : m_.Map(p);
  // The negated tests catch NaN as well. The point is still passed on, and the mark stays set for
  // BeyondLimit.
  if (!(std::abs(q.x) <= kMaxCoordinate) || !(std::abs(q.y) <= kMaxCoordinate)) beyond_ = true;
  return q;
}

void OutlineSink::MoveTo(PointF p) {
  // Of several movetos in a row the last one counts, as none is written before Begin.
  start_ = current_ = p;
  pending_ = true;
}

void OutlineSink::Begin() {
  if (pending_) outline_.MoveTo(start_);
  pending_ = false;
}

void OutlineSink::LineTo(PointF p) {
  // Tested before Begin, so that a full outline does not get a moveto either.
  if (outline_.Full()) return;
  Begin();
  outline_.LineTo(p);
  current_ = p;
}

void OutlineSink::CubicTo(PointF c1, PointF c2, PointF end) {
  if (outline_.Full()) return;
  Begin();
  outline_.CubicTo(c1, c2, end);
  current_ = end;
}

void OutlineSink::Close() {
  if (outline_.Full()) return;
  Begin();
  if (current_ != start_) outline_.LineTo(start_);
  current_ = start_;
}
