#pragma once
// The one walk along a plan: action by action, and through each move step by step exactly as
// PlotTo takes it. The plot, its preview, the sheet of --render and the plan's figures all walk a
// plan with it, so what each kind of action is to the walk (a move with steps, or none) is told
// here alone.
#include <cstddef>
#include <cstdint>

#include "drawing/plan/Plan.h"
#include "platform/LineSteps.h"

// Where a walk stands in its plan: the first action not yet done, and the steps taken of it
// when it is a move. Every member of these has an initialiser, so that designated initialisers
// may leave any out (GCC warns otherwise).
struct PlanPlace {
  std::size_t action = 0;
  std::uint32_t step = 0;
};
inline bool Before(PlanPlace a, PlanPlace b) {
  return a.action < b.action || (a.action == b.action && a.step < b.step);
}

// The whole plan's place: past its last action.
inline PlanPlace EndOf(const Plan& plan) { return {plan.actions.size(), 0}; }

// A Travel or a Draw: a PlotTo of the carriage. The other actions take no step.
inline bool IsMove(PlanOp op) { return op == PlanOp::Travel || op == PlanOp::Draw; }

inline StepPoint Stepped(StepPoint p, std::uint8_t direction) {
  const DirectionStep d = directionSteps[direction];
  return {std::int16_t(p.x + d.dx), std::int16_t(p.y + d.dy)};
}

// The walk. Next() gives each action in turn; after a move the steps follow from Step(), which
// the walker may leave untaken: the next Next() goes on from the move's end as planned.
class PlanCursor {
public:
  PlanCursor(const Plan& plan, StepPoint start) : plan_(&plan), at_(start) {}

  // The next action, or null past the last. A move's steps begin where the walk stands (At()),
  // or, after From(p), at p.
  const PlanAction* Next() {
    if (inMove_) {
      at_ = end_;
      inMove_ = false;
    }
    if (index_ >= plan_->actions.size()) return nullptr;
    const PlanAction& a = plan_->actions[index_];
    if (IsMove(a.op)) {
      end_ = {a.x, a.y};
      inMove_ = true;
      lineBegun_ = false;
      place_ = {index_, 0};
    } else {
      place_ = {index_ + 1, 0};
    }
    ++index_;
    return &a;
  }

  // The walk goes on over plan: the one it began on, or an equal one (a copy of it).
  void Over(const Plan& plan) { plan_ = &plan; }

  // The move just given taken from p instead, as PlotTo takes it from where the carriage stands;
  // before its first step.
  void From(StepPoint p) { at_ = p; }

  // The move's next step: its direction in `direction`, the point it reaches in At(); false once
  // all are taken, the walk then past the move.
  bool Step(std::uint8_t& direction) {
    if (!inMove_) return false;
    if (!lineBegun_) {
      line_ = LineSteps(at_.x, at_.y, end_.x, end_.y);
      lineBegun_ = true;
    }
    if (place_.step == line_.Count()) {
      place_ = {index_, 0};
      inMove_ = false;
      return false;
    }
    direction = line_.Next();
    at_ = Stepped(at_, direction);
    ++place_.step;
    return true;
  }

  // The pen point as the walk has it: where the last action left it, or the last step reached.
  StepPoint At() const { return at_; }
  // The first action not yet done and the steps taken of it: a move is done once Step() has
  // said so.
  PlanPlace Place() const { return place_; }

private:
  const Plan* plan_;
  std::size_t index_ = 0;  // of the next action
  StepPoint at_;
  StepPoint end_{};             // of the move in progress
  LineSteps line_{0, 0, 0, 0};  // of the move in progress, from its first Step()
  bool inMove_ = false, lineBegun_ = false;
  PlanPlace place_;
};
