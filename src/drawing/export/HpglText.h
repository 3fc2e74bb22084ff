#pragma once
// HP-GL as pen plotters take it: IN, SP n for each pen, PU to each stroke's start and PD through
// its points in plotter units (0.025 mm, y up from the sheet's bottom edge), SP0 at the end. A dot
// is a bare PD. Units are whole unless a step is under two of them.
#include "drawing/export/PlotterText.h"

class HpglText : public PlotterText {
public:
  explicit HpglText(TextTarget target);
  void Begin() override;
  void Pen(const ExportPen& pen) override;
  void Travel(PointMm to) override;
  void Down() override;
  void Draw(PointMm to) override;
  void Up() override;
  void End() override;

private:
  void Point(PointMm p);

  TextTarget t_;
  int decimals_;
  int drawn_ = 0;  // points of the PD being written
};
