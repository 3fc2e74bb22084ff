#include "drawing/plan/Plan.h"

#include <algorithm>

#include "platform/LineSteps.h"
#include "platform/StepPeriods.h"

namespace {

// Appends the actions and counts the steps as they are planned.
class PlanWriter {
public:
  PlanWriter(Plan& plan, StepPoint start) : plan_(plan), at_(start) {}

  void Add(PlanOp op, StepPoint to = {}) {
    if (op == PlanOp::Travel || op == PlanOp::Draw) {
      const LineStepCounts n = CountLineSteps(at_.x, at_.y, to.x, to.y);
      (op == PlanOp::Draw ? plan_.stats.penDownSteps : plan_.stats.penUpSteps) += n.steps;
      plan_.stats.diagonalSteps += n.diagonals;
      at_ = to;
    }
    plan_.actions.push_back({op, to.x, to.y});
  }

private:
  Plan& plan_;
  StepPoint at_;
};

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
  PlanWriter w(plan, start);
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
  return plan;
}

Plan PlanDrawing(const Strokes& strokes, StepPoint start, bool shorterTravel) {
  if (!shorterTravel) return PlanStrokes(strokes, FileOrder(strokes), start);
  const Strokes drawn = ShorterTravelStrokes(strokes, start);
  Plan plan = PlanStrokes(drawn, FileOrder(drawn), start);
  plan.stats.strokes = strokes.Count();  // the drawing's, joined or not
  return plan;
}
