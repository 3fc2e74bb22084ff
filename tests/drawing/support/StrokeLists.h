/*
 * Converts between nested point lists and the flat Strokes, and prints points and ordered strokes
 * so that failed expectations can be read.
 */
#pragma once
// Strokes written as lists of points, for the tables of the tests.
#include <cstdint>
#include <ostream>
#include <vector>

#include "drawing/model/Strokes.h"
#include "drawing/plan/StrokeOrder.h"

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

inline Strokes Make(const StrokeList& list) {
  Strokes s;
  for (const auto& stroke : list) {
    // Pushed before the stroke's points go in, while the size is still its first index: strokes of
    // 2 and 3 points start at 0 and 2.
    s.starts.push_back(std::uint32_t(s.points.size()));
    s.points.insert(s.points.end(), stroke.begin(), stroke.end());
  }
  return s;
}
