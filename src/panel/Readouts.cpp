#include "panel/Readouts.h"

#include <cmath>

#include "machine/Machine.h"
#include "mechanics/Carriage.h"
#include "mechanics/timer_unit.h"
#include "platform/FormatFloat.h"
#include "platform/qt/CaptionText.h"
#include "platform/qt/PaintBox.h"

namespace {

constexpr int kBarHeight = 25;

void ShowCoordinate(TStaticText* field, int steps) {
  if (!field) return;
  std::string text = FormatFloat("0.0##", steps * 0.025);
  PadLeft(text);
  field->SetCaption(text);
}

}  // namespace

void ShowPosition(Readouts& r, const Carriage& c) {
  ShowCoordinate(r.posXlabel, c.posX);
  // Negated as an integer, so the origin shows 0.0 and not -0.0; the user's y grows upward.
  ShowCoordinate(r.posYlabel, -int(c.posY));
}

void PadLeft(std::string& text) {
  if (text.find('.') == std::string::npos) return;  // no point to line up
  while (text.find('.') + 1 < 3) text.insert(text.begin(), ' ');
}

void ShowProcTime(Readouts& r, const TimeBase& t, std::int64_t ticks) {
  const std::uint32_t us = TicksToMicrosecs(t, ticks);
  if (r.timelabel) r.timelabel->SetCaption(FormatFloat("##0.###", us));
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

void slowBtnMouseDown(Machine& m, int tag) { m.pacing.speedIndex = std::uint8_t(tag); }
