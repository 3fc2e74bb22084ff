#pragma once
// Where a path's markers go: its vertices (every subpath's start and every segment's end, a
// closepath's end among them), each with the angle that orient="auto" gives it: the bisector of
// the directions in and out, or the one there is. At the start and the end of a closed subpath
// the closing and the first segment meet. An elliptical arc is one segment.
#include <vector>

#include "drawing/svg/SvgShapes.h"

struct SvgMarkerVertex {
  PointF at;
  double angle = 0;                  // degrees, clockwise on the screen from the x axis
  bool first = false, last = false;  // of the whole path: marker-start, marker-end; mid otherwise
};

std::vector<SvgMarkerVertex> MarkerVertices(const SvgShape& shape);
