#pragma once
// The time base: the processor's counter, converted to microseconds at a rate measured once at
// start-up against the millisecond tick count.
#include <cstdint>

#include "platform/Clock.h"

struct TimeBase {
  std::uint16_t cpuMHz = 2400;  // counter ticks per microsecond, 1..65535
  IClock* clock = &SystemClock();
};

// The stand-in counter for a processor counter that cannot be used: the steady clock in
// nanoseconds, so exactly kSteadyCounterMHz ticks per microsecond.
IClock& SteadyCounter();
inline constexpr std::uint16_t kSteadyCounterMHz = 1000;

std::uint64_t ReadTSC(TimeBase& t);
// At least 500 ms of busy measurement of t.clock's counter against its millisecond tick count;
// the rate is truncated to whole ticks per microsecond. A counter that does not advance, runs
// backward, or whose rate comes out below 1 or above 65535 ticks per microsecond cannot pace
// the steps: t.clock is then replaced by SteadyCounter() and cpuMHz set to kSteadyCounterMHz.
void CalibrateClock(TimeBase& t);
// ticks / cpuMHz rounded to nearest with ties to even; the low 32 bits of the result, so a
// negative quotient gives a very large value.
std::uint32_t TicksToMicrosecs(const TimeBase& t, std::int64_t ticks);
