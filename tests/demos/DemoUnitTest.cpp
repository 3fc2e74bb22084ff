#include "demos/demo_unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "support/DemoStepsFixture.h"
#include "support/Mouse.h"

namespace {

TEST(CurvePointTest, TargetsOfBothFigures) {
  static const struct {
    std::uint8_t demo;
    std::uint16_t i;
    std::int16_t x, y;
  } cases[] = {
      {1, 0, 0, 300},      {1, 1, 17, 299},    {1, 2, 34, 297},    {1, 3, 50, 293}, {1, 125, 150, 150},
      {1, 250, 0, 0},  // y before rounding is a tiny negative number
      {1, 375, -150, 150}, {1, 499, -17, 299}, {2, 0, 0, 0},       {2, 1, 5, 31},   {2, 2, 19, 61},
      {2, 50, 226, 50},    {2, 100, -86, 212}, {2, 144, 23, -149},  // -149.49987: the single keeps it below the half
      {2, 394, -23, -150},  // exactly -149.5 in single precision: the half goes to the even -150
      {2, 499, 5, -31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "demo " << int(c.demo) << ", point " << c.i);
    const CurveTarget t = CurvePoint(c.demo, c.i);
    EXPECT_EQ(t.x, c.x);
    EXPECT_EQ(t.y, c.y);
  }
}

TEST(CurvePointTest, FiguresStayInsideTheirBoxesAndNeverRepeatAPoint) {
  static const struct {
    std::uint8_t demo;
    int minX, maxX, minY, maxY;
  } cases[] = {{1, -297, 297, -289, 300}, {2, -249, 249, -272, 272}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "demo " << int(c.demo));
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (std::uint16_t i = 0; i < 500; ++i) {
      const CurveTarget t = CurvePoint(c.demo, i);
      if (i == 0 || t.x < minX) minX = t.x;
      if (i == 0 || t.x > maxX) maxX = t.x;
      if (i == 0 || t.y < minY) minY = t.y;
      if (i == 0 || t.y > maxY) maxY = t.y;
      if (i > 0) {
        const CurveTarget p = CurvePoint(c.demo, std::uint16_t(i - 1));
        EXPECT_FALSE(p.x == t.x && p.y == t.y) << "point " << i;
      }
    }
    EXPECT_EQ(minX, c.minX);
    EXPECT_EQ(maxX, c.maxX);
    EXPECT_EQ(minY, c.minY);
    EXPECT_EQ(maxY, c.maxY);
  }
}

