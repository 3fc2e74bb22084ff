#pragma once
// The plans of a drawing's pens told to a writer in turn, in the sheet's millimetres.
#include <vector>

#include "drawing/export/PlanExport.h"
#include "drawing/export/PlotterText.h"
#include "drawing/plan/Plan.h"

// The steps a plan moves to, all pens together.
StepBounds PlanBounds(const std::vector<PenPlan>& plans);
// flush, when given, is handed the text so far whenever it has grown past a megabyte, and empties
// it; it answers false to stop the walk.
using TextFlush = bool (*)(void* to, std::string& text);
void WalkPlans(const std::vector<PenPlan>& plans, const Placement& sheet, PlotterText& writer, std::string& text,
               TextFlush flush = nullptr, void* to = nullptr);
