#pragma once
// Liang and Barsky's clipping of a segment to an upright box.
#include <algorithm>

#include "drawing/model/Outline.h"

// Narrows t0..t1 (call with 0..1) to the part of a..b inside lo..hi; false when none is.
inline bool ClipSegment(PointF a, PointF b, PointF lo, PointF hi, double& t0, double& t1) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x - lo.x, hi.x - a.x, a.y - lo.y, hi.y - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}
