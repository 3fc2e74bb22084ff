/*
 * Finds the box of the steps that the plans move to, and replays the plans to a writer between
 * Begin and End. The pen's state is tracked here, so that a writer gets Up only after Down, even
 * where a plan repeats an action.
 */
#include "drawing/export/PlanWalk.h"

#include <algorithm>

#include "drawing/plan/PlanCursor.h"

StepBounds PlanBounds(const std::vector<PenPlan>& plans) {
  StepBounds b;
  for (const PenPlan& p : plans) {
    for (const PlanAction& a : p.plan.actions) {
      if (!IsMove(a.op)) continue;
      if (b.empty) {
        // The first move sets the whole box, so that its starting values do not count.
        b = {a.x, a.y, a.x, a.y, false};
        continue;
      }
      b.x0 = std::min<int>(b.x0, a.x), b.x1 = std::max<int>(b.x1, a.x);
      b.y0 = std::min<int>(b.y0, a.y), b.y1 = std::max<int>(b.y1, a.y);
    }
  }
  return b;
}

void WalkPlans(const std::vector<PenPlan>& plans, const Placement& sheet, PlotterText& writer, std::string& text,
               TextFlush flush, void* to) {
  constexpr std::size_t kPiece = 1 << 20;
  writer.Begin();
  bool down = false;
  for (const PenPlan& p : plans) {
    writer.Pen(p.pen);
    PlanCursor walk(p.plan, {0, 0});
    for (const PlanAction* a = walk.Next(); a; a = walk.Next()) {
      switch (a->op) {
        // A plan raises the pen first, before it was ever lowered.
        case PlanOp::PenUp:
          if (down) writer.Up();
          down = false;
          break;
        case PlanOp::PenDown:
          if (!down) writer.Down();
          down = true;
          break;
        case PlanOp::Travel: writer.Travel(sheet.At(a->x, a->y)); break;
        case PlanOp::Draw: writer.Draw(sheet.At(a->x, a->y)); break;
      }
      // A refused flush leaves the text without the last raise and End: the caller must drop it.
      if (flush && text.size() >= kPiece && !flush(to, text)) return;
    }
    // Should a plan end with the pen down, its stroke is closed before the next pen is named.
    if (down) writer.Up();
    down = false;
  }
  writer.End();
}
