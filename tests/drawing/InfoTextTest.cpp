// The words about a plan: the progress of a plot as the caption shows it, with the counts and
// clock times it is made of.
#include "drawing/InfoText.h"

#include <gtest/gtest.h>

namespace {

TEST(InfoText, CountsAndClockTimes) {
  static const struct {
    std::uint64_t n;
    const char* grouped;
  } counts[] = {
      {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234, "1,234"}, {123456, "123,456"}, {1234567, "1,234,567"}};
  for (const auto& c : counts) EXPECT_EQ(GroupedCount(c.n), c.grouped) << c.n;
  static const struct {
    std::uint64_t micros;
    const char* clock;
  } times[] = {
      {0, "0:00"},
      {1, "0:01"},  // a part of a second left counts as a second
      {1'000'000, "0:01"},
      {1'000'001, "0:02"},
      {161'000'000, "2:41"},
      {3'599'000'000, "59:59"},
      {3'600'000'000, "1:00:00"},
      {3'761'500'000, "1:02:42"},
      {36'000'000'000, "10:00:00"},
  };
  for (const auto& t : times) EXPECT_EQ(ClockTime(t.micros), t.clock) << t.micros;
}

TEST(InfoText, TheProgressOfAPlot) {
  // 1000 steps, 200 of them diagonals: 1200 straight periods in all.
  static const struct {
    const char* what;
    PlanProgress p;
    int speed;
    bool stepMode, paused;
    const char* text;
  } cases[] = {
      {"not begun, medium", {1000, 200, 0, 0}, 2, false, false, "a.svg · 0 % · 0:12 left"},
      {"a third, slow", {1000, 200, 333, 100}, 1, false, false, "a.svg · 33 % · 0:24 left"},
      {"rounded down", {1000, 200, 999, 200}, 3, false, false, "a.svg · 99 % · 0:01 left"},
      {"done", {1000, 200, 1000, 200}, 3, false, false, "a.svg · 100 % · 0:00 left"},
      {"step mode", {12345, 0, 11, 0}, 2, true, false, "a.svg · 0 % · 12,334 steps left"},
      {"one step left", {10, 0, 9, 0}, 2, true, false, "a.svg · 90 % · 1 step left"},
      {"paused", {1000, 200, 500, 100}, 2, false, true, "a.svg · 50 % · 0:06 left · paused"},
      // A nested movement moved the carriage and the moves took more steps than planned.
      {"past the plan", {1000, 200, 1200, 150}, 2, false, false, "a.svg · 100 % · 0:00 left"},
      {"no steps at all", {0, 0, 0, 0}, 2, false, false, "a.svg · 100 % · 0:00 left"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ProgressText("a.svg", c.p, c.speed, c.stepMode, c.paused), c.text);
  }
}

// Diagonals left are never counted beyond the steps left.
TEST(InfoText, TheTimeLeftTakesEachDiagonalTwice) {
  EXPECT_EQ((PlanProgress{100, 40, 0, 0}.MicrosLeft(3)), 140u * 2000u);
  EXPECT_EQ((PlanProgress{100, 40, 90, 35}.MicrosLeft(1)), 15u * 30000u);
  EXPECT_EQ((PlanProgress{100, 40, 98, 0}.MicrosLeft(2)), 4u * 10000u);
}

}  // namespace
