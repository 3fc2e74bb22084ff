#pragma once
// The plane in the polygon library's integers: the drawing's extent onto 2^24 units about its
// centre, every coordinate clamped to 2^28, far inside the range in which the library's
// arithmetic stays exact and fast (2^30). Stroke widths and miters are bounded by the callers
// so that bands stay inside too.
#include <polyclipping/clipper.hpp>

#include <vector>

#include "drawing/model/Outline.h"

inline constexpr double kPlaneUnits = double(1 << 24);
inline constexpr ClipperLib::cInt kPlaneClamp = ClipperLib::cInt(1) << 28;

struct IntPlane {
  PointF centre;
  double scale = 1;  // units per unit of the drawing

  // Centred on the box, its larger side kPlaneUnits long (1 unit a unit for a box of no size).
  static IntPlane For(double x0, double y0, double x1, double y1);
  ClipperLib::IntPoint ToInt(PointF p) const;
  PointF FromInt(const ClipperLib::IntPoint& p) const;
  // A point in the plane's units, not on its grid, back in the drawing's.
  PointF FromPlane(PointF p) const;
  ClipperLib::Path ToInt(const std::vector<PointF>& points) const;
};

// Each point's box; an empty box has x0 > x1.
struct IntBox {
  ClipperLib::cInt x0 = 1, y0 = 1, x1 = 0, y1 = 0;
  bool Empty() const { return x0 > x1; }
  void Add(const ClipperLib::IntPoint& p);
  void Add(const IntBox& b);
  bool Meets(const IntBox& b) const {
    return !Empty() && !b.Empty() && x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1;
  }
};
IntBox BoxOf(const ClipperLib::Paths& paths);
double LengthOf(const ClipperLib::Paths& paths);
