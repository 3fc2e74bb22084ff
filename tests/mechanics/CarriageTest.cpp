#include <gtest/gtest.h>

#include "mechanics/Carriage.h"
#include "support/MachineFixture.h"

namespace {

class CarriageTest : public MachineFixture {
protected:
  void PlaceAt(std::int16_t x, std::int16_t y) {
    C().posX = x;
    C().posY = y;
  }
};

// Steps at and near the limits, made or refused.
const struct LimitCase {
  const char* what;
  std::int16_t x, y;
  std::uint8_t code;
  bool allowed;
} limitCases[] = {
    {"right edge: right refused", 320, 0, 0, false},
    {"right edge: up-right refused though y could move", 320, 0, 1, false},
    {"right edge: down-right refused though y could move", 320, 0, 7, false},
    {"right edge: up", 320, 0, 2, true},
    {"right edge: up-left", 320, 0, 3, true},
    {"right edge: left", 320, 0, 4, true},
    {"right edge: down-left", 320, 0, 5, true},
    {"right edge: down", 320, 0, 6, true},
    {"top-left corner: up-right", -320, -320, 1, false},
    {"top-left corner: up", -320, -320, 2, false},
    {"top-left corner: up-left", -320, -320, 3, false},
    {"top-left corner: left", -320, -320, 4, false},
    {"top-left corner: down-left", -320, -320, 5, false},
    {"top-left corner: right", -320, -320, 0, true},
    {"top-left corner: down", -320, -320, 6, true},
    {"top-left corner: down-right", -320, -320, 7, true},
    {"bottom edge: down", 0, 320, 6, false},
    {"bottom edge: down-left", 0, 320, 5, false},
    {"one short of the left edge: left", -319, 0, 4, true},
    {"code 8 is no direction", 0, 0, 8, false},
    {"code 255 is no direction", 0, 0, 255, false},
};

TEST_F(CarriageTest, StepsAreMadeOrRefusedAtTheLimits) {
  for (const auto& c : limitCases) {
    SCOPED_TRACE(c.what);
    PlaceAt(c.x, c.y);
    C().moving = true;
    MoveStep(M(), c.code);
    if (c.allowed) {
      EXPECT_EQ(C().posX, c.x + directionSteps[c.code].dx);
      EXPECT_EQ(C().posY, c.y + directionSteps[c.code].dy);
      EXPECT_TRUE(C().moving);
    } else {
      EXPECT_EQ(C().posX, c.x);
      EXPECT_EQ(C().posY, c.y);
      EXPECT_FALSE(C().moving);
    }
  }
}

// The carriage's own part of a step: the position and the answer, nothing else of the machine.
TEST(Advance, MovesThePositionWithinTheLimitsAndTouchesNothingElse) {
  for (const auto& c : limitCases) {
    SCOPED_TRACE(c.what);
    for (const bool flags : {false, true}) {
      Carriage carriage{.posX = c.x, .posY = c.y, .penDown = flags, .moving = flags};
      EXPECT_EQ(Advance(carriage, c.code), c.allowed);
      EXPECT_EQ(carriage.posX, c.allowed ? c.x + directionSteps[c.code].dx : c.x);
      EXPECT_EQ(carriage.posY, c.allowed ? c.y + directionSteps[c.code].dy : c.y);
      EXPECT_EQ(carriage.penDown, flags);
      EXPECT_EQ(carriage.moving, flags);
    }
  }
}

TEST_F(CarriageTest, StepsFromMinus319ReachTheEdgeThenStop) {
  PlaceAt(-319, 5);
  MoveStep(M(), 4);
  EXPECT_EQ(C().posX, -320);
  C().moving = true;
  MoveStep(M(), 4);
  EXPECT_EQ(C().posX, -320);
  EXPECT_FALSE(C().moving);
}

// Counts pixels of baseMap that differ from a snapshot.
std::vector<TPoint> ChangedPixels(const TBitmap& now, const std::vector<TColor>& before) {
  std::vector<TPoint> changed;
  for (int y = 0; y < now.Height(); ++y)
    for (int x = 0; x < now.Width(); ++x)
      if (now.scanline(y)[x] != before[std::size_t(y) * now.Width() + x]) changed.push_back({x, y});
  return changed;
}

std::vector<TColor> Snapshot(const TBitmap& b) { return {b.data(), b.data() + std::size_t(b.Width()) * b.Height()}; }

TEST_F(CarriageTest, LoweringThePenMarksFourBluePixelsAndNothingElse) {
  const TBitmap& base = *M().scene.baseMap;
  const auto before = Snapshot(base);
  SetPen(M(), true);
  const auto changed = ChangedPixels(base, before);
  const std::vector<TPoint> expected = {{450, 460}, {451, 460}, {450, 461}, {451, 461}};
  EXPECT_EQ(changed, expected);
  for (const TPoint& p : expected) EXPECT_EQ(base.GetPixel(p.x, p.y), clBlue);
}

TEST_F(CarriageTest, RaisingThePenDrawsNothing) {
  const auto before = Snapshot(*M().scene.baseMap);
  SetPen(M(), false);
  EXPECT_TRUE(ChangedPixels(*M().scene.baseMap, before).empty());
}

TEST_F(CarriageTest, PenDownMarksEveryAcceptedStepButNotARefusedOne) {
  PlaceAt(319, 320);
  SetPen(M(), true);
  MoveStep(M(), 0);  // to (320, 320): dot covers 770..771 x 780..781
  for (int x : {770, 771})
    for (int y : {780, 781}) EXPECT_EQ(M().scene.baseMap->GetPixel(x, y), clBlue);
  const auto before = Snapshot(*M().scene.baseMap);
  MoveStep(M(), 7);  // refused
  EXPECT_TRUE(ChangedPixels(*M().scene.baseMap, before).empty());
}

TEST_F(CarriageTest, GetPositionReadsTheCarriage) {
  PlaceAt(-12, 34);
  std::int16_t x = 0, y = 0;
  GetPosition(C(), x, y);
  EXPECT_EQ(x, -12);
  EXPECT_EQ(y, 34);
}

}  // namespace
