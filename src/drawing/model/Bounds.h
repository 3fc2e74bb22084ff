#pragma once
// The exact extent of an outline: curves by their turning points, arcs by their quarter angles.
#include "drawing/model/Outline.h"

struct BoundingBox {
  double x0, y0, x1, y1;
};

// The extent of every subpath; the outline must not be empty.
BoundingBox OutlineBounds(const Outline& outline);
