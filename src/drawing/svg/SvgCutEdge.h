#pragma once
// The edge a rectangle's cut leaves on a filled region: where a ring leaves the rectangle and
// comes back, the region that a viewer shows ends along the rectangle's side, so its outline
// goes along the side from the exit to the entry. Which way, and past which corners, is what the
// ring did outside: its points clamped onto the rectangle move along the sides as it does, and
// their travel, counted around the perimeter, says where to go.
#include "drawing/model/Outline.h"
#include "drawing/svg/SvgPathSink.h"

struct SvgRectEdge {
  double x0, y0, x1, y1;

  double Perimeter() const { return 2 * ((x1 - x0) + (y1 - y0)); }
  // The point clamped onto the rectangle, and one inside moved out to its nearest side.
  PointF OnEdge(PointF p) const;
  // Where a point on the edge is, counted from (x0, y0) along y0 first; and back.
  double At(PointF onEdge) const;
  PointF Point(double s) const;
  // The signed travel from a to b around the perimeter, the shorter way.
  double Step(double a, double b) const;
  // Lines from where next is (the edge at s) along the edge by travel, past its corners, to end.
  void Walk(double s, double travel, PointF end, SvgPathSink& next) const;
};
