#include "drawing/plan/Plan.h"

#include <algorithm>

#include "drawing/plan/PlanCursor.h"
#include "platform/LineSteps.h"
#include "platform/StepPeriods.h"

namespace {

// Appends the actions; their steps are counted once all are planned.
class PlanWriter {
public:
  explicit PlanWriter(Plan& plan) : plan_(plan) {}
  void Add(PlanOp op, StepPoint to = {}) { plan_.actions.push_back({op, to.x, to.y}); }

private:
  Plan& plan_;
};

// The steps of every move from start, as PlotTo will take them, counted without walking them.
void CountSteps(Plan& plan, StepPoint start) {
  PlanCursor c(plan, start);
  while (const PlanAction* a = c.Next()) {
    if (!IsMove(a->op)) continue;
    const LineStepCounts n = CountLineSteps(c.At().x, c.At().y, a->x, a->y);
    (a->op == PlanOp::Draw ? plan.stats.penDownSteps : plan.stats.penUpSteps) += n.steps;
    plan.stats.diagonalSteps += n.diagonals;
  }
}

}  // namespace

std::uint64_t PlanStats::TimeMicros(int speedIndex) const {
  const std::uint64_t p = StraightStepPeriod(speedIndex);
  return (penDownSteps + penUpSteps + diagonalSteps) * p;
}

unsigned PlanProgress::Percent() const {
  if (doneSteps >= steps) return 100;
  return unsigned(doneSteps * 100 / steps);
}

std::uint64_t PlanProgress::StepsLeft() const { return doneSteps >= steps ? 0 : steps - doneSteps; }

std::uint64_t PlanProgress::MicrosLeft(int speedIndex) const {
  // Of the steps left, no more than all can be diagonals.
  const std::uint64_t diagonalsLeft = std::min(doneDiagonals >= diagonals ? 0 : diagonals - doneDiagonals, StepsLeft());
  return (StepsLeft() + diagonalsLeft) * StraightStepPeriod(speedIndex);
}

Plan PlanStrokes(const Strokes& strokes, const std::vector<OrderedStroke>& order, StepPoint start) {
  Plan plan;
  plan.actions.reserve(strokes.points.size() + 3 * order.size() + 1);
  PlanWriter w(plan);
  w.Add(PlanOp::PenUp);
  bool penDown = false;
  StepPoint last{};
  for (const OrderedStroke& o : order) {
    const auto points = strokes.Stroke(o.index);
    const StepPoint first = FirstOf(strokes, o);
    if (!(penDown && first == last)) {
      if (penDown) w.Add(PlanOp::PenUp);
      w.Add(PlanOp::Travel, first);
      w.Add(PlanOp::PenDown);
      penDown = true;
      ++plan.stats.penLifts;
    }
    for (std::size_t i = 1; i < points.size(); ++i) w.Add(PlanOp::Draw, o.reversed ? points[points.size() - 1 - i] : points[i]);
    last = LastOf(strokes, o);
    ++plan.stats.strokes;
  }
  if (penDown) w.Add(PlanOp::PenUp);
  CountSteps(plan, start);
  return plan;
}

Plan PlanDrawing(const Strokes& strokes, StepPoint start, bool shorterTravel) {
  if (!shorterTravel) return PlanStrokes(strokes, FileOrder(strokes), start);
  const Strokes drawn = ShorterTravelStrokes(strokes, start);
  Plan plan = PlanStrokes(drawn, FileOrder(drawn), start);
  plan.stats.strokes = strokes.Count();  // the drawing's, joined or not
  return plan;
}
