#pragma once
// The lines a pen plotter fills a region with: parallel lines at a spacing and an angle, cut
// at the edges of the region's rings by the even-odd or the non-zero rule, every ring closed. Hatches pass
// through the anchor point; solid fills spread their lines evenly over the polygon's extent.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "drawing/model/Outline.h"

// Closed rings of points: ring i is points[starts[i] .. starts[i+1]), its last point joined to
// its first.
struct PolygonRings {
  std::vector<PointF> points;
  std::vector<std::uint32_t> starts;
};

struct FillLinesRule {
  double spacing = 1;  // the rings' units
  double angle = 0;    // degrees, counter-clockwise from the x axis
  bool anchored = false;
  PointF anchor;
  bool evenOdd = true;
  bool alternate = true;  // every other line drawn backwards, as a bidirectional fill
};

inline constexpr std::size_t kMaxFillLines = 10'000;

// Calls line(a, b) for each piece of every fill line, line by line, until it answers false. At most maxLines lines:
// beyond, the spacing is widened to fit, and the result says so.
bool FillPolygon(const PolygonRings& polygon, const FillLinesRule& rule, std::size_t maxLines,
                 const std::function<bool(PointF, PointF)>& line);
