#include "panel/Joystick.h"

#include <cmath>

#include "mechanics/Carriage.h"
#include "mechanics/MachineCore.h"
#include "mechanics/Pacing.h"
#include "view/Palette.h"

std::uint8_t JoystickZone(int x, int y) {
  const int column = x < 45 ? 0 : x < 75 ? 1 : 2;
  const int row = y < 45 ? 0 : y < 75 ? 1 : 2;
  const int zone = column + 3 * row;
  // The centre reaches out into the four straight zones, so a small drag from the grab square
  // does not start a movement; the corner zones keep their full squares.
  if ((zone == 1 && y > 30) || (zone == 3 && x > 30) || (zone == 5 && x < 90) || (zone == 7 && y < 90)) return 4;
  return std::uint8_t(zone);
}

void BuildJoyFaceMap(Joystick& j) {
  TCanvas& c = j.joyFaceMap->Canvas;
  c.Brush.Color = j.faceColor;
  c.FillRect({0, 0, 120, 120});
  c.Pen.Width = 1;
  c.Pen.Color = clBlack;
  c.Brush.Color = clSilver;
  c.Ellipse(5, 5, 116, 116);
  c.Pen.Width = 5;
  c.Pen.Color = clGray;
  Line(c, 60, 20, 60, 100);
  Line(c, 20, 60, 101, 60);
  Line(c, 30, 30, 91, 91);
  Line(c, 90, 30, 29, 91);
}

void BuildKnobMap(Joystick& j) {
  TBitmap& knob = *j.knobMap;
  knob.Canvas.Brush.Color = clWhite;
  knob.Canvas.FillRect({0, 0, 30, 30});
  // A disc of radius 15 around (15, 15), shaded by the distance from (10, 10) as if lit from the
  // upper left: 224 - 10 d in each channel, so no knob pixel is white.
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) {
      if ((15 - x) * (15 - x) + (15 - y) * (15 - y) >= 225) continue;
      // No integer's square root lies halfway between two integers: the rounding has no ties.
      const auto d = TColor(std::lround(std::sqrt(double((10 - x) * (10 - x) + (10 - y) * (10 - y)))));
      knob.SetPixel(x, y, 0xE0E0E0 - d * 0x0A0A0A);
    }
  knob.TransparentColor = clWhite;
  knob.Transparent = true;
}

void ShowJoystick(Joystick& j, std::int16_t x, std::int16_t y) {
  j.joyMap->Canvas.Draw(0, 0, *j.joyFaceMap);
  j.joyMap->Canvas.Draw(x, y, *j.knobMap);
  if (j.screen) j.screen->Draw(0, 0, *j.joyMap);
}

void ShowKnob(Joystick& j, std::uint8_t zone) {
  const KnobSpot& spot = knobSpots[zone];
  ShowJoystick(j, std::int16_t(spot.x - 15), std::int16_t(spot.y - 15));
}

void penmoveBoxPaint(Joystick& j) {
  if (j.screen) j.screen->Draw(0, 0, *j.joyMap);
}

void penmoveBoxMouseDown(MachineCore& m, Joystick& j, TMouseButton button, int x, int y) {
  // Only a press in the grab square around the knob takes hold; it never moves the carriage.
  if (x / 40 != 1 || y / 40 != 1) return;
  j.knobHeld = true;
  if (button == TMouseButton::mbLeft) SetPen(m, true);
}

void penmoveBoxMouseMove(MachineCore& m, Joystick& j, int x, int y) {
  if (x > 120 || x < 0 || y > 120 || y < 0) {
    // Leaving the joystick lets go of the knob; it stays drawn where it was until the release.
    j.knobHeld = false;
    EndHolds(m.pacing, m.carriage);
  }
  if (!j.knobHeld) return;
  const std::uint8_t zone = JoystickZone(x, y);
  ShowKnob(j, zone);
  if (zone == 4) {
    EndHolds(m.pacing, m.carriage);
    return;
  }
  m.pacing.knobDirection = zoneDirections[zone];
  // A running loop picks the new direction up at its next step. A move that finds moving clear
  // while loops already wait (step mode, or centre and out within one period) nests a new loop
  // inside their wait; past kMaxHoldDepth of them it only records the direction.
  if (!m.carriage.moving && m.pacing.holdDepth < kMaxHoldDepth) HoldMove(m);
}

void penmoveBoxMouseUp(MachineCore& m, Joystick& j) {
  j.knobHeld = false;
  EndHolds(m.pacing, m.carriage);
  SetPen(m, false);
  ShowKnob(j, 4);
}
