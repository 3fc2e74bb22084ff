#include "mechanics/Carriage.h"

#include "platform/Bitmap.h"
#include "view/Scene.h"

namespace {

bool StepAllowed(const Carriage& c, std::uint8_t direction) {
  const DirectionStep d = directionSteps[direction];
  const bool xOk = d.dx == 0 || (d.dx > 0 ? c.posX < kTravelLimit : c.posX > -kTravelLimit);
  const bool yOk = d.dy == 0 || (d.dy > 0 ? c.posY < kTravelLimit : c.posY > -kTravelLimit);
  return xOk && yOk;
}

}  // namespace

void GetPosition(const Carriage& c, std::int16_t& x, std::int16_t& y) {
  x = c.posX;
  y = c.posY;
}

void SetPen(Scene& s, Carriage& c, bool down) {
  c.penDown = down;
  if (down) PenDot(s, c);
}

void PenDot(Scene& s, const Carriage& c) {
  TBitmap& base = *s.baseMap;
  const int px = c.posX + 450;
  const int py = c.posY + 460;
  base.SetPixel(px, py, clBlue);
  base.SetPixel(px + 1, py, clBlue);
  base.SetPixel(px, py + 1, clBlue);
  base.SetPixel(px + 1, py + 1, clBlue);
}

void MoveStep(Scene& s, Carriage& c, std::uint8_t direction) {
  const TRect oldBand = GantryBandRect(c);
  if (direction > 7 || !StepAllowed(c, direction)) {
    c.moving = false;
    return;
  }
  c.posX = std::int16_t(c.posX + directionSteps[direction].dx);
  c.posY = std::int16_t(c.posY + directionSteps[direction].dy);
  if (c.penDown) PenDot(s, c);
  RedrawAfterStep(s, c, oldBand);
}
