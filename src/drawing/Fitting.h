#pragma once
// Fitting onto the paper. With the bounding box x0..x1, y0..y1 of all subpaths (curves by their
// exact extent), s = 600 / max(w, h) (0 when both are 0, or when this is not finite: a drawing
// smaller than 600 / DBL_MAX) and the centre (cx, cy), a point goes
// to (round(s (x - cx)), round(s (y - cy))) in double, ties to even. Curves are flattened in step
// units after the mapping, each chord within half a step of the curve; repeated consecutive
// points are then dropped, and a subpath left with one point is a dot.
#include <string>

#include "drawing/model/Bounds.h"
#include "drawing/model/Outline.h"
#include "drawing/model/Result.h"
#include "drawing/model/Strokes.h"

struct Fit {
  double s = 0, cx = 0, cy = 0;
};

Fit FitToPaper(const BoundingBox& box);
// The fitted strokes, or the reason there are none: a coordinate that is not finite or beyond the
// limit, no stroke, or too many points.
Result<Strokes> FitOutline(const Outline& outline);
// The same, telling the fit it used.
Result<Strokes> FitOutline(const Outline& outline, Fit& used);
