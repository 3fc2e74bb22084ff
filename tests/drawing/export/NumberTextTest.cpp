/*
 * Checks how a double is rounded and trimmed into text, and how many decimals a step size calls
 * for.
 */
#include "drawing/export/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, FixedPointWithoutTrailingZerosOrMinusZero) {
  // Halves go away from zero (-7.25, exact in binary, gives -7.3), and 1e20 is beyond any 64-bit
  // integer.
  static const struct {
    double v;
    int decimals;
    const char* text;
  } cases[] = {
      {0, 3, "0"},
      {12.5, 3, "12.5"},
      {-12.5, 3, "-12.5"},
      {0.1 + 0.2, 3, "0.3"},
      {1.0005, 3, "1.001"},
      {2.00049, 3, "2"},
      {-0.0004, 3, "0"},
      {-0.0006, 3, "-0.001"},
      {123456.789, 0, "123457"},
      {0.000012345, 7, "0.0000123"},
      {1e20, 3, "100000000000000000000"},
      {-7.25, 1, "-7.3"},
      {297, 2, "297"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberText(c.v, c.decimals), c.text);
  }
}

// Enough decimals that a value is written within a quarter step of where it was.
TEST(NumberText, DecimalsKeepAQuarterStep) {
  // Rounding errs by up to half the last decimal: a step of 0.002 allows 0.0005, just met by 3
  // decimals; 0.0015 allows 0.000375 and takes 4.
  static const struct {
    double step;
    int least, decimals;
  } cases[] = {
      {0.35, 3, 3}, {0.002, 3, 3}, {0.0015, 3, 4}, {14, 0, 0}, {2, 0, 0}, {1.9, 0, 1}, {0, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_EQ(DecimalsFor(c.step, c.least), c.decimals);
  }
}

}  // namespace
