#include "panel/Readouts.h"

#include <cmath>

#include "mechanics/MachineCore.h"
#include "mechanics/timer_unit.h"
#include "platform/FormatFloat.h"
#include "platform/qt/CaptionText.h"
#include "platform/qt/PaintBox.h"

namespace {

constexpr int kBarHeight = 25;

std::string CoordinateText(int steps) {
  std::string text = FormatFloat("0.0##", steps * 0.025);
  PadLeft(text);
  return text;
}

}  // namespace

// y is negated as an integer, so the origin shows 0.0 and not -0.0; the user's y grows upward.
PositionTexts PositionText(std::int16_t posX, std::int16_t posY) {
  return {CoordinateText(posX), CoordinateText(-int(posY))};
}

std::string ProcTimeText(const TimeBase& t, std::int64_t ticks) {
  return FormatFloat("##0.###", TicksToMicrosecs(t, ticks));
}

void ShowPosition(Readouts& r, std::int16_t posX, std::int16_t posY) {
  if (!r.posXlabel || !r.posYlabel) return;
  const PositionTexts texts = PositionText(posX, posY);
  r.posXlabel->SetCaption(texts.x);
  r.posYlabel->SetCaption(texts.y);
}

void PadLeft(std::string& text) {
  if (text.find('.') == std::string::npos) return;  // no point to line up
  while (text.find('.') + 1 < 3) text.insert(text.begin(), ' ');
}

void ShowProcTime(Readouts& r, const TimeBase& t, std::int64_t ticks) {
  if (r.timelabel) r.timelabel->SetCaption(ProcTimeText(t, ticks));
}

std::string StepRateText(double microsPerStep, double stepsPerSecond) {
  return FormatFloat("##0.###", microsPerStep) + " (" + FormatFloat("0.00", stepsPerSecond / 1e6) + " M/s)";
}

void ShowStepRate(Readouts& r, double microsPerStep, double stepsPerSecond) {
  if (r.timelabel) r.timelabel->SetCaption(StepRateText(microsPerStep, stepsPerSecond));
}

void ShowUsage(Readouts& r, float fraction) {
  if (fraction > 1.0f) fraction = 1.0f;
  if (!(fraction >= 0.0f)) fraction = 0.0f;  // not negative, and not NaN
  // The product of the single-precision value and 100 is exact in double; ties go to even.
  const auto length = std::uint8_t(std::nearbyint(double(fraction) * 100.0));
  std::uint8_t& last = r.lastUsage;
  if (length == last) return;
  if (r.procbox) {
    TCanvas& c = r.procbox->Canvas();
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

void procboxPaint(Readouts& r) {
  TPaintBox* box = r.procbox;
  if (!box) return;
  TCanvas& c = box->Canvas();
  c.Brush.Color = clWhite;
  c.FillRect({0, 0, box->Width(), box->Height()});
}

void slowBtnMouseDown(MachineCore& m, int tag) { m.pacing.speedIndex = std::uint8_t(tag); }
