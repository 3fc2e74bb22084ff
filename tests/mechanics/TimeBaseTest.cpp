#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "mechanics/timer_unit.h"
#include "support/FakeClock.h"

namespace {

TEST(TimeBaseTest, TicksToMicrosecsRoundsTiesToEvenAndKeepsTheLow32Bits) {
  static const struct {
    const char* what;
    std::int64_t ticks;
    std::uint32_t us;
  } cases[] = {
      {"10000.5 goes down to the even 10000", 24'001'200, 10000},
      {"1.5 goes up to the even 2", 3'600, 2},
      {"2.5 goes down to the even 2", 6'000, 2},
      {"just above a half goes up", 1'201, 1},
      {"just below a half goes down", 1'199, 0},
      {"no ticks", 0, 0},
      {"-1.5 rounds to -2: its low 32 bits", -3'600, 4294967294u},
      {"-0.4 rounds to zero, not to a huge value", -960, 0},
      {"2^32 + 5 microseconds keep only the 5", 2400 * ((std::int64_t(1) << 32) + 5), 5},
  };
  TimeBase t;
  ASSERT_EQ(t.cpuMHz, 2400);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TicksToMicrosecs(t, c.ticks), c.us);
  }
}

struct Calibration {
  const char* what;
  std::uint32_t ms;             // tick count at the start
  std::uint32_t msPerTickRead;  // the tick count's advance per reading
  std::uint64_t ticksPerRead;   // the counter's advance per reading
  std::uint16_t cpuMHz;         // 0: the counter is unusable
};

// Calibrates a time base against fake, set up with the case's readings.
TimeBase Calibrated(const Calibration& c, FakeClock& fake) {
  fake.ms = c.ms;
  fake.msPerTickRead = c.msPerTickRead;
  fake.advancePerRead = c.ticksPerRead;
  TimeBase t;
  t.clock = &fake;
  CalibrateClock(t);
  return t;
}

// Fake readings, in order: tick, tick (the new tick), counter t0, tick c, then counter t1 and
// tick d by turns until d - c >= 500.
TEST(TimeBaseTest, CalibrationTruncatesTheMeasuredRate) {
  static const Calibration cases[] = {
      {"1,499,999,999 ticks in 500 ms: 2999, not 3000", 0, 500, 1'499'999'999, 2999},
      {"500 readings 1 ms apart at 2400 ticks per microsecond", 7, 1, 2'400'000, 2400},
      {"tick count wraps between c and d: 1.2e9 ticks in 600 ms", 0xFFFFFFFFu - 699, 300, 600'000'000, 2000},
      {"slowest usable rate", 0, 500, 500'000, 1},
      {"fastest rate that fits", 0, 500, 65535ull * 500'000, 65535},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeClock fake;
    const TimeBase t = Calibrated(c, fake);
    EXPECT_EQ(t.cpuMHz, c.cpuMHz);
    EXPECT_EQ(t.clock, &fake);
  }
}

TEST(TimeBaseTest, AnUnusableCounterIsReplacedByTheSteadyClock) {
  static const Calibration cases[] = {
      {"counter stands still", 0, 500, 0, 0},
      {"0.8 ticks per microsecond", 0, 500, 400'000, 0},
      {"65536 ticks per microsecond would wrap to 0 in 16 bits", 0, 500, 65536ull * 500'000, 0},
      {"counter runs backward", 0, 500, std::uint64_t(-1'000'000'000ll), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeClock fake;
    const TimeBase t = Calibrated(c, fake);
    EXPECT_EQ(t.clock, &SteadyCounter());
    EXPECT_EQ(t.cpuMHz, kSteadyCounterMHz);
  }
}

TEST(TimeBaseTest, TheSteadyCounterCountsNanoseconds) {
  TimeBase t;
  t.clock = &SteadyCounter();
  t.cpuMHz = kSteadyCounterMHz;
  const std::uint64_t before = ReadTSC(t);
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  const std::uint64_t after = ReadTSC(t);
  EXPECT_GE(TicksToMicrosecs(t, std::int64_t(after - before)), 3000u);
}

}  // namespace
