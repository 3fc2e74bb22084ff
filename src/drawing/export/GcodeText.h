#pragma once
// G-code for a pen machine of one profile: millimetres, absolute; a header that raises the pen, a
// footer that raises it and parks at the origin. Pen-up travel is G0 and drawing G1 (the feed on
// the first move after each lowering), so that the file reads back alike whichever way a reader
// tells the pen: by its codes or by the motions. A dot is a G1 to where the pen is. Machine y
// grows upward: the sheet's bottom edge is y 0.
#include "drawing/export/GcodeProfiles.h"
#include "drawing/export/PlotterText.h"

class GcodeText : public PlotterText {
public:
  // profile: with the options' levels, feeds and dwell in it.
  GcodeText(TextTarget target, const GcodeProfile& profile);
  void Begin() override;
  void Pen(const ExportPen& pen) override;
  void Travel(PointMm to) override;
  void Down() override;
  void Draw(PointMm to) override;
  void Up() override;
  void End() override;

private:
  void Line(std::string_view text);
  void Move(const char* code, PointMm to);
  void Dwell();
  void PenTo(bool down);

  TextTarget t_;
  GcodeProfile p_;
  int decimals_;
  PointMm at_;
  bool firstPen_ = true, fed_ = false, drew_ = false;
};
