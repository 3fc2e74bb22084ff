#pragma once
// Where SVG geometry is drawn to: path data and the basic shapes draw through this, so that one
// parser serves the outline, the markers' vertices, the dashes and the bounding boxes. Points are
// in the user units of the element drawn.
#include <span>

#include "drawing/model/Affine.h"
#include "drawing/model/Outline.h"

// An elliptical arc by its centre: the points centre + R(phi) (rx cos t, ry sin t) for t from
// theta to theta + delta (radians, positive clockwise on the screen), ending exactly at `end`.
struct SvgArc {
  PointF centre;
  double rx, ry, phi, theta, delta;
  PointF end;
  PointF At(double t) const;
};

class SvgPathSink {
public:
  virtual ~SvgPathSink() = default;
  virtual void MoveTo(PointF p) = 0;
  virtual void LineTo(PointF p) = 0;
  virtual void CubicTo(PointF c1, PointF c2, PointF end) = 0;
  // An elliptical arc, one SVG segment; by default drawn as ArcCubics.
  virtual void Arc(const SvgArc& arc);
  // One SVG segment drawn as several cubics of at most a quarter turn each, an elliptical arc:
  // (c1, c2, end) for each.
  virtual void ArcCubics(std::span<const PointF> points);
  // Back to the subpath's first point; the current point is that point after it.
  virtual void Close() = 0;
};

// The elliptical arc from `from` to `to` as SVG's implementation notes define it: radii too small
// to reach are scaled up, a zero radius draws a straight line, equal end points draw nothing.
void DrawArc(SvgPathSink& sink, PointF from, double rx, double ry, double xAxisDegrees, bool large, bool sweep,
             PointF to);

// Maps every point by an affine map and passes it on; notes a point that is not finite or is
// beyond the coordinate limit.
class MapSink final : public SvgPathSink {
public:
  MapSink(const Affine& m, SvgPathSink& next) : m_(m), next_(next), identity_(m == Affine{}) {}
  void MoveTo(PointF p) override { next_.MoveTo(Map(p)); }
  void LineTo(PointF p) override { next_.LineTo(Map(p)); }
  void CubicTo(PointF c1, PointF c2, PointF end) override { next_.CubicTo(Map(c1), Map(c2), Map(end)); }
  void Close() override { next_.Close(); }
  bool BeyondLimit() const { return beyond_; }

private:
  PointF Map(PointF p);
  const Affine m_;  // a copy: callers pass transforms made on the spot
  SvgPathSink& next_;
  bool identity_;
  bool beyond_ = false;
};

// Appends to an Outline, until it is full. A subpath that is only a moveto draws nothing; a closed
// one ends with a line back to its first point unless it is there already.
class OutlineSink final : public SvgPathSink {
public:
  explicit OutlineSink(Outline& outline) : outline_(outline) {}
  void MoveTo(PointF p) override;
  void LineTo(PointF p) override;
  void CubicTo(PointF c1, PointF c2, PointF end) override;
  void Close() override;

private:
  void Begin();

  Outline& outline_;
  PointF start_, current_;
  bool pending_ = false;  // a moveto not yet written, as no segment has followed it
};