// Steps of a move between two points: as many as the larger coordinate difference.
int MoveSteps(CurveTarget a, CurveTarget b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

struct Step {
  std::uint8_t code;
  std::int16_t x, y;  // before the step
  bool pen;
};

class DemoTest : public DemoStepsFixture<Step> {
protected:
  Step Record(std::uint8_t d) override { return {d, C().posX, C().posY, C().penDown}; }

  int PenDownSteps(std::size_t from = 0) const {
    return int(std::count_if(steps.begin() + std::ptrdiff_t(from), steps.end(), [](const Step& s) { return s.pen; }));
  }
};

// A stop with no demonstration running changes nothing: the demonstration clicked next runs in
// full. Demo 1 travels to its first point with the pen raised; demo 2 starts at the origin.
TEST_F(DemoTest, EachFigureRunsInFullFromTheOrigin) {
  static const struct {
    const char* name;
    int tag;
    int penUpSteps;  // the move to the first point
    int penDownSteps;
    std::int16_t endX, endY;
  } cases[] = {
      {"demo 1", 1, 300, 6797, -17, 299},
      {"demo 2", 2, 0, 14802, 5, -31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    C().posX = C().posY = 0;
    steps.clear();
    PostClick(form->BitBtn2);
    PostClick(c.tag == 1 ? form->demoBtn1 : form->demoBtn2);
    Pump();

    ASSERT_EQ(int(steps.size()), c.penUpSteps + c.penDownSteps);
    for (int k = 0; k < c.penUpSteps; ++k) {
      ASSERT_FALSE(steps[k].pen) << k;
      ASSERT_EQ(steps[k].code, 6) << k;
    }
    // The pen went down at the first point, marking its dot, and stayed down to the end.
    const CurveTarget first = CurvePoint(std::uint8_t(c.tag), 0);
    EXPECT_EQ(steps[c.penUpSteps].x, first.x);
    EXPECT_EQ(steps[c.penUpSteps].y, first.y);
    EXPECT_EQ(M().scene.baseMap->GetPixel(first.x + 450, first.y + 460), clBlue);
    EXPECT_EQ(PenDownSteps(), c.penDownSteps);
    EXPECT_EQ(C().posX, c.endX);
    EXPECT_EQ(C().posY, c.endY);
    EXPECT_FALSE(C().penDown);
    EXPECT_TRUE(M().demo.demoRunning);  // only the stop button clears it
  }
}

// Stop in the middle of the move to point 10 of demo 1: that move is completed, nothing after it.
TEST_F(DemoTest, StopCompletesTheMoveInProgressAndDrawsNothingMore) {
  std::size_t toPoint9 = 300;
  for (std::uint16_t i = 1; i <= 9; ++i) toPoint9 += MoveSteps(CurvePoint(1, i - 1), CurvePoint(1, i));
  const int move10 = MoveSteps(CurvePoint(1, 9), CurvePoint(1, 10));
  ASSERT_GE(move10, 3);
  atStep = [&](std::size_t n) {
    if (n == toPoint9 + 2) PostClick(form->BitBtn2);
  };

  form->demoBtn1Click(form->demoBtn1);

  EXPECT_EQ(steps.size(), toPoint9 + move10);
  EXPECT_EQ(C().posX, CurvePoint(1, 10).x);
  EXPECT_EQ(C().posY, CurvePoint(1, 10).y);
  EXPECT_FALSE(C().penDown);
  EXPECT_FALSE(M().demo.demoRunning);
}

// A second click on "demo 1" while demo 1 draws: the inner run draws the whole figure from where
// the carriage stands; the outer one then travels the rest of its points with the pen raised.
TEST_F(DemoTest, SecondClickDuringTheFigureDrawsItOnceMore) {
  const std::size_t clickAt = 1000;  // well inside the outer figure
  std::size_t innerStart = 0;
  atStep = [&](std::size_t n) {
    if (n == clickAt) PostClick(form->demoBtn1);
    if (n == clickAt + 1) innerStart = n - 1;
  };

  PostClick(form->demoBtn1);
  Pump();

  ASSERT_GT(innerStart, 0u);
  // Outer steps before the click were drawn, then the inner figure in full, then nothing.
  EXPECT_EQ(PenDownSteps(), int(clickAt - 300) + 6797);
  const auto lastDown = std::find_if(steps.rbegin(), steps.rend(), [](const Step& s) { return s.pen; });
  ASSERT_NE(lastDown, steps.rend());
  EXPECT_LT(lastDown.base() - steps.begin(), std::ptrdiff_t(steps.size()) - 1);
  // The inner run started by raising the pen and moving to its own first point.
  EXPECT_FALSE(steps[innerStart].pen);
  EXPECT_EQ(C().posX, -17);
  EXPECT_EQ(C().posY, 299);
  EXPECT_FALSE(C().penDown);
  EXPECT_TRUE(M().demo.demoRunning);
}

// Demo 1 clicked inside demo 2, then stop inside demo 1: each run ends after its move in progress.
TEST_F(DemoTest, StopDuringNestedRunsEndsThemAll) {
  int longest = 0;
  for (const std::uint8_t d : {1, 2})
    for (std::uint16_t i = 1; i < 500; ++i)
      longest = std::max(longest, MoveSteps(CurvePoint(d, std::uint16_t(i - 1)), CurvePoint(d, i)));
  const std::size_t innerClick = 500, stopClick = 2000;
  atStep = [&](std::size_t n) {
    if (n == innerClick) PostClick(form->demoBtn1);
    if (n == stopClick) PostClick(form->BitBtn2);
  };

  form->demoBtn1Click(form->demoBtn2);

  ASSERT_GE(steps.size(), stopClick);
  // What follows the stop: the rest of the inner move, then the rest of the outer one (from
  // wherever the inner run left the carriage, so it may be longer than any move between points).
  EXPECT_LE(steps.size() - stopClick, std::size_t(longest + 640));
  EXPECT_LT(PenDownSteps(stopClick), longest);
  EXPECT_FALSE(C().penDown);
  EXPECT_FALSE(M().demo.demoRunning);
}

}  // namespace
