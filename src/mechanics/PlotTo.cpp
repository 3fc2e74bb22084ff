#include "mechanics/PlotTo.h"

#include <cmath>
#include <cstdlib>

#include "machine/Machine.h"
#include "mechanics/Carriage.h"
#include "mechanics/Pacing.h"

void PlotTo(Machine& m, std::int16_t targetX, std::int16_t targetY) {
  std::int16_t x0, y0;
  GetPosition(m.carriage, x0, y0);  // read once: the line is issued relative to this start
  const std::int16_t dx = std::int16_t(targetX - x0);
  const std::int16_t dy = std::int16_t(targetY - y0);
  if (dx == 0 && dy == 0) return;

  // The major axis moves one step per paced step; a tie goes to x. The minor increment is the
  // single-precision quotient: 1/6 as a float is a little above 1/6, which decides where the
  // minor step of a 6:1 line falls.
  const int adx = std::abs(int(dx)), ady = std::abs(int(dy));
  float incX, incY;
  std::uint16_t n;
  if (ady > adx) {
    incY = dy > 0 ? 1.0f : -1.0f;
    incX = float(double(dx) / double(ady));
    n = std::uint16_t(ady);
  } else {
    incX = dx > 0 ? 1.0f : -1.0f;
    incY = float(double(dy) / double(adx));
    n = std::uint16_t(adx);
  }

  std::int16_t prevX = x0, prevY = y0;
  for (std::uint16_t step = 1; step <= n; ++step) {
    // The products are exact in double; nearbyint rounds half to even.
    const auto x = std::int16_t(x0 + int(std::nearbyint(double(step) * double(incX))));
    const auto y = std::int16_t(y0 + int(std::nearbyint(double(step) * double(incY))));
    std::uint8_t flags = 0;
    if (x > prevX) flags |= 1;
    else if (x < prevX) flags |= 2;
    if (y > prevY) flags |= 4;
    else if (y < prevY) flags |= 8;
    StepMotors(m, flagDirections[flags]);
    prevX = x;
    prevY = y;
  }
}
