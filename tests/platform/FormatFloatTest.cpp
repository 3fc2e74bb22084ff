#include "platform/FormatFloat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

TEST(FormatFloat, PicturesOfTheReadouts) {
  // Whatever the test program set up, format under a comma locale too.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  if (comma) {
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  }
  static const struct {
    const char* picture;
    double value;
    const char* want;
  } cases[] = {
      {"0.0##", 0, "0.0"},
      {"0.0##", 0.025, "0.025"},    // posX 1
      {"0.0##", -0.025, "-0.025"},  // posX -1
      {"0.0##", 0.05, "0.05"},      // trailing zero dropped
      {"0.0##", 0.1, "0.1"},
      {"0.0##", 8, "8.0"},  // at least one decimal
      {"0.0##", -8, "-8.0"},
      {"0.0##", 320 * 0.025, "8.0"},  // the product as the readout forms it
      {"0.0##", -7 * 0.025, "-0.175"},
      {"0.0##", 1.23456, "1.235"},  // rounded to three decimals
      {"0.0##", -0.0004, "0.0"},    // rounds to zero: no sign
      {"0.0##", -0.0, "0.0"},
      {"0.0##", 12345.5, "12345.5"},  // no thousands separator
      {"##0.###", 0, "0"},
      {"##0.###", 57, "57"},
      {"##0.###", 1234, "1234"},
      {"##0.###", 12345, "12345"},
      {"##0.###", 4294967295.0, "4294967295"},
      {"##0.###", 2.5, "2.5"},
      {"##0.###", 0.0001, "0"},  // point dropped when no decimal remains
      {"##0.###", -3.14159, "-3.142"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picture << " " << c.value);
    EXPECT_EQ(FormatFloat(c.picture, c.value), c.want);
  }
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
