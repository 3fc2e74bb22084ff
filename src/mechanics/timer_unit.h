#pragma once
// The time base: the processor's counter, converted to microseconds at a rate measured once at
// start-up against the millisecond tick count.
#include <cstdint>

#include "platform/Clock.h"

struct TimeBase {
  std::uint16_t cpuMHz = 2400;  // counter ticks per microsecond, 1..65535
  IClock* clock = &SystemClock();
};

std::uint64_t ReadTSC(TimeBase& t);
// At least 500 ms of busy measurement. A rate that comes out below 1 or above 65535 ticks per
// microsecond is replaced by a safe one (see the implementation).
void CalibrateClock(TimeBase& t);
// ticks / cpuMHz rounded to nearest with ties to even; the low 32 bits of the result.
std::uint32_t TicksToMicrosecs(const TimeBase& t, std::int64_t ticks);
