#include "drawing/Fitting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/model/Bezier.h"
#include "drawing/model/Limits.h"

namespace {

bool Acceptable(PointF p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate;
}

// Maps, rounds and appends the points of one stroke, dropping repeats.
class StrokeWriter {
public:
  StrokeWriter(const Fit& fit, Strokes& out) : fit_(fit), out_(out) {}

  PointF Map(PointF p) const { return {fit_.s * (p.x - fit_.cx), fit_.s * (p.y - fit_.cy)}; }
  void Begin() { out_.starts.push_back(std::uint32_t(out_.points.size())); }
  // A point already in step units.
  void Add(PointF q) {
    const StepPoint p{std::int16_t(std::nearbyint(q.x)), std::int16_t(std::nearbyint(q.y))};
    if (out_.points.size() > out_.starts.back() && out_.points.back() == p) return;
    out_.points.push_back(p);
  }

  // Wang's bound: this many equal parameter steps keep every chord within half a step.
  void Cubic(PointF p0, PointF p1, PointF p2, PointF p3) {
    const double n = ChordsWithin(p0, p1, p2, p3, kTolerance);
    if (n > double(kMaxPoints)) return Overflow();
    for (double i = 1; i < n; ++i) Add(CubicAt(p0, p1, p2, p3, i / n));
    Add(p3);
  }

  // Equal chords whose sagitta r (1 - cos(angle / 2)) is at most half a step.
  void Arc(PointF start, PointF centre, double sweep, PointF end) {
    const double r = std::hypot(start.x - centre.x, start.y - centre.y);
    const double a0 = std::atan2(start.y - centre.y, start.x - centre.x);
    double n = 1;
    if (r > kTolerance) n = std::max(1.0, std::ceil(std::abs(sweep) / (2 * std::acos(1 - kTolerance / r))));
    if (n > double(kMaxPoints)) return Overflow();
    for (double i = 1; i < n; ++i) {
      const double a = a0 + sweep * i / n;
      Add({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    Add(end);
  }

  bool Overflowed() const { return overflow_ || out_.points.size() > kMaxPoints; }

private:
  static constexpr double kTolerance = 0.5;
  void Overflow() { overflow_ = true; }

  const Fit& fit_;
  Strokes& out_;
  bool overflow_ = false;
};

}  // namespace

Fit FitToPaper(const BoundingBox& box) {
  const double w = box.x1 - box.x0, h = box.y1 - box.y0;
  const double size = std::max(w, h);
  // A size so small that 600 / size is not finite is taken as none, or every point would map to
  // an infinity or NaN.
  const double s = size > 0 ? kFitSize / size : 0.0;
  return {std::isfinite(s) ? s : 0.0, (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
}

Result<Strokes> FitOutline(const Outline& outline) {
  Fit used;
  return FitOutline(outline, used);
}

Result<Strokes> FitOutline(const Outline& outline, Fit& used) {
  using Refusal = Result<Strokes>;
  if (outline.Empty()) return Refusal::Refused("the drawing has no stroke");
  // Sweeps are stored as points too, so this checks them as well.
  bool acceptable = true;
  outline.ForEachPiece([&](PieceKind k, PointF, const PointF* q) {
    for (int i = 0; i < PointsOf(k); ++i) acceptable = acceptable && Acceptable(q[i]);
  });
  if (!acceptable) return Refusal::Refused(kBadCoordinate);
  Strokes strokes;
  // At least a point a vertex; curves add more as they are flattened.
  strokes.points.reserve(outline.Vertices());

  // A stroke a subpath, each with its subpath's pen; none kept for a drawing all of pen 0.
  if (!outline.PenRuns().empty()) strokes.pens.reserve(outline.Subpaths());
  PenCursor pens(outline.PenRuns());

  const Fit fit = FitToPaper(OutlineBounds(outline));
  used = fit;
  StrokeWriter w(fit, strokes);
  outline.ForEachPiece([&](PieceKind k, PointF from, const PointF* q) {
    if (w.Overflowed()) return;
    const PointF current = w.Map(from);  // in step units, unrounded
    switch (k) {
      case PieceKind::Move:
        if (!outline.PenRuns().empty()) strokes.pens.push_back(pens.Next());
        w.Begin();
        w.Add(w.Map(q[0]));
        break;
      case PieceKind::Line: w.Add(w.Map(q[0])); break;
      case PieceKind::Cubic: w.Cubic(current, w.Map(q[0]), w.Map(q[1]), w.Map(q[2])); break;
      case PieceKind::Arc: w.Arc(current, w.Map(q[0]), q[1].x, w.Map(q[2])); break;
    }
  });
  if (w.Overflowed()) return Refusal::Refused(kTooManyPoints);
  return strokes;
}
