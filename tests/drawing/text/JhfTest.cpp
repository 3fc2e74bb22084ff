#include "hershey/Jhf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Strokes = std::vector<std::vector<HersheyPoint>>;

// "MWRFRT RRYQZR[SZRY" is the exclamation mark: bounds -5..5, a stem, a pen lift, a dot.
constexpr const char* kExclamation = "12345  9MWRFRT RRYQZR[SZRY";

TEST(Jhf, RecordGivesBoundsAndStrokesSplitAtPenLifts) {
  const HersheyFont f = ParseJhf(std::string("12345  1JZ\n") + kExclamation + "\n");
  ASSERT_EQ(f.glyphs.size(), 2u);
  EXPECT_EQ(f.glyphs[0].left, -8);
  EXPECT_EQ(f.glyphs[0].right, 8);
  EXPECT_TRUE(f.glyphs[0].strokes.empty());
  const HersheyGlyph& g = f.glyphs[1];
  EXPECT_EQ(g.left, -5);
  EXPECT_EQ(g.right, 5);
  EXPECT_EQ(g.strokes, (Strokes{{{0, -12}, {0, 2}}, {{0, 7}, {-1, 8}, {0, 9}, {1, 8}, {0, 7}}}));
  EXPECT_EQ(f.Find(U'!'), &f.glyphs[1]);
  EXPECT_EQ(f.Find(U'"'), nullptr);
  EXPECT_EQ(f.Find(U'\n'), nullptr);
}

TEST(Jhf, RecordsMayWrapOverLines) {
  const HersheyFont one = ParseJhf(kExclamation);
  const HersheyFont wrapped = ParseJhf("12345  9MWRFR\nT RRYQZ\r\nR[SZRY\n");
  ASSERT_EQ(wrapped.glyphs.size(), 1u);
  EXPECT_EQ(wrapped.glyphs[0].strokes, one.glyphs[0].strokes);
}

TEST(Jhf, AMalformedRecordEndsTheFontKeepingWhatCameBefore) {
  static const struct {
    const char* text;
    std::size_t glyphs;
    const char* why;
  } cases[] = {
      {"", 0, "empty"},
      {"12345  1JZ\n12345 x9MWRF", 1, "a letter in the count"},
      {"12345  1JZ\n12345  0", 1, "no bounds"},
      {"12345  1JZ\n12345  9MWRFRT RR", 1, "cut short"},
      {"1234", 0, "shorter than a header"},
      {"abcde  1JZ", 0, "a letter in the number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ParseJhf(c.text).glyphs.size(), c.glyphs);
  }
}

}  // namespace
