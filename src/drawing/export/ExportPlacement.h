#pragma once
// Where the plan's steps land on the sheet of the exported file: millimetres from the sheet's
// top-left, y down. At the drawing's own size a step is Drawing::unitMm / fit.s millimetres and
// the sheet is the plan's extent with the margin round it; on a page the plan's extent is scaled to fill the page less its
// margins in one direction and centred in both, as vpype's layout does.
#include <optional>

#include "drawing/Drawing.h"
#include "drawing/export/PlanExport.h"
#include "drawing/plan/Plan.h"

struct PointMm {
  double x = 0, y = 0;
};

// The extent of the points a plan moves to; empty for a plan with no move.
struct StepBounds {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
};

struct Placement {
  double stepMm = 0;                 // the millimetres of a step
  double originX = 0, originY = 0;   // where step (0, 0) lands
  double widthMm = 0, heightMm = 0;  // the sheet

  PointMm At(int x, int y) const { return {originX + stepMm * x, originY + stepMm * y}; }
};

// The drawing's own millimetres per step; 0 for a drawing of one point.
double OwnStepMm(const Drawing& drawing);
// The page as the options turn it: --landscape lays a page that stands on its long side.
std::optional<PageSize> OrientedPage(const ExportOptions& options);
Placement PlaceOnSheet(const StepBounds& bounds, double ownStepMm, const ExportOptions& options);
