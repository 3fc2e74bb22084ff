#pragma once
// A drawing as the machine is to plot it: the pen raised first; for each stroke a pen-up move to
// its first point, the pen lowered, moves through its other points; the pen raised after it. A
// stroke that starts where the one before it ended continues it: no raise, no move, no lowering.
// Each move is one PlotTo, whose steps are counted as PlotTo takes them. PlanCursor.h walks it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/model/Pens.h"
#include "drawing/model/Strokes.h"
#include "drawing/plan/StrokeOrder.h"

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
  std::uint64_t strokes = 0;   // of the drawing
  std::uint64_t penLifts = 0;  // strokes less the joined ones
  std::uint64_t penDownSteps = 0;
  std::uint64_t penUpSteps = 0;
  std::uint64_t diagonalSteps = 0;  // of both kinds; they take twice the period
  // The sum of the step periods at speedIndex 1 (slow), 2 (medium), 3 (fast), in microseconds.
  std::uint64_t TimeMicros(int speedIndex) const;
};

// One pen's part of a plan of several: its actions from firstAction up to the next pen's, its
// strokes all plotted together, the pen raised at their end. Before a part but the first the pen
// is changed.
struct PlanPen {
  std::size_t firstAction = 0;
  std::uint8_t pen = 0;  // the drawing's pen
  Pen ink{};             // its colour and name
  PlanStats stats{};     // its strokes, lifts and steps
};

struct Plan {
  std::vector<PlanAction> actions;
  PlanStats stats;
  std::vector<PlanPen> pens;  // empty: one pen, the machine's
};

// The part of the plan that action i is in; 0 for a plan of one pen.
std::size_t PenPartAt(const Plan& plan, std::size_t action);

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
// Strokes of several pens are plotted pen by pen, in the order of the pens' first use, each
// pen's strokes ordered on their own from where the last pen ended; pens are the drawing's (a pen
// beyond them is "pen N"). Without pens every stroke is planned as the one pen's.
Plan PlanDrawing(const Strokes& strokes, StepPoint start, bool shorterTravel, const Pens& pens = {});
