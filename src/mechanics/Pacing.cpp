#include "mechanics/Pacing.h"

#include "machine/Machine.h"
#include "mechanics/Carriage.h"
#include "mechanics/timer_unit.h"
#include "panel/Readouts.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/Pump.h"

std::uint16_t StepPeriod(const Pacing& p, std::uint8_t direction) {
  const std::uint8_t speed = p.speedIndex;
  // The speed buttons carry tags 1..3; anything else paces at medium rather than read outside.
  const std::uint16_t period = (speed >= 1 && speed <= 3) ? stepPeriods[speed] : stepPeriods[2];
  return (direction & 1) ? std::uint16_t(period * 2) : period;
}

void StepMotors(Machine& m, std::uint8_t direction) {
  if (m.pacing.onStep) m.pacing.onStep(direction);
  const std::uint16_t period = StepPeriod(m.pacing, direction);
  m.carriage.moving = true;

  const std::uint64_t t0 = ReadTSC(m.time);
  MoveStep(m.scene, m.carriage, direction);
  ShowPosition(m.readouts, m.carriage);
  const std::uint64_t t1 = ReadTSC(m.time);

  const std::int64_t ticks = std::int64_t(t1 - t0);
  ShowProcTime(m.readouts, m.time, ticks);
  const std::uint32_t us = TicksToMicrosecs(m.time, ticks);
  ShowUsage(m.readouts, float(double(us) / double(period)));

  if (m.pacing.stepBtn && m.pacing.stepBtn->Checked()) m.carriage.moving = false;
  // A step of the slow or medium speed is always presented; the fast ones at display rate, and
  // the last of a hold loop (the step that leaves moving cleared) at once.
  if (!m.carriage.moving || period >= kPresentIntervalMs * 1000) PresentNow();
  else PresentIfDue();

  // Busy wait, pumping at least once; the reading taken before a pump decides whether it was
  // the last one.
  std::uint32_t elapsed;
  do {
    const std::uint64_t t = ReadTSC(m.time);
    ProcessMessages();
    elapsed = TicksToMicrosecs(m.time, std::int64_t(t - t0));
  } while (elapsed <= period);
}

void EndHolds(Pacing& p, Carriage& c) {
  c.moving = false;
  p.holdsEndedThrough = p.holdsBegun;
}

void HoldMove(Machine& m) {
  if (m.pacing.holdDepth >= kMaxHoldDepth) return;
  HoldScope hold(m.pacing);
  m.carriage.moving = true;
  while (m.carriage.moving && !hold.Ended()) StepMotors(m, m.pacing.knobDirection);
}
