#pragma once
// The order in which strokes are plotted: file order, or greedy "Shorter pen-up travel": from the
// current position take the stroke, forwards or reversed, whose start is fewest steps away
// (max(|dx|, |dy|), which is what PlotTo takes), ties to the lower file index, then forwards.
#include <cstdint>
#include <vector>

#include "drawing/Strokes.h"

struct OrderedStroke {
  std::uint32_t index = 0;
  bool reversed = false;
  bool operator==(const OrderedStroke&) const = default;
};

std::vector<OrderedStroke> FileOrder(const Strokes& strokes);
std::vector<OrderedStroke> GreedyOrder(const Strokes& strokes, StepPoint start);
// Pen-up steps from start through the strokes in this order.
std::uint64_t TravelSteps(const Strokes& strokes, const std::vector<OrderedStroke>& order, StepPoint start);
// The greedy order when it is strictly shorter in pen-up travel, else file order.
std::vector<OrderedStroke> ShorterTravelOrder(const Strokes& strokes, StepPoint start);

inline StepPoint FirstOf(const Strokes& s, const OrderedStroke& o) {
  const auto p = s.Stroke(o.index);
  return o.reversed ? p.back() : p.front();
}
inline StepPoint LastOf(const Strokes& s, const OrderedStroke& o) {
  const auto p = s.Stroke(o.index);
  return o.reversed ? p.front() : p.back();
}
