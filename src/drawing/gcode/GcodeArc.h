#pragma once
// Arcs of the XY plane as G2 (clockwise) and G3 (counter-clockwise) give them, with y up.
#include "drawing/model/Outline.h"
#include "drawing/model/Result.h"

// The centre of the arc from `from` to `to` of radius |r|: a positive r takes the arc of at most
// a half turn, a negative r the longer one. Refused when the end is the start, or when |r| is
// shorter than half the chord by more than tolerance (within it, the arc is a half turn).
Result<PointF> ArcCentreByRadius(PointF from, PointF to, double r, bool counterClockwise, double tolerance);
// The sweep in radians from `from` to `to` about centre, positive counter-clockwise; a full turn
// when the end is the start.
double ArcSweep(PointF from, PointF to, PointF centre, bool counterClockwise);
