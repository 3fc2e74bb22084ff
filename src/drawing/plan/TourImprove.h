#pragma once
// Shortening a tour's pen-up travel. Moves are looked for among each stroke end's nearest ends
// of other strokes (and the start's): 2-opt, a run of the tour taken backwards with each stroke
// in it reversed; Or-opt, a run of one to three strokes moved elsewhere either way round; and a
// closed stroke re-entered at the point where the way to it and on from it is shortest. Only a
// move that shortens the travel is made, so the travel never grows and the search ends.
//
// The work is counted, never timed, so the same tour always comes out: each move looked at, each
// stroke a move shifts and each neighbour listed costs one unit of the budget, and the search
// stops when no move helps or the budget is spent.
#include <cstdint>

#include "drawing/model/Strokes.h"
#include "drawing/plan/Tour.h"

struct Improvement {
  std::uint64_t steps = 0;       // the travel saved, as the moves reckoned it
  std::uint64_t budgetLeft = 0;  // of the budget given
};
Improvement ImproveTour(const Strokes& strokes, StepPoint start, Tour& tour, std::uint64_t budget);
