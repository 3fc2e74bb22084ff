#include "platform/StrokeFont.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<strokefont::Segment> SegmentsOf(char ch, int height) {
  std::vector<strokefont::Segment> out;
  const int n = strokefont::ForEachSegment(
      ch, height,
      [](void* ctx, const strokefont::Segment& s) {
        static_cast<std::vector<strokefont::Segment>*>(ctx)->push_back(s);
      },
      &out);
  EXPECT_EQ(n, int(out.size()));
  return out;
}

// At height 33 one Hershey unit is one pixel (the font spans 32 units from top to bottom).
TEST(StrokeFontTest, LetterIAtUnitScaleIsOneVerticalStroke) {
  const auto segs = SegmentsOf('I', 33);
  ASSERT_EQ(segs.size(), 1u);
  // "NVRFR[": bounds -4..4, one stroke from (0, -12) to (0, 9), the cell top at -16.
  EXPECT_EQ(segs[0].x1, 4);
  EXPECT_EQ(segs[0].y1, 4);
  EXPECT_EQ(segs[0].x2, 4);
  EXPECT_EQ(segs[0].y2, 25);
  EXPECT_EQ(strokefont::Advance('I', 33), 8);
}

TEST(StrokeFontTest, AdvancesRoundHalvesToEven) {
  static const struct {
    char ch;
    int height;
    int advance;
  } cases[] = {
      {' ', 30, 14},  // 16 units x 29/32 = 14.5
      {' ', 40, 20},  // 16 units x 39/32 = 19.5
      {'m', 40, 37},  // 30 units x 39/32 = 36.56
      {'i', 30, 7},   // 8 units x 29/32 = 7.25
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.ch << "' at " << c.height);
    EXPECT_EQ(strokefont::Advance(c.ch, c.height), c.advance);
  }
}

// '\' and '_' run right up to their right bound: the advance widens by the pixel they need.
TEST(StrokeFontTest, StrokeOnTheRightBoundWidensTheCell) {
  EXPECT_EQ(strokefont::Advance('\\', 33), 15);
  EXPECT_EQ(strokefont::Advance('_', 33), 17);
}

TEST(StrokeFontTest, CharactersOutsideTheFontAreSpaces) {
  for (const char ch : {'\0', '\n', '\x7f', '\xe9'}) {
    SCOPED_TRACE(int(static_cast<unsigned char>(ch)));
    EXPECT_EQ(strokefont::Advance(ch, 40), strokefont::Advance(' ', 40));
    EXPECT_TRUE(SegmentsOf(ch, 40).empty());
  }
  EXPECT_TRUE(SegmentsOf(' ', 40).empty());
  EXPECT_EQ(strokefont::Advance('A', 0), 0);
  EXPECT_TRUE(SegmentsOf('A', 0).empty());
}

// Every stroke of every character lies in its cell, columns 0..Advance-1 and rows 0..height-1,
// at every height the glyph bitmap can hold.
TEST(StrokeFontTest, EveryStrokeStaysInsideTheCell) {
  for (int h = 1; h <= 59; ++h) {
    for (int code = 32; code <= 126; ++code) {
      const char ch = char(code);
      const int w = strokefont::Advance(ch, h);
      for (const auto& s : SegmentsOf(ch, h)) {
        for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
          if (x < 0 || x >= w || y < 0 || y >= h)
            ADD_FAILURE() << "'" << ch << "' at " << h << ": (" << x << ", " << y << ") outside " << w << " x " << h;
        }
      }
    }
  }
}

// The glyph bitmap is 60 x 60 and the trace needs a black column right of the cell and a black
// row below it: at the heights the text is written in, no cell reaches column or row 59.
TEST(StrokeFontTest, CellsAtTheTextHeightsLeaveTheLastColumnAndRowFree) {
  for (const int h : {30, 40}) {
    for (int code = 32; code <= 126; ++code) {
      SCOPED_TRACE(testing::Message() << "'" << char(code) << "' at " << h);
      EXPECT_LE(strokefont::Advance(char(code), h), 59);
      EXPECT_GT(strokefont::Advance(char(code), h), 0);
    }
  }
}

// Every printable character has strokes, and consecutive segments of one stroke join up.
TEST(StrokeFontTest, EveryPrintableCharacterHasStrokes) {
  for (int code = 33; code <= 126; ++code) {
    SCOPED_TRACE(char(code));
    EXPECT_FALSE(SegmentsOf(char(code), 40).empty());
  }
  const auto o = SegmentsOf('O', 40);  // one closed stroke
  ASSERT_GT(o.size(), 3u);
  for (std::size_t i = 1; i < o.size(); ++i) {
    EXPECT_EQ(o[i].x1, o[i - 1].x2);
    EXPECT_EQ(o[i].y1, o[i - 1].y2);
  }
  EXPECT_EQ(o.front().x1, o.back().x2);
  EXPECT_EQ(o.front().y1, o.back().y2);
}

}  // namespace
