#include "demos/PlotDrawing.h"

#include "machine/Machine.h"
#include "mechanics/Carriage.h"
#include "mechanics/Pacing.h"
#include "mechanics/PlotTo.h"

void PlotPlan(Machine& m, const Plan& plan) {
  const MovementScope movement(m.pacing);
  if (!movement.Entered()) return;
  SetPen(m.scene, m.carriage, false);
  m.demo.demoRunning = true;
  RunActions(
      plan, [&] { return m.demo.demoRunning; },
      [&](bool down) { SetPen(m.scene, m.carriage, down); },
      [&](std::int16_t x, std::int16_t y) { PlotTo(m, x, y); });
  SetPen(m.scene, m.carriage, false);
}
