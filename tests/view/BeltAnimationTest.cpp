#include "view/BeltAnimation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "mechanics/Carriage.h"
#include "support/WindowFixture.h"
#include "view/Scene.h"

namespace {

// The distance n at which segment `seg` of the belt path begins (d = 0), at posX = posY = 0.
int SegmentStartAtOrigin(int seg) {
  static const int starts[18] = {0,    0,    382,  397,  807,  867,  1727, 1787, 2168,
                                 2183, 2947, 2962, 3343, 3403, 4263, 4323, 4733, 4748};
  return starts[seg];
}

TEST(BeltMarkPoint, TheTwentyTwoMarksAtTheOrigin) {
  static const TPoint expected[22] = {{650, 459}, {656, 459}, {840, 247}, {840, 241}, {878, 253}, {878, 259},
                                      {878, 653}, {878, 659}, {840, 687}, {840, 681}, {453, 508}, {447, 508},
                                      {58, 681},  {58, 687},  {20, 659},  {20, 653},  {20, 259},  {20, 253},
                                      {58, 241},  {58, 247},  {244, 459}, {250, 459}};
  for (int i = 0; i < 22; ++i) {
    SCOPED_TRACE("mark " + std::to_string(i) + " at n = " + std::to_string(beltMarks[i]));
    EXPECT_EQ(BeltMarkPoint(0, 0, beltMarks[i]), expected[i]);
  }
}

TEST(BeltMarkPoint, MarksOnTheTopCornerPulleysAtTheTopCorners) {
  // Top-right corner of the travel: the first pair has run up onto the top-right pulley.
  EXPECT_EQ(BeltMarkPoint(320, -320, beltMarks[0]), (TPoint{863, 21}));
  EXPECT_EQ(BeltMarkPoint(320, -320, beltMarks[1]), (TPoint{869, 23}));
  // Top-left corner: the last pair lies on the top-left pulley, whose radius is 20.
  EXPECT_EQ(BeltMarkPoint(-320, -320, beltMarks[20]), (TPoint{31, 22}));
  EXPECT_EQ(BeltMarkPoint(-320, -320, beltMarks[21]), (TPoint{37, 20}));
}

TEST(BeltMarkPoint, ArcPointsAtBothEndsAndTheMiddle) {
  static const struct {
    int seg, d;
    TPoint p;
  } cases[] = {
      // Small arcs round the gantry pulleys, d = 0, 7, 15 (both ends included).
      {2, 0, {832, 458}},
      {2, 7, {837, 456}},
      {2, 15, {840, 450}},
      {8, 0, {840, 519}},
      {8, 7, {838, 512}},
      {8, 15, {832, 509}},
      {10, 0, {68, 509}},
      {10, 7, {61, 512}},
      {10, 15, {58, 519}},
      {16, 0, {59, 450}},
      {16, 7, {61, 456}},
      {16, 15, {68, 459}},
      // Half turns round the corner pulleys, d = 0, 30, 59.
      {4, 0, {841, 40}},
      {4, 30, {860, 21}},
      {4, 59, {879, 39}},
      {6, 0, {879, 900}},
      {6, 30, {860, 919}},
      {6, 59, {841, 901}},
      {12, 0, {59, 900}},
      {12, 30, {40, 919}},
      {12, 59, {21, 901}},
      {14, 0, {20, 40}},
      {14, 30, {40, 20}},
      {14, 59, {60, 39}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("segment " + std::to_string(c.seg) + ", d = " + std::to_string(c.d));
    EXPECT_EQ(BeltMarkPoint(0, 0, std::uint16_t(SegmentStartAtOrigin(c.seg) + c.d)), c.p);
  }
}

TEST(BeltMarkPoint, TheLoopIsUnbrokenAndClosesAfter5130Units) {
  static const struct {
    std::int16_t x, y;
  } positions[] = {{0, 0}, {-320, -320}, {320, -320}, {-320, 320}, {320, 320}, {17, -203}};
  for (const auto& pos : positions) {
    SCOPED_TRACE("at (" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + ")");
    const TPoint penPoint{pos.x + 450, pos.y + 459};
    EXPECT_EQ(BeltMarkPoint(pos.x, pos.y, 0), penPoint);
    EXPECT_EQ(BeltMarkPoint(pos.x, pos.y, 5130), penPoint);
    // One unit along the belt never moves a mark by more than two pixels on either axis.
    TPoint prev = penPoint;
    for (int n = 1; n <= 5130; ++n) {
      const TPoint p = BeltMarkPoint(pos.x, pos.y, std::uint16_t(n));
      ASSERT_LE(std::abs(p.x - prev.x), 2) << "n = " << n;
      ASSERT_LE(std::abs(p.y - prev.y), 2) << "n = " << n;
      prev = p;
    }
  }
  // At the top-left corner segments 1 to 16 add up to 5068; segment 17 starts at the upper-left
  // gantry pulley and reaches the pen point 62 units later.
  EXPECT_EQ(BeltMarkPoint(-320, -320, 5068), (TPoint{68, 139}));  // last point of segment 16
  EXPECT_EQ(BeltMarkPoint(-320, -320, 5069), (TPoint{69, 139}));
  EXPECT_EQ(BeltMarkPoint(-320, -320, 5129), (TPoint{129, 139}));
}

TEST(SpokeOffset, CornerAndGantrySamples) {
  static const struct {
    int m;
    SpokeOffset o;
  } corner[] = {{0, {0, 16}},   {1, {1, 16}},  {5, {4, 15}},  {10, {8, 14}},
                {15, {11, 11}}, {20, {14, 8}}, {25, {15, 4}}, {29, {16, 1}}};
  for (const auto& c : corner) {
    SCOPED_TRACE("corner m = " + std::to_string(c.m));
    EXPECT_EQ(CornerSpokeOffset(c.m), c.o);
  }
  static const struct {
    int m;
    SpokeOffset o;
  } gantry[] = {{0, {0, 7}}, {15, {7, 0}}, {30, {0, -7}}, {45, {-7, 0}}, {59, {-1, 7}}};
  for (const auto& c : gantry) {
    SCOPED_TRACE("gantry m = " + std::to_string(c.m));
    EXPECT_EQ(GantrySpokeOffset(c.m), c.o);
  }
}

class SpokeDrawingTest : public WindowFixture {
protected:
  TColor Frame(int x, int y) { return M().scene.frameMap->GetPixel(x, y); }
};

constexpr TColor kOrange = 0x00C0FF;

TEST_F(SpokeDrawingTest, CrossesUprightAtStartUpAndTurnedAfterOneStepRight) {
  // At the origin every cross is upright: on the top-left pulley the vertical spoke covers
  // columns 39 and 40, the horizontal one rows 39 and 40; the hubs are black.
  for (const PulleyCentre& p : cornerPulleys) {
    SCOPED_TRACE("pulley at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    EXPECT_EQ(Frame(p.x - 1, p.y - 14), kOrange);
    EXPECT_EQ(Frame(p.x, p.y - 14), kOrange);
    EXPECT_NE(Frame(p.x + 1, p.y - 14), kOrange);
    EXPECT_EQ(Frame(p.x - 14, p.y - 1), kOrange);
    EXPECT_EQ(Frame(p.x + 14, p.y), kOrange);
    EXPECT_EQ(Frame(p.x, p.y), clBlack);
  }
  // Gantry spokes point straight up from the pulley centres, e.g. (68, 450) to (68, 443).
  EXPECT_EQ(Frame(68, 444), clFuchsia);
  EXPECT_EQ(Frame(67, 444), clFuchsia);
  EXPECT_NE(Frame(66, 444), clFuchsia);

  MoveStep(M(), 0);
  // m = 1 on every corner: the vertical spoke now runs from (px + 1, py - 16) to (px - 1, py + 16),
  // so near its top it covers columns px and px + 1.
  for (const PulleyCentre& p : cornerPulleys) {
    SCOPED_TRACE("pulley at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    EXPECT_EQ(Frame(p.x + 1, p.y - 15), kOrange);
    EXPECT_NE(Frame(p.x - 1, p.y - 15), kOrange);
  }
  // m = 59 on the gantry: (s, c) = (-1, 7), the spoke leans left.
  EXPECT_EQ(Frame(66, 444), clFuchsia);
  EXPECT_NE(Frame(68, 444), clFuchsia);
}

// The marks are drawn last: where one overlaps a corner spoke, as at (-320, -106), the mark shows.
TEST_F(SpokeDrawingTest, EveryMarkIsAFuchsiaSquareOnTheFrame) {
  static const struct { std::int16_t x, y; } positions[] = {{0, 0}, {-320, -106}};
  for (const auto& at : positions) {
    C().posX = at.x;
    C().posY = at.y;
    ComposeFrame(M().scene, C());
    for (std::uint16_t n : beltMarks) {
      const TPoint p = BeltMarkPoint(at.x, at.y, n);
      SCOPED_TRACE("mark at n = " + std::to_string(n) + " for position (" + std::to_string(at.x) + ", " +
                   std::to_string(at.y) + ")");
      for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx) EXPECT_EQ(Frame(p.x + dx, p.y + dy), clFuchsia);
    }
  }
}

}  // namespace
