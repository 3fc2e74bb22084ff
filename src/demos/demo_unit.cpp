#include "demos/demo_unit.h"

#include <cmath>

#include "demos/GlyphTrace.h"
#include "mechanics/Carriage.h"
#include "mechanics/MachineCore.h"
#include "mechanics/Pacing.h"
#include "mechanics/PlotTo.h"

namespace {

// The single nearest to 2*pi/500: 6746519 / 2^29 ($3C4DE32E).
constexpr float kAngleStep = 6746519.0f / 536870912.0f;
static_assert(double(kAngleStep) == 6746519.0 / 536870912.0);

constexpr std::uint16_t kCurvePoints = 500;

// The angle of point i at frequency k: k*i as an integer, then one exact double product.
double Angle(int k, std::uint16_t i) { return double(k * int(i)) * double(kAngleStep); }

// Narrowed to single precision first, then rounded to nearest, halves to even.
std::int16_t ToSteps(double v) { return std::int16_t(std::nearbyint(float(v))); }

}  // namespace

CurveTarget CurvePoint(std::uint8_t demo, std::uint16_t i) {
  if (demo == 1) {
    const double a = Angle(8, i), b = Angle(1, i);
    return {ToSteps((std::sin(a) + std::sin(b)) * 150.0), ToSteps((std::cos(a) + std::cos(b)) * 150.0)};
  }
  const double a = Angle(9, i), b = Angle(7, i);
  return {ToSteps(((std::sin(a) * 500.0) * std::cos(a)) * std::sin(b)), ToSteps((std::sin(a) * 275.0) * std::cos(b))};
}

void RunDemo(MachineCore& m, DemoState& d, std::uint8_t n) {
  const MovementScope movement(m.pacing);
  if (!movement.Entered()) return;
  SetPen(m, false);
  d.demoRunning = true;
  if (n == 1 || n == 2) {
    for (std::uint16_t i = 0; i < kCurvePoints && d.demoRunning; ++i) {
      const CurveTarget t = CurvePoint(n, i);
      PlotTo(m, t.x, t.y);
      // Lowered only once the first point is reached: the move there leaves no trace.
      if (i == 0) SetPen(m, true);
    }
  } else if (n == 3) {
    for (std::uint8_t k = 1; k <= 5 && d.demoRunning; ++k) WriteLine(m, d, k);
  }
  SetPen(m, false);
}

void demoBtn1Click(MachineCore& m, DemoState& d, int tag) { RunDemo(m, d, std::uint8_t(tag & 0xFF)); }

void BitBtn2Click(DemoState& d) { d.demoRunning = false; }
