#pragma once
// Strokes written as lists of points, for the tables of the reader tests.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Drawing.h"
#include "drawing/StrokeOrder.h"

using StrokeList = std::vector<std::vector<StepPoint>>;

inline StrokeList ListOf(const Strokes& s) {
  StrokeList l;
  for (std::size_t i = 0; i < s.Count(); ++i) l.emplace_back(s.Stroke(i).begin(), s.Stroke(i).end());
  return l;
}

inline std::ostream& operator<<(std::ostream& o, const StepPoint& p) { return o << "(" << p.x << "," << p.y << ")"; }
inline std::ostream& operator<<(std::ostream& o, const OrderedStroke& s) {
  return o << s.index << (s.reversed ? " reversed" : "");
}

// The fitted strokes of content, or the error's message as the only "stroke" name in a failure.
inline DrawingOrError Parse(std::string_view content, DrawingFormat format, const std::string& name = "t") {
  return ParseDrawing(name, content, format);
}
