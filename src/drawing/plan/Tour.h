#pragma once
// A way through strokes from a start as the pen takes it: each open stroke forwards or reversed,
// each closed one (IsClosed) entered at one of its points and drawn forwards round to it again,
// the same segments in the same sense. Travel is counted in steps of the longer axis, as PlotTo
// takes them; the pen ends where the last stroke ends.
#include <cstdint>
#include <vector>

#include "drawing/model/Strokes.h"

struct Tour {
  std::vector<std::uint32_t> stroke;   // by position
  std::vector<std::uint8_t> reversed;  // by position; a closed stroke's is left unused
  std::vector<std::uint32_t> entry;    // by stroke: the point a closed one is entered at
};

// From the pen's position take the nearest stroke next: an open one at either end, a closed one
// at any of its points. Ties go to the lower stroke, then its first point (forwards), then its
// earlier point.
Tour GreedyTour(const Strokes& strokes, StepPoint start);
std::uint64_t TourTravel(const Strokes& strokes, const Tour& tour, StepPoint start);
// The strokes in the tour's order, each as drawn.
Strokes TourStrokes(const Strokes& strokes, const Tour& tour);
