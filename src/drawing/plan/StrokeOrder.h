#pragma once
// The order in which strokes are plotted: file order, or "Shorter pen-up travel". Greedy: from
// the current position take the stroke, forwards or reversed, whose start is fewest steps away
// (max(|dx|, |dy|), which is what PlotTo takes), ties to the lower file index, then forwards.
// The shorter travel joins strokes, enters closed ones where the pen is and improves on greedy.
#include <cstdint>
#include <vector>

#include "drawing/model/Strokes.h"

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

// Work for improving an order, in moves looked at (TourImprove.h): a count, not a time, so that a
// drawing gets the same order on any machine; about a second's work on the development machine.
inline constexpr std::uint64_t kTravelBudget = 200'000'000;
// The strokes as "Shorter pen-up travel" plots them, in order and each as drawn: strokes whose
// ends lie within a step joined into one (JoinStrokes), the greedy tour over those from start,
// a closed one entered at its point nearest the pen (GreedyTour), then that tour improved
// (ImproveTour). Where that travels no less than ShorterTravelOrder, that order instead.
Strokes ShorterTravelStrokes(const Strokes& strokes, StepPoint start, std::uint64_t budget = kTravelBudget);

inline StepPoint FirstOf(const Strokes& s, const OrderedStroke& o) {
  const auto p = s.Stroke(o.index);
  return o.reversed ? p.back() : p.front();
}
inline StepPoint LastOf(const Strokes& s, const OrderedStroke& o) {
  const auto p = s.Stroke(o.index);
  return o.reversed ? p.front() : p.back();
}
