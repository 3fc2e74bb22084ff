#pragma once
// The preview of a plan, drawn by the rasterizer: the sheet as --render cuts it out, on it the
// plan from its start (the pen-up travel as thin lines, the first point the pen comes down on
// ringed, then the pen's strokes in the pen's colour, dot for dot where the plot puts them), and
// under the sheet the figures of --info. While the plan is being plotted, what is done of it is
// shown darker, brought on step by step.
#include <cstddef>
#include <string_view>

#include "demos/PlotRun.h"
#include "drawing/plan/Plan.h"
#include "mechanics/Carriage.h"
#include "platform/Bitmap.h"
#include "platform/LineSteps.h"
#include "platform/Rect.h"

inline constexpr int kPreviewWidth = 643;  // the sheet with its border
inline constexpr int kPreviewSheetHeight = 643;
inline constexpr int kPreviewLineHeight = 18;
inline constexpr int kPreviewHeight = kPreviewSheetHeight + 8 * kPreviewLineHeight + 16;

inline constexpr TColor kTravelColor = RGBColor(240, 104, 56);
inline constexpr TColor kTravelDoneColor = RGBColor(150, 48, 16);
inline constexpr TColor kStrokeColor = clBlue;  // the pen's, as on the machine's sheet
inline constexpr TColor kStrokeDoneColor = clNavy;
inline constexpr TColor kFirstPointColor = RGBColor(0, 160, 0);

inline StepPoint Stepped(StepPoint p, std::uint8_t direction) {
  const DirectionStep d = directionSteps[direction];
  return {std::int16_t(p.x + d.dx), std::int16_t(p.y + d.dy)};
}

// A walk along a plan step by step as the plot takes it, from the plan's start.
class PlanWalk {
public:
  explicit PlanWalk(StepPoint start) : at_(start) {}
  // On to `to` or to the plan's end, whichever comes first, telling visit(op, point) of every
  // PenDown (the point it lowers the pen on) and every step of a Travel or a Draw (the point the
  // step reaches). A place already passed changes nothing.
  template <typename Visit>
  void To(const Plan& plan, PlanPlace to, Visit&& visit);
  PlanPlace Place() const { return place_; }

private:
  StepPoint at_;
  PlanPlace place_;
  LineSteps line_{0, 0, 0, 0};  // of the move at place_, once begun
  bool inMove_ = false;
};

class PlanPreview {
public:
  // plan drawn from start, none of it done; name and the plan's figures under the sheet.
  PlanPreview(const Plan& plan, StepPoint start, std::string_view name);
  // The plot of plan, the one the preview was made of, done up to `to`: its dots from the last
  // place shown on drawn in the darker tone, its travel darkened where it still shows. Returns
  // the part of the picture changed, empty when none.
  TRect ShowDone(const Plan& plan, PlanPlace to);
  const TBitmap& Picture() const { return picture_; }

private:
  TBitmap picture_;
  PlanWalk done_;
};

// The whole plan's place: past its last action.
inline PlanPlace EndOf(const Plan& plan) { return {plan.actions.size(), 0}; }

template <typename Visit>
void PlanWalk::To(const Plan& plan, PlanPlace to, Visit&& visit) {
  const auto before = [](PlanPlace a, PlanPlace b) { return a.action < b.action || (a.action == b.action && a.step < b.step); };
  while (place_.action < plan.actions.size() && before(place_, to)) {
    const PlanAction& a = plan.actions[place_.action];
    if (a.op == PlanOp::PenUp || a.op == PlanOp::PenDown) {
      if (a.op == PlanOp::PenDown) visit(a.op, at_);
      place_ = {place_.action + 1, 0};
      continue;
    }
    if (!inMove_) {
      line_ = LineSteps(at_.x, at_.y, a.x, a.y);
      inMove_ = true;
    }
    if (place_.step == line_.Count()) {
      place_ = {place_.action + 1, 0};
      inMove_ = false;
      continue;
    }
    at_ = Stepped(at_, line_.Next());
    ++place_.step;
    visit(a.op, at_);
  }
}
