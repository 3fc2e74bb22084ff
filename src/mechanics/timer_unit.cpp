// STUB: to be replaced.
#include "mechanics/timer_unit.h"

#include <cmath>

std::uint64_t ReadTSC(TimeBase& t) { return t.clock->ReadTSC(); }
void CalibrateClock(TimeBase&) {}
std::uint32_t TicksToMicrosecs(const TimeBase& t, std::int64_t ticks) {
  return std::uint32_t(std::int64_t(std::nearbyint(double(ticks) / t.cpuMHz)));
}
