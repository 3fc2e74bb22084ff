#include "mechanics/timer_unit.h"

#include <chrono>
#include <cmath>

namespace {

class SteadyNanosecondClock final : public IClock {
public:
  std::uint64_t ReadTSC() override {
    return std::uint64_t(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
  }
  std::uint32_t GetTickCount() override {
    return std::uint32_t(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
  }
};

constexpr std::uint32_t kCalibrationMs = 500;

}  // namespace

IClock& SteadyCounter() {
  static SteadyNanosecondClock clock;
  return clock;
}

std::uint64_t ReadTSC(TimeBase& t) { return t.clock->ReadTSC(); }

void CalibrateClock(TimeBase& t) {
  IClock& clock = *t.clock;
  // Start on the edge of a millisecond tick.
  const std::uint32_t first = clock.GetTickCount();
  while (clock.GetTickCount() == first) {}
  const std::uint64_t t0 = clock.ReadTSC();
  const std::uint32_t c = clock.GetTickCount();
  std::uint64_t t1;
  std::uint32_t elapsedMs;
  do {
    t1 = clock.ReadTSC();
    elapsedMs = clock.GetTickCount() - c;  // unsigned: right across the wrap of the tick count
  } while (elapsedMs < kCalibrationMs);

  const double rate = double(std::int64_t(t1 - t0)) / (double(elapsedMs) * 1000.0);
  const double whole = std::trunc(rate);
  if (whole >= 1.0 && whole <= 65535.0) {
    t.cpuMHz = std::uint16_t(whole);
    return;
  }
  // Standing still, running backward, too slow to count microseconds or too fast for 16 bits:
  // pace by the steady clock instead, whose rate is known exactly.
  t.clock = &SteadyCounter();
  t.cpuMHz = kSteadyCounterMHz;
}

std::uint32_t TicksToMicrosecs(const TimeBase& t, std::int64_t ticks) {
  const double mhz = t.cpuMHz ? double(t.cpuMHz) : 1.0;
  // nearbyint rounds ties to even in the default rounding mode; fmod keeps the low 32 bits
  // without an out-of-range conversion.
  double us = std::fmod(std::nearbyint(double(ticks) / mhz), 4294967296.0);
  if (us < 0) us += 4294967296.0;
  return std::uint32_t(us);
}
