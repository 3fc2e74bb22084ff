/*
 * Works out an arc's centre from its radius, and its signed sweep from its centre.
 */
#include "drawing/gcode/GcodeArc.h"

#include <cmath>
#include <numbers>

Result<PointF> ArcCentreByRadius(PointF from, PointF to, double r, bool counterClockwise, double tolerance) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double chord = std::hypot(dx, dy);
  if (chord == 0) return Result<PointF>::Refused("an arc given by R cannot end where it starts");
  const double half = chord / 2, radius = std::abs(r);
  if (half - radius > tolerance) return Result<PointF>::Refused("the radius R is shorter than half the arc's chord");
  // From the chord's middle along its left normal: there lies the centre of a counter-clockwise
  // arc of at most a half turn.
  const double d = radius > half ? std::sqrt(radius * radius - half * half) : 0;
  // From (0, 0) to (10, 0) with r 10, d is 8.66: counter-clockwise the centre is (5, 8.66). Going
  // clockwise or a negative r puts it at (5, -8.66), and both together put it back.
  const double side = (counterClockwise ? 1 : -1) * (r > 0 ? 1 : -1);
  return PointF{(from.x + to.x) / 2 - side * d * dy / chord, (from.y + to.y) / 2 + side * d * dx / chord};
}

double ArcSweep(PointF from, PointF to, PointF centre, bool counterClockwise) {
  const double twoPi = 2 * std::numbers::pi;
  const double radius = std::hypot(from.x - centre.x, from.y - centre.y);
  // Ends this close count as one point; rounding could otherwise turn a full circle into almost no
  // arc.
  if (std::hypot(to.x - from.x, to.y - from.y) <= 1e-9 * radius) return counterClockwise ? twoPi : -twoPi;
  // The difference of the angles is shifted by full turns to the direction's sign: clockwise from
  // 0 to pi/2, it becomes -3 pi/2.
  double sweep = std::atan2(to.y - centre.y, to.x - centre.x) - std::atan2(from.y - centre.y, from.x - centre.x);
  if (counterClockwise) {
    while (sweep <= 0) sweep += twoPi;
  } else {
    while (sweep >= 0) sweep -= twoPi;
  }
  return sweep;
}
