// STUB: to be replaced.
#include "mechanics/Pacing.h"

#include "app/Machine.h"

std::uint16_t StepPeriod(const Machine& m, std::uint8_t direction) {
  std::uint16_t p = stepPeriods[m.pacing.speedIndex];
  return (direction & 1) ? std::uint16_t(p * 2) : p;
}
void StepMotors(Machine& m, std::uint8_t direction) {
  if (m.pacing.onStep) m.pacing.onStep(direction);
  m.carriage.moving = true;
  MoveStep(m, direction);
}
void HoldMove(Machine& m) {
  m.carriage.moving = true;
  while (m.carriage.moving) StepMotors(m, m.pacing.knobDirection);
}
