#include "demos/GlyphTrace.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "demos/demo_unit.h"
#include "mechanics/Carriage.h"
#include "mechanics/Pacing.h"
#include "platform/StrokeFont.h"
#include "support/DemoStepsFixture.h"
#include "support/Mouse.h"

namespace {

// A glyph picture drawn by hand: black ground, a white cell of w x h at the top left, and the red
// pixels listed.
void DrawCell(TBitmap& map, int w, int h, std::initializer_list<std::pair<int, int>> red = {}) {
  for (int y = 0; y < map.Height(); ++y)
    for (int x = 0; x < map.Width(); ++x) map.SetPixel(x, y, (x < w && y < h) ? clWhite : clBlack);
  for (const auto& [x, y] : red) map.SetPixel(x, y, clRed);
}

int CountRed(const TBitmap& map) {
  int n = 0;
  for (int y = 0; y < map.Height(); ++y)
    for (int x = 0; x < map.Width(); ++x) n += map.GetPixel(x, y) == clRed;
  return n;
}

// The row scan of an h-high cell reads each row up to the cell's right edge and ends at column 0
// of row h, also for cells that fill the whole bitmap, where the edge is the bitmap's own.
TEST(FindStartTest, ScanOfAnEmptyCellEndsAtColumnZeroOfTheRowBelow) {
  static const struct { int w, h; } cases[] = {{1, 1}, {14, 30}, {37, 40}, {59, 59}, {60, 60}, {60, 12}, {0, 0}};
  TBitmap map(60, 60);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    DrawCell(map, c.w, c.h);
    GlyphPoint scan{0, 0};
    EXPECT_FALSE(FindStart(map, scan));
    EXPECT_EQ(scan.col, 0);
    EXPECT_EQ(scan.row, c.w == 0 ? 1 : c.h);
  }
}

// Every red pixel is found once, in row order, even with the cell covering the whole bitmap; a
// pixel of another colour counts as background.
TEST(FindStartTest, FindsEachRedPixelOnceInRowOrder) {
  TBitmap map(60, 60);
  DrawCell(map, 60, 60, {{59, 0}, {0, 1}, {58, 1}, {59, 59}});
  map.SetPixel(57, 1, clBlue);
  std::vector<std::pair<int, int>> found;
  GlyphPoint scan{0, 0};
  while (FindStart(map, scan)) found.emplace_back(scan.col, scan.row);
  EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{59, 0}, {0, 1}, {58, 1}, {59, 59}}));
  EXPECT_EQ(CountRed(map), 0);
  EXPECT_EQ(map.GetPixel(57, 1), clBlue);
}

TEST(FollowPixelTest, TakesTheFirstRedNeighbourInSearchOrder) {
  static const struct {
    const char* name;
    std::initializer_list<std::pair<int, int>> red;  // around (5, 5)
    int col, row;
    std::uint8_t code;
  } cases[] = {
      {"below wins over right", {{6, 5}, {5, 6}}, 5, 6, 6},
      {"right wins over below right", {{6, 6}, {6, 5}}, 6, 5, 0},
      {"below right before below left", {{4, 6}, {6, 6}}, 6, 6, 7},
      {"below left before left", {{4, 5}, {4, 6}}, 4, 6, 5},
      {"left before above left", {{4, 4}, {4, 5}}, 4, 5, 4},
      {"above left before above", {{5, 4}, {4, 4}}, 4, 4, 3},
      {"above right comes last", {{6, 4}, {5, 4}}, 5, 4, 2},
      {"only above right", {{6, 4}}, 6, 4, 1},
  };
  TBitmap map(60, 60);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawCell(map, 20, 20, c.red);
    GlyphPoint follow{5, 5};
    std::uint8_t code = 255;
    ASSERT_TRUE(FollowPixel(map, follow, code));
    EXPECT_EQ(follow.col, c.col);
    EXPECT_EQ(follow.row, c.row);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(map.GetPixel(c.col, c.row), clWhite);
  }
}

// At the corners of the bitmap the neighbours outside are never red and nothing is written there.
TEST(FollowPixelTest, NeighboursOutsideTheBitmapAreNeverRed) {
  TBitmap map(60, 60);
  for (const auto& [col, row] : {std::pair{0, 0}, {59, 0}, {0, 59}, {59, 59}}) {
    SCOPED_TRACE(testing::Message() << "(" << col << ", " << row << ")");
    DrawCell(map, 60, 60);
    GlyphPoint follow{std::int8_t(col), std::int8_t(row)};
    std::uint8_t code = 255;
    EXPECT_FALSE(FollowPixel(map, follow, code));
    EXPECT_EQ(follow.col, col);
    EXPECT_EQ(follow.row, row);
    EXPECT_EQ(code, 255);
  }
}

struct Step {
  std::uint8_t code;
  bool pen;
  bool operator==(const Step&) const = default;
};

