#pragma once
// The steps of a straight line exactly as PlotTo issues them, with no machine: a digital
// differential analyser whose major axis advances one step per step and whose minor axis follows
// by rounding a single-precision increment. It lies below the machine, so that the planner of
// drawings counts the steps of its lines without one.
#include <cmath>
#include <cstdint>
#include <cstdlib>

// Direction codes 0..7: right, up-right, up, up-left, left, down-left, down, down-right on the
// screen; odd codes are diagonals.
struct DirectionStep {
  std::int8_t dx, dy;
};
inline constexpr DirectionStep directionSteps[8] = {{1, 0},  {1, -1}, {0, -1}, {-1, -1},
                                                    {-1, 0}, {-1, 1}, {0, 1},  {1, 1}};

// Direction code by move flags 1 (x+), 2 (x-), 4 (y+), 8 (y-); 255 where a sum cannot occur.
inline constexpr std::uint8_t flagDirections[11] = {255, 0, 4, 255, 6, 7, 5, 255, 2, 1, 3};

class LineSteps {
public:
  // The differences are taken in signed 16 bits, as PlotTo takes them.
  LineSteps(std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1) {
    const std::int16_t dx = std::int16_t(x1 - x0);
    const std::int16_t dy = std::int16_t(y1 - y0);
    // The major axis moves one step per step; a tie goes to x. The minor increment is the
    // single-precision quotient: 1/6 as a float is a little above 1/6, which decides where the
    // minor step of a 6:1 line falls.
    const int adx = std::abs(int(dx)), ady = std::abs(int(dy));
    if (ady > adx) {
      incY_ = dy > 0 ? 1.0f : -1.0f;
      incX_ = float(double(dx) / double(ady));
      n_ = std::uint16_t(ady);
    } else {
      incX_ = dx > 0 ? 1.0f : -1.0f;
      incY_ = adx == 0 ? 0.0f : float(double(dy) / double(adx));
      n_ = std::uint16_t(adx);
    }
  }

  // Steps in the line: max(|dx|, |dy|); none when the ends coincide.
  std::uint16_t Count() const { return n_; }

  // The direction code of the next step; valid Count() times.
  std::uint8_t Next() {
    ++step_;
    // The products are exact in double; nearbyint rounds half to even.
    const int x = int(std::nearbyint(double(step_) * double(incX_)));
    const int y = int(std::nearbyint(double(step_) * double(incY_)));
    std::uint8_t flags = 0;
    if (x > prevX_) flags |= 1;
    else if (x < prevX_) flags |= 2;
    if (y > prevY_) flags |= 4;
    else if (y < prevY_) flags |= 8;
    prevX_ = x;
    prevY_ = y;
    return flagDirections[flags];
  }

private:
  float incX_ = 0, incY_ = 0;
  std::uint16_t n_ = 0;
  std::uint16_t step_ = 0;
  int prevX_ = 0, prevY_ = 0;  // offsets from the start
};

// The steps of the line from (x0, y0) to (x1, y1) counted without walking it: the minor axis
// moves exactly min(|dx|, |dy|) times, and those steps are the diagonals.
struct LineStepCounts {
  std::uint32_t steps = 0;
  std::uint32_t diagonals = 0;
};
inline LineStepCounts CountLineSteps(std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1) {
  const int adx = std::abs(int(std::int16_t(x1 - x0))), ady = std::abs(int(std::int16_t(y1 - y0)));
  return {std::uint32_t(adx > ady ? adx : ady), std::uint32_t(adx < ady ? adx : ady)};
}
