#include "panel/Readouts.h"

#include <cmath>

#include "app/Machine.h"
#include "platform/FormatFloat.h"
#include "platform/qt/Controls.h"

namespace {

constexpr int kBarHeight = 25;

void ShowCoordinate(TStaticText* field, int steps) {
  if (!field) return;
  std::string text = FormatFloat("0.0##", steps * 0.025);
  PadLeft(text);
  field->SetCaption(text);
}

}  // namespace

void ShowPosition(Machine& m) {
  ShowCoordinate(m.readouts.posXlabel, m.carriage.posX);
  // Negated as an integer, so the origin shows 0.0 and not -0.0; the user's y grows upward.
  ShowCoordinate(m.readouts.posYlabel, -int(m.carriage.posY));
}

void PadLeft(std::string& text) {
  if (text.find('.') == std::string::npos) return;  // no point to line up
  while (text.find('.') + 1 < 3) text.insert(text.begin(), ' ');
}

void ShowProcTime(Machine& m, std::int64_t ticks) {
  const std::uint32_t us = TicksToMicrosecs(m.time, ticks);
  if (m.readouts.timelabel) m.readouts.timelabel->SetCaption(FormatFloat("##0.###", us));
}

void ShowUsage(Machine& m, float fraction) {
  if (fraction > 1.0f) fraction = 1.0f;
  if (!(fraction >= 0.0f)) fraction = 0.0f;  // not negative, and not NaN
  // The product of the single-precision value and 100 is exact in double; ties go to even.
  const auto length = std::uint8_t(std::nearbyint(double(fraction) * 100.0));
  std::uint8_t& last = m.readouts.lastUsage;
  if (length == last) return;
  if (m.readouts.procbox) {
    TCanvas& c = m.readouts.procbox->Canvas();
    if (last < length) {
      c.Brush.Color = clBlue;
      c.FillRect({last, 0, length, kBarHeight});
    } else {
      c.Brush.Color = clWhite;
      c.FillRect({length, 0, last, kBarHeight});
    }
  }
  last = length;
}

void procboxPaint(Machine& m) {
  TPaintBox* box = m.readouts.procbox;
  if (!box) return;
  TCanvas& c = box->Canvas();
  c.Brush.Color = clWhite;
  c.FillRect({0, 0, box->Width(), box->Height()});
}

void slowBtnMouseDown(Machine& m, int tag) { m.pacing.speedIndex = std::uint8_t(tag); }