class GlyphTraceTest : public DemoStepsFixture<Step> {
protected:
  Step Record(std::uint8_t d) override {
    Carriage next = C();
    if (!Advance(next, d)) ++stepsOutside;
    return {d, C().penDown};
  }
  TBitmap& Glyph() { return *M().demo.glyphMap; }
  void PlaceAt(std::int16_t x, std::int16_t y) {
    C().posX = x;
    C().posY = y;
    steps.clear();
  }
  int PenDownRuns() const {
    int runs = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) runs += steps[i].pen && (i == 0 || !steps[i - 1].pen);
    return runs;
  }
  int stepsOutside = 0;
};

// The T of five pixels: one chain across and down (below wins over right at the fork), then the
// branch left behind on the right as a dot of its own.
TEST_F(GlyphTraceTest, TracesTheTShapeChainByChain) {
  DrawCell(Glyph(), 5, 5, {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 3}});
  PlaceAt(10, 20);
  const TColor dotBefore = M().scene.baseMap->GetPixel(10 + 4 + 450, 20 + 1 + 460);

  TraceGlyph(M(), M().demo, 10, 20);

  EXPECT_EQ(steps, (std::vector<Step>{{7, false},  // pen up to (11, 21)
                                      {0, true},
                                      {6, true},
                                      {6, true},
                                      {2, false},  // pen up from (12, 23) to (13, 21)
                                      {1, false}}));
  EXPECT_EQ(C().posX, 13);
  EXPECT_EQ(C().posY, 21);
  EXPECT_FALSE(C().penDown);
  // The dot at (3, 1), whose right half no other pixel's dot covers.
  EXPECT_NE(dotBefore, clBlue);
  EXPECT_EQ(M().scene.baseMap->GetPixel(10 + 4 + 450, 20 + 1 + 460), clBlue);
  EXPECT_EQ(CountRed(Glyph()), 0);
}

// Rendered characters of the text: the cell is white (its strokes red) over the character's
// advance and the line's height, black elsewhere, so the last column and row stay black.
TEST_F(GlyphTraceTest, EveryCharacterOfTheTextStaysInsideItsCell) {
  for (const Tdemotext& line : demotexts) {
    Glyph().Canvas.Font.Height = line.height;
    for (const char ch : line.text) {
      SCOPED_TRACE(testing::Message() << "'" << ch << "' at " << int(line.height));
      const int w = strokefont::Advance(ch, line.height), h = line.height;
      ASSERT_EQ(Glyph().Canvas.TextWidth(std::string_view(&ch, 1)), w);
      ASSERT_LE(w, 59);
      RenderGlyph(Glyph(), ch);
      int wrong = 0, red = 0;
      for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
          const TColor c = Glyph().GetPixel(x, y);
          const bool inCell = x < w && y < h;
          wrong += inCell ? (c != clWhite && c != clRed) : c != clBlack;
          red += c == clRed;
        }
      EXPECT_EQ(wrong, 0);
      EXPECT_EQ(red > 0, ch != ' ');
      GlyphPoint scan{0, 0};
      while (FindStart(Glyph(), scan)) {}
      EXPECT_EQ(scan.col, 0);
      EXPECT_EQ(scan.row, h);
    }
  }
}

// A character of one chain is written with one pen-down that covers all of its pixels.
TEST_F(GlyphTraceTest, OneChainCharacterIsWrittenWithOnePenDown) {
  Glyph().Canvas.Font.Height = 40;
  for (const char ch : {'l', 'L', '/', '-'}) {
    SCOPED_TRACE(ch);
    RenderGlyph(Glyph(), ch);
    const int pixels = CountRed(Glyph());
    PlaceAt(0, 0);
    TraceGlyph(M(), M().demo, 0, 0);
    EXPECT_EQ(PenDownRuns(), 1);
    int down = 0;
    for (const Step& s : steps) down += s.pen;
    EXPECT_EQ(down, pixels - 1);
    EXPECT_FALSE(C().penDown);
  }
}

// Line 5 is one space: a pen-up move to (0, 300) and nothing traced.
TEST_F(GlyphTraceTest, SpaceIsAMoveWithNothingTraced) {
  M().demo.demoRunning = true;
  PlaceAt(0, 0);
  WriteLine(M(), M().demo, 5);
  EXPECT_EQ(steps.size(), 300u);
  EXPECT_EQ(PenDownRuns(), 0);
  EXPECT_EQ(C().posX, 0);
  EXPECT_EQ(C().posY, 300);
  EXPECT_FALSE(C().penDown);
  EXPECT_EQ(CountRed(Glyph()), 0);
}

// The whole of demo 3: every step stays within the carriage limits, and it ends at line 5's
// space with the pen raised.
TEST_F(GlyphTraceTest, DemoThreeWritesEveryLineInsideTheLimits) {
  form->demoBtn1Click(form->demoBtn3);
  EXPECT_GT(steps.size(), 1000u);
  EXPECT_EQ(stepsOutside, 0);
  EXPECT_GT(PenDownRuns(), 50);
  EXPECT_EQ(C().posX, 0);
  EXPECT_EQ(C().posY, 300);
  EXPECT_FALSE(C().penDown);
}

