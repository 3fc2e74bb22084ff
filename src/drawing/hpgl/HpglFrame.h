#pragma once
// Where HP-GL puts things: user units to plotter units by SC on P1 and P2, and the turned frame
// of RO onto the unturned plot. RO turns the frame counter-clockwise by quarter turns and shifts
// it so that its origin is the lower-left corner of the turned plot; P1, P2 and the window keep
// their values, so they turn with it, and the pen keeps its place on the paper.
#include <cmath>

#include "drawing/hpgl/HpglState.h"

// The plot as the turned frame sees it: its width and height.
PointF TurnedArea(const HpglState& s);
// A point of the turned frame on the unturned plot, and back.
inline PointF Turned(const HpglState& s, PointF p) {
  const double w = s.area.x, h = s.area.y;
  switch (s.quarterTurns) {
    case 1: return {w - p.y, p.x};
    case 2: return {w - p.x, h - p.y};
    case 3: return {p.y, h - p.x};
    default: return p;
  }
}
PointF Unturned(const HpglState& s, PointF q);
void SetQuarterTurns(HpglState& s, int quarterTurns);

// P1 and P2 as IP without parameters sets them: the A4 defaults on the default plot, the plot's
// corners after PS; turned with the frame.
void DefaultP1P2(HpglState& s);
// After P1, P2 or SC change: the user units' factor and offset. False when SC's limits are
// degenerate (the scaling is then left as it was).
bool UpdateScaling(HpglState& s);
double Diagonal(const HpglState& s);

// Plotter units of a point, a relative move, and a length along x, given in current units.
inline PointF ToPlotter(const HpglState& s, PointF u) {
  if (!s.scaling.on) return u;
  return {s.scaling.offset.x + s.scaling.factor.x * u.x, s.scaling.offset.y + s.scaling.factor.y * u.y};
}
inline PointF DeltaToPlotter(const HpglState& s, PointF d) {
  if (!s.scaling.on) return d;
  return {s.scaling.factor.x * d.x, s.scaling.factor.y * d.y};
}
double LengthToPlotter(const HpglState& s, double v);
// A point and a relative move in plotter units as current units.
inline PointF FromPlotter(const HpglState& s, PointF p) {
  if (!s.scaling.on) return p;
  return {(p.x - s.scaling.offset.x) / s.scaling.factor.x, (p.y - s.scaling.offset.y) / s.scaling.factor.y};
}
inline PointF DeltaFromPlotter(const HpglState& s, PointF d) {
  if (!s.scaling.on) return d;
  return {d.x / s.scaling.factor.x, d.y / s.scaling.factor.y};
}
// Arcs, circles and wedges are worked out in current units and each point mapped, as a plotter
// does: under anisotropic scaling they are ellipses on the paper, and an arc ends where its
// sweep in user units ends. True when they stay circles.
inline bool Isotropic(const HpglState& s) {
  return !s.scaling.on || std::abs(s.scaling.factor.x) == std::abs(s.scaling.factor.y);
}
// The plotter-unit length of n equal chords of a circle of radius r (current units) from the
// angle a0 by sweep (radians), when the scaling makes it an ellipse.
double EllipseChordsLength(const HpglState& s, double r, double a0, double sweep, double n);
