#pragma once
// SVG in millimetres: width and height in mm and a viewBox of the same numbers, one group per
// pen that vpype and the AxiDraw software take as a layer (inkscape:groupmode="layer", labelled
// "1 black": the pen's number first), stroked in the pen's colour, one plain path per stroke. A
// dot is a path of no length, which round caps show.
#include "drawing/export/PlotterText.h"

class SvgText : public PlotterText {
public:
  explicit SvgText(TextTarget target);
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
  PointMm at_;
  bool inGroup_ = false;
  int drawn_ = 0;
};
