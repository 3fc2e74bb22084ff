#pragma once
// A path measured along its length, for text set on it: its curves flattened into chords within a
// tolerance, and the point and direction at any distance from its start. A moveto adds no length:
// the distance goes on from the next subpath's start.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "drawing/model/Outline.h"

struct SvgPathPoint {
  PointF at;
  double degrees = 0;  // the direction, clockwise on the screen from the x axis
};

class SvgPathMeasure {
public:
  SvgPathMeasure() = default;
  // At most maxChords chords are kept; a path that needs more is cut there (Complete() false).
  SvgPathMeasure(const Outline& path, double tolerance, std::size_t maxChords);
  double Length() const { return ends_.empty() ? 0 : ends_.back(); }
  bool Complete() const { return complete_; }
  std::size_t Chords() const { return ends_.size(); }
  // The point at a distance from 0 to Length(), on the chord that holds it; within a curve the
  // direction turns smoothly from chord to chord (at a corner it is the chord's own).
  SvgPathPoint At(double distance) const;
  // The same path run the other way (SVG 2's side="right").
  void Reverse();

private:
  void Chord(PointF from, PointF to, std::uint32_t piece);
  double Degrees(std::size_t chord) const;

  std::vector<PointF> from_, to_;
  std::vector<std::uint32_t> piece_;  // the path's piece the chord is of: a line, or a curve's chords
  std::vector<double> ends_;          // the distance at each chord's end
  std::size_t maxChords_ = 0;
  bool complete_ = true;
};