// Stop while the second character of line 1 is traced, or at the start of the pen-up move to it:
// that character is completed (the steps of a run without stop up to its end, no red pixel left,
// and its picture still the one on the map), then the line and demo 3 end.
TEST_F(GlyphTraceTest, StopDuringACharacterCompletesItAndEndsTheDemo) {
  const int secondCellX = -150 + strokefont::Advance('Q', 40);
  const int thirdCellX = secondCellX + strokefont::Advance('u', 40);
  // A run without stop, every step's start recorded.
  PlaceAt(0, 0);
  std::vector<std::pair<int, int>> from;
  atStep = [&](std::size_t) { from.emplace_back(C().posX, C().posY); };
  form->demoBtn1Click(form->demoBtn3);
  const std::vector<Step> unstopped = steps;
  // The number of the first step of the move to the character of line 1 whose cell begins at
  // cellX: the first of the pen-up steps before its first pen-down step, which move the pen from
  // the end of the character before to the cell's top left corner and on to the first stroke.
  auto moveTo = [&](int cellX) -> std::size_t {
    std::size_t n = 1;
    while (n <= unstopped.size() && !(unstopped[n - 1].pen && from[n - 1].first >= cellX && from[n - 1].second < -260))
      ++n;
    if (n > unstopped.size()) return 0;
    while (n > 1 && !unstopped[n - 2].pen) --n;
    return n;
  };
  const std::size_t moveStart = moveTo(secondCellX), nextMove = moveTo(thirdCellX);
  ASSERT_GT(moveStart, 1u);
  ASSERT_GT(nextMove, moveStart);
  std::size_t firstStroke = moveStart;
  while (!unstopped[firstStroke - 1].pen) ++firstStroke;
  // The second character ends where the move to the third begins.
  const std::vector<Step> upToTheSecondsEnd(unstopped.begin(), unstopped.begin() + long(nextMove - 1));
  const std::pair<int, int> secondsEnd = from[nextMove - 1];

  // The stop comes in the wait of the step numbered.
  const struct {
    const char* what;
    std::size_t step;
  } cases[] = {{"during a stroke", firstStroke}, {"at the start of the move to it", moveStart}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceAt(0, 0);
    M().demo.demoRunning = false;
    bool posted = false;
    atStep = [&](std::size_t n) {
      if (n != c.step) return;
      posted = true;
      PostClick(form->BitBtn2);
    };

    form->demoBtn1Click(form->demoBtn3);

    ASSERT_TRUE(posted);
    EXPECT_FALSE(M().demo.demoRunning);
    EXPECT_FALSE(C().penDown);
    // Every step of the unstopped run up to the end of the second character, and no other.
    EXPECT_EQ(steps, upToTheSecondsEnd);
    EXPECT_EQ(C().posX, secondsEnd.first);
    EXPECT_EQ(C().posY, secondsEnd.second);
    EXPECT_EQ(CountRed(Glyph()), 0);
    // The map still holds the cell of 'u', and the carriage stands on one of its pixels.
    const int w = strokefont::Advance('u', 40);
    EXPECT_EQ(Glyph().GetPixel(w - 1, 39), clWhite);
    EXPECT_EQ(Glyph().GetPixel(w, 0), clBlack);
    const int col = C().posX - secondCellX, row = C().posY + 300;
    if (col < 0 || col >= w || row < 0 || row >= 40) {
      ADD_FAILURE() << "not in the cell: " << col << ", " << row;
      continue;
    }
    EXPECT_EQ(Glyph().GetPixel(col, row), clWhite);
    RenderGlyph(Glyph(), 'u');
    EXPECT_EQ(Glyph().GetPixel(col, row), clRed);
  }
}

// Demo 3 clicked while the first character of line 1 is traced: the inner run writes all five
// lines, and the outer line goes on at the height the inner run set last, line 5's 30 pixels,
// with the next character's cell where line 1 puts it.
TEST_F(GlyphTraceTest, NestedDemoThreeLeavesTheOuterLineAtItsLastHeight) {
  const int secondCellX = -150 + strokefont::Advance('Q', 40);
  bool clicked = false, innerRan = false, resumed = false;
  int cellRows = 0;
  std::int16_t resumedX = 0, resumedY = 0;
  atStep = [&](std::size_t) {
    const int depth = M().pacing.movementDepth;
    if (!clicked && steps.back().pen) {
      clicked = true;
      PostClick(form->demoBtn3);
    }
    innerRan = innerRan || depth == 2;
    if (innerRan && depth == 1 && steps.back().pen && !resumed) {
      // The outer run's first pen-down step after the inner one: its cell, measured on the map.
      resumed = true;
      resumedX = C().posX;
      resumedY = C().posY;
      while (cellRows < 60 && Glyph().GetPixel(0, cellRows) != clBlack) ++cellRows;
    }
  };

  form->demoBtn1Click(form->demoBtn3);

  ASSERT_TRUE(resumed);
  EXPECT_EQ(cellRows, 30);
  EXPECT_GE(resumedX, secondCellX);
  EXPECT_LT(resumedX, secondCellX + strokefont::Advance('u', 30));
  EXPECT_GE(resumedY, -300);
  EXPECT_LT(resumedY, -300 + 30);
  EXPECT_EQ(C().posX, 0);
  EXPECT_EQ(C().posY, 300);
}

}  // namespace
