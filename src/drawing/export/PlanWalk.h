#pragma once
// The plan told to a writer, in the sheet's millimetres.
#include <vector>

#include "drawing/export/ExportPen.h"
#include "drawing/export/PlotterText.h"
#include "drawing/plan/Plan.h"

// pens: the drawing's, in the order that the plan takes them.
void WalkPlan(const Plan& plan, const Placement& sheet, const std::vector<ExportPen>& pens, PlotterText& writer);
