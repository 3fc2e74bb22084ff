#pragma once
// A drawing as the machine is to plot it: the pen raised first; for each stroke a pen-up move to
// its first point, the pen lowered, moves through its other points; the pen raised after it. A
// stroke that starts where the one before it ended continues it: no raise, no move, no lowering.
// Each move is one PlotTo, whose steps are counted as PlotTo takes them. PlanCursor.h walks it.
#include <cstdint>
#include <vector>

#include "drawing/plan/StrokeOrder.h"
#include "drawing/model/Strokes.h"

enum class PlanOp : std::uint8_t {
  PenUp,    // SetPen(false)
  Travel,   // PlotTo(x, y) with the pen up
  PenDown,  // SetPen(true)
  Draw,     // PlotTo(x, y) with the pen down
};

struct PlanAction {
  PlanOp op;
  std::int16_t x = 0, y = 0;
};

struct PlanStats {
  std::uint64_t strokes = 0;  // of the drawing
  std::uint64_t penLifts = 0;  // strokes less the joined ones
  std::uint64_t penDownSteps = 0;
  std::uint64_t penUpSteps = 0;
  std::uint64_t diagonalSteps = 0;  // of both kinds; they take twice the period
  // The sum of the step periods at speedIndex 1 (slow), 2 (medium), 3 (fast), in microseconds.
  std::uint64_t TimeMicros(int speedIndex) const;
};

struct Plan {
  std::vector<PlanAction> actions;
  PlanStats stats;
};

// How far a plot of a plan has come, in the steps PlotTo takes: a diagonal counts as one step,
// and takes twice the period. A movement nested in the plot can move the carriage, and the
// moves after it then take other counts than planned; done is never taken as more than all.
struct PlanProgress {
  std::uint64_t steps = 0, diagonals = 0;  // the plan's, of both kinds
  std::uint64_t doneSteps = 0, doneDiagonals = 0;

  // Whole percent of the steps done, rounded down: 100 only once all are, or for a plan of none.
  unsigned Percent() const;
  std::uint64_t StepsLeft() const;
  // The periods of the steps left at speedIndex 1 (slow), 2 (medium), 3 (fast), in microseconds.
  std::uint64_t MicrosLeft(int speedIndex) const;
};
inline PlanProgress ProgressOf(const PlanStats& s) {
  return {.steps = s.penDownSteps + s.penUpSteps, .diagonals = s.diagonalSteps};
}

// Strokes in this order from start.
Plan PlanStrokes(const Strokes& strokes, const std::vector<OrderedStroke>& order, StepPoint start);
// File order, or the strokes as the shorter pen-up travel draws them (ShorterTravelStrokes).
Plan PlanDrawing(const Strokes& strokes, StepPoint start, bool shorterTravel);
