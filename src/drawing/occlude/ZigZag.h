#pragma once
// A region's hatching as a pen plots it: FillPolygon's lines, every other one backwards, and each
// line's piece joined to the end of a piece on the line before when the turn between them, no
// longer than three spacings, stays inside the region: the pen stays down in a zig-zag.
#include <vector>

#include "drawing/model/Hatch.h"

// Lines through the origin at `angle` degrees, `spacing` apart, over the region's rings by the
// non-zero rule.
std::vector<std::vector<PointF>> ZigZagFill(const PolygonRings& region, double spacing, double angle);
