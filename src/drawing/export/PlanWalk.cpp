#include "drawing/export/PlanWalk.h"

void WalkPlan(const Plan& plan, const Placement& sheet, const std::vector<ExportPen>& pens, PlotterText& writer) {
  writer.Begin();
  writer.Pen(pens.empty() ? ExportPen{} : pens.front());
  bool down = false;
  RunActions(
      plan, [] { return true; },
      [&](bool lower) {
        // The plan raises the pen first, before it was ever lowered.
        if (lower == down) return;
        down = lower;
        lower ? writer.Down() : writer.Up();
      },
      [&](std::int16_t x, std::int16_t y) {
        const PointMm p = sheet.At(x, y);
        down ? writer.Draw(p) : writer.Travel(p);
      });
  if (down) writer.Up();
  writer.End();
}
