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
#include "drawing/plan/PlanCursor.h"
#include "mechanics/Carriage.h"
#include "platform/Bitmap.h"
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

// A walk along a plan step by step as the plot takes it, from the plan's start.
class PlanWalk {
public:
  PlanWalk(const Plan& plan, StepPoint start) : cursor_(plan, start) {}
  // On to `to` or to the plan's end, whichever comes first, telling visit(op, point) of every
  // PenDown (the point it lowers the pen on) and every step of a Travel or a Draw (the point the
  // step reaches). A place already passed changes nothing.
  template <typename Visit>
  // plan is the one the walk began on, or an equal one.
  void To(const Plan& plan, PlanPlace to, Visit&& visit);
  PlanPlace Place() const { return cursor_.Place(); }

private:
  PlanCursor cursor_;
  bool inMove_ = false;        // at Place(), a move begun
  PlanOp op_ = PlanOp::PenUp;  // of the action at Place()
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

template <typename Visit>
void PlanWalk::To(const Plan& plan, PlanPlace to, Visit&& visit) {
  cursor_.Over(plan);
  while (Before(cursor_.Place(), to)) {
    if (inMove_) {
      std::uint8_t direction;
      inMove_ = cursor_.Step(direction);
      if (inMove_) visit(op_, cursor_.At());
      continue;
    }
    const PlanAction* a = cursor_.Next();
    if (!a) return;
    op_ = a->op;
    inMove_ = IsMove(op_);
    if (op_ == PlanOp::PenDown) visit(op_, cursor_.At());
  }
}
