#include "mechanics/Carriage.h"

#include "app/Machine.h"
#include "view/Scene.h"

namespace {

bool StepAllowed(const Carriage& c, std::uint8_t direction) {
  const DirectionStep d = directionSteps[direction];
  const bool xOk = d.dx == 0 || (d.dx > 0 ? c.posX < kTravelLimit : c.posX > -kTravelLimit);
  const bool yOk = d.dy == 0 || (d.dy > 0 ? c.posY < kTravelLimit : c.posY > -kTravelLimit);
  return xOk && yOk;
}

}  // namespace

void GetPosition(const Machine& m, std::int16_t& x, std::int16_t& y) {
  x = m.carriage.posX;
  y = m.carriage.posY;
}

void SetPen(Machine& m, bool down) {
  m.carriage.penDown = down;
  if (down) PenDot(m);
}

void PenDot(Machine& m) {
  TBitmap& base = *m.scene.baseMap;
  const int px = m.carriage.posX + 450;
  const int py = m.carriage.posY + 460;
  base.SetPixel(px, py, clBlue);
  base.SetPixel(px + 1, py, clBlue);
  base.SetPixel(px, py + 1, clBlue);
  base.SetPixel(px + 1, py + 1, clBlue);
}

void MoveStep(Machine& m, std::uint8_t direction) {
  Carriage& c = m.carriage;
  const TRect oldBand = GantryBandRect(c);
  if (direction > 7 || !StepAllowed(c, direction)) {
    c.moving = false;
    return;
  }
  c.posX = std::int16_t(c.posX + directionSteps[direction].dx);
  c.posY = std::int16_t(c.posY + directionSteps[direction].dy);
  if (c.penDown) PenDot(m);
  RedrawAfterStep(m.scene, c, oldBand);
}
