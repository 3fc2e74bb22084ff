#include "drawing/occlude/IntPlane.h"

#include <algorithm>
#include <cmath>
#include <limits>

IntPlane IntPlane::For(double x0, double y0, double x1, double y1) {
  IntPlane p;
  p.centre = {(x0 + x1) / 2, (y0 + y1) / 2};
  // An extent beyond a double's range (from -1e308 to 1e308) is taken as the largest double.
  const double size = std::min(std::max(x1 - x0, y1 - y0), std::numeric_limits<double>::max());
  p.scale = size > 0 && std::isfinite(kPlaneUnits / size) ? kPlaneUnits / size : 1;
  if (!std::isfinite(p.centre.x) || !std::isfinite(p.centre.y)) p.centre = {};
  return p;
}

ClipperLib::IntPoint IntPlane::ToInt(PointF p) const {
  auto one = [&](double v, double c) {
    const double u = (v - c) * scale;
    const double clamp = double(kPlaneClamp);
    return ClipperLib::cInt(std::nearbyint(std::isnan(u) ? 0 : std::clamp(u, -clamp, clamp)));
  };
  return {one(p.x, centre.x), one(p.y, centre.y)};
}

// Points clamped at the plane's edge lie up to 16 times the drawing's extent out, which for a
// drawing near a double's range is beyond it: kept at the largest double (fitting then refuses
// the drawing for its coordinates).
PointF IntPlane::FromPlane(PointF p) const {
  auto one = [&](double c, double v) {
    return std::clamp(c + v / scale, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
  };
  return {one(centre.x, p.x), one(centre.y, p.y)};
}

PointF IntPlane::FromInt(const ClipperLib::IntPoint& p) const { return FromPlane({double(p.X), double(p.Y)}); }

ClipperLib::Path IntPlane::ToInt(const std::vector<PointF>& points) const {
  ClipperLib::Path out;
  out.reserve(points.size());
  for (const PointF& p : points) {
    const ClipperLib::IntPoint q = ToInt(p);
    if (out.empty() || !(out.back() == q)) out.push_back(q);
  }
  return out;
}

void IntBox::Add(const ClipperLib::IntPoint& p) {
  if (Empty()) {
    x0 = x1 = p.X, y0 = y1 = p.Y;
    return;
  }
  x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
}

void IntBox::Add(const IntBox& b) {
  if (b.Empty()) return;
  Add(ClipperLib::IntPoint{b.x0, b.y0});
  Add(ClipperLib::IntPoint{b.x1, b.y1});
}

IntBox BoxOf(const ClipperLib::Paths& paths) {
  IntBox b;
  for (const ClipperLib::Path& p : paths)
    for (const ClipperLib::IntPoint& q : p) b.Add(q);
  return b;
}

double LengthOf(const ClipperLib::Paths& paths) {
  double total = 0;
  for (const ClipperLib::Path& p : paths)
    for (std::size_t i = 1; i < p.size(); ++i)
      total += std::hypot(double(p[i].X - p[i - 1].X), double(p[i].Y - p[i - 1].Y));
  return total;
}
