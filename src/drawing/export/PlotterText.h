#pragma once
// One writer per format, told the plan's walk in the sheet's millimetres (y down from the top):
// the pens in turn, each pen-up travel, the pen lowered, its moves, the pen raised. A lowering
// with no move before the raise is a dot.
#include <string>

#include "drawing/export/PlanExport.h"
#include "drawing/export/ExportPlacement.h"

class PlotterText {
public:
  virtual ~PlotterText() = default;
  virtual void Begin() = 0;
  // The pen that the moves after it take: once before the first, and at each change.
  virtual void Pen(const ExportPen& pen) = 0;
  virtual void Travel(PointMm to) = 0;
  virtual void Down() = 0;
  virtual void Draw(PointMm to) = 0;
  virtual void Up() = 0;
  virtual void End() = 0;
};

// What every writer is given: the text to append to, the sheet and the drawing's name.
struct TextTarget {
  std::string& out;
  const Placement& sheet;
  const std::string& name;
};
