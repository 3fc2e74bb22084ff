/*
 * Maps points to positions along a rectangle's perimeter and back, and draws the way between two
 * positions. OnEdge puts a point on a side, At turns it into a length, Step measures the move
 * between two lengths, and Walk emits the lines for a summed travel.
 */
#include "drawing/svg/SvgCutEdge.h"

#include <algorithm>
#include <cmath>
#include <vector>

PointF SvgRectEdge::OnEdge(PointF p) const {
  PointF c{std::clamp(p.x, x0, x1), std::clamp(p.y, y0, y1)};
  if (c.x > x0 && c.x < x1 && c.y > y0 && c.y < y1) {
    // A tie goes to the earlier entry. In a 10 by 10 rectangle at the origin, (3, 8) has distances
    // 3, 7, 8, 2 and moves to (3, 10).
    const double d[4] = {c.x - x0, x1 - c.x, c.y - y0, y1 - c.y};
    const int side = int(std::min_element(d, d + 4) - d);
    if (side == 0) c.x = x0;
    else if (side == 1) c.x = x1;
    else if (side == 2) c.y = y0;
    else c.y = y1;
  }
  return c;
}

// Compares exactly, so the point has to carry the side's own coordinate, as OnEdge assigns it.
double SvgRectEdge::At(PointF p) const {
  const double w = x1 - x0, h = y1 - y0;
  if (p.y == y0) return p.x - x0;
  if (p.x == x1) return w + (p.y - y0);
  if (p.y == y1) return w + h + (x1 - p.x);
  return 2 * w + h + (y1 - p.y);
}

PointF SvgRectEdge::Point(double s) const {
  const double w = x1 - x0, h = y1 - y0, l = Perimeter();
  s = std::fmod(s, l);
  if (s < 0) s += l;
  if (s <= w) return {x0 + s, y0};
  if (s <= w + h) return {x1, y0 + (s - w)};
  if (s <= 2 * w + h) return {x1 - (s - w - h), y1};
  return {x0, y1 - (s - 2 * w - h)};
}

double SvgRectEdge::Step(double a, double b) const {
  const double l = Perimeter();
  // With perimeter 28, from 27 to 2 is -25, which becomes 3.
  double d = std::fmod(b - a, l);
  if (d > l / 2) d -= l;
  if (d < -l / 2) d += l;
  return d;
}

void SvgRectEdge::Walk(double s, double travel, PointF end, SvgPathSink& next) const {
  const double w = x1 - x0, h = y1 - y0, l = Perimeter();
  if (l > 0) {
    // Round the rectangle once at most: more turns draw the same sides again.
    travel = std::fmod(travel, 2 * l);
    if (travel > l) travel -= l;
    if (travel < -l) travel += l;
    const double corners[4] = {0, w, w + h, 2 * w + h};
    const double lo = std::min(s, s + travel), hi = std::max(s, s + travel);
    std::vector<double> passed;
    // Corners at either end of the range are left out, since the pen is at one and the last line
    // reaches the other.
    for (double base = std::floor(lo / l) * l; base <= hi; base += l)
      for (double c : corners)
        if (base + c > lo && base + c < hi) passed.push_back(base + c);
    if (travel < 0) std::reverse(passed.begin(), passed.end());
    for (double c : passed) next.LineTo(Point(c));
  }
  next.LineTo(end);
}
