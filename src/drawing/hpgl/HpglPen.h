#pragma once
// The pen of an HP-GL interpreter: lines in plotter units of the turned frame become the
// outline's strokes. On the way each line takes the current line type (dashes whose pattern
// goes on from line to line, adaptive ones fitted to each line, dots at the points for type 0),
// is cut at the window and is turned onto the paper, y flipped. A line that starts where the
// last one ended continues its stroke. Nothing is added once the outline is full; while muted
// (the pages after the first), nothing is added. drawn says whether the page has drawn anything.
#include "drawing/hpgl/HpglState.h"
#include "drawing/model/Outline.h"

class HpglPen {
public:
  HpglPen(Outline& out, HpglState& s) : out_(out), s_(s) {}

  // The pen lowered at p: a dot unless a stroke goes on from there.
  void Dot(PointF p);
  // A line with the current line type.
  void Line(PointF a, PointF b);
  // A line drawn solid whatever the line type (solid fills).
  void SolidLine(PointF a, PointF b);
  // A cubic Bézier from a, whole into the outline when it is drawn solid and no window cuts
  // it; false otherwise, for the caller to draw its chords.
  bool Cubic(PointF a, PointF c1, PointF c2, PointF b);
  void Lift();
  // The chords of one arc, which an adaptive line type fits its pattern to as a whole.
  void BeginPath(double length);
  void EndPath();

  bool muted = false;
  bool penless = false;  // SP0: no pen in the holder, nothing drawn
  bool drawn = false;

private:
  bool Clip(PointF a, PointF b, double& t0, double& t1) const;
  bool Inside(PointF p) const;
  void Dashes(PointF a, PointF b, double t0, double t1, double patternLength, double& phase);
  double PatternLength() const;
  void EmitDot(PointF p);
  void EmitLine(PointF a, PointF b);

  Outline& out_;
  HpglState& s_;
  bool open_ = false;
  PointF last_;
  bool dotted_ = false;
  PointF lastDot_;
  double pathLength_ = 0;  // of the arc in progress, for an adaptive type
  double pathPhase_ = 0;
};
