#include "view/Scene.h"

#include <gtest/gtest.h>

#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "mechanics/Carriage.h"
#include "support/AllocationCounter.h"
#include "support/WindowFixture.h"
#include "support/WindowlessMachine.h"
#include "view/Artwork.h"
#include "view/BeltAnimation.h"

namespace {

constexpr TColor kPoison = 0x123456;  // a colour that no artwork uses

std::vector<TColor> Snapshot(const TBitmap& b) { return {b.data(), b.data() + std::size_t(b.Width()) * b.Height()}; }

bool Same(const TBitmap& b, const std::vector<TColor>& snap) { return Snapshot(b) == snap; }

class SceneTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ShowAndPump();  // the paint box's surface takes its size when the window is shown
    ASSERT_EQ(Screen().Width(), 900);
    ASSERT_EQ(Screen().Height(), 940);
    fresh_ = std::make_unique<TBitmap>(900, 940);
  }

  Scene& S() { return M().scene; }
  TBitmap& Screen() { return form->PaintBox1->Surface(); }

  // The carriage put straight at (x, y) and the picture rebuilt, as start-up does at the origin.
  void PlaceAt(std::int16_t x, std::int16_t y) {
    C().posX = x;
    C().posY = y;
    ComposeFrame(S(), C());
    ShowFrame(S());
  }

  // A whole composition of the current position, made in a spare bitmap.
  const TBitmap& FreshComposition() {
    std::swap(S().frameMap, fresh_);
    ComposeFrame(S(), C());
    std::swap(S().frameMap, fresh_);
    return *fresh_;
  }

  static void Poison(TBitmap& b) {
    b.Canvas.Brush.Color = kPoison;
    b.Canvas.FillRect({0, 0, b.Width(), b.Height()});
  }

  std::unique_ptr<TBitmap> fresh_;
};

TEST_F(SceneTest, StartUpComposesTheOriginAndShowsIt) {
  const TBitmap& frame = *S().frameMap;
  EXPECT_TRUE(frame.SamePixels(FreshComposition()));
  EXPECT_TRUE(Screen().SamePixels(frame));
  // Gantry with its top on row 400: the upper beam starts on gantry row 30.
  EXPECT_EQ(frame.GetPixel(300, 429), clWhite);
  EXPECT_EQ(frame.GetPixel(300, 430), 0x989898);
  // Carriage at (410, 420): its clamps on row 460, its body over the beam.
  EXPECT_EQ(frame.GetPixel(410, 460), clBlack);
  EXPECT_EQ(frame.GetPixel(489, 460), clBlack);
  EXPECT_EQ(frame.GetPixel(450, 430), 0x00C0FF);
  // The gantry belt runs on row 460 from x = 68 to the clamps, and from them to x = 832.
  for (int x : {70, 300, 409, 490, 700, 830}) {
    SCOPED_TRACE("x = " + std::to_string(x));
    for (int y : {459, 460, 461}) EXPECT_EQ(frame.GetPixel(x, y), 0x404040);
  }
  // The pen hole shows the paper beneath: both centre lines.
  EXPECT_EQ(frame.GetPixel(450, 460), 0xC00000);
}

TEST_F(SceneTest, TheGantryRunsDrawWhatATransparentDrawOfTheGantryDraws) {
  ASSERT_FALSE(S().gantryRuns.empty());
  for (std::int16_t y : {-320, 0, 320}) {
    SCOPED_TRACE("posY = " + std::to_string(y));
    C().posY = y;
    Poison(*S().frameMap);
    DrawGantry(S(), C());
    const auto byRuns = Snapshot(*S().frameMap);
    const std::vector<OpaqueRun> runs = std::move(S().gantryRuns);
    S().gantryRuns.clear();
    Poison(*S().frameMap);
    DrawGantry(S(), C());  // without runs: the canvas's transparent Draw
    S().gantryRuns = runs;
    EXPECT_TRUE(Same(*S().frameMap, byRuns));
  }
}

TEST_F(SceneTest, AStepRestoresTheOldBandAndShowsTheWidenedNewOne) {
  static const struct {
    const char* what;
    std::uint8_t code;
    int restoredFirst, restoredLast;  // rows of frameMap restored from baseMap, at x = 300
    int shownFirst, shownLast;        // rows of frameMap copied to the window
  } cases[] = {
      {"up from posY = 0", 2, 400, 539, 398, 539},
      {"down from posY = 0", 6, 400, 539, 400, 541},
      {"right", 0, 400, 539, 399, 540},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceAt(0, 0);
    Poison(*S().frameMap);
    Poison(Screen());
    MoveStep(M(), c.code);
    // Column 300 of the gantry picture is see-through on its first and last rows, so a row of
    // the frame there is background exactly when it was restored.
    const TBitmap& frame = *S().frameMap;
    EXPECT_EQ(frame.GetPixel(300, c.restoredFirst - 1), kPoison);
    EXPECT_EQ(frame.GetPixel(300, c.restoredFirst), S().baseMap->GetPixel(300, c.restoredFirst));
    EXPECT_EQ(frame.GetPixel(300, c.restoredLast), S().baseMap->GetPixel(300, c.restoredLast));
    EXPECT_EQ(frame.GetPixel(300, c.restoredLast + 1), kPoison);
    EXPECT_EQ(Screen().GetPixel(300, c.shownFirst - 1), kPoison);
    EXPECT_EQ(Screen().GetPixel(300, c.shownFirst), frame.GetPixel(300, c.shownFirst));
    EXPECT_EQ(Screen().GetPixel(300, c.shownLast), frame.GetPixel(300, c.shownLast));
    EXPECT_EQ(Screen().GetPixel(300, c.shownLast + 1), kPoison);
    // The belt rectangles are restored and shown whole: (20, 20, 63, 925), (840, 20, 882, 925).
    static const struct {
      int x, y;
      bool inside;
    } beltProbes[] = {{20, 20, true},   {62, 924, true}, {19, 100, false}, {63, 100, false},  {40, 19, false},
                      {40, 925, false}, {840, 20, true}, {881, 924, true}, {839, 100, false}, {882, 100, false}};
    for (const auto& p : beltProbes) {
      SCOPED_TRACE("belt probe (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
      EXPECT_EQ(frame.GetPixel(p.x, p.y) != kPoison, p.inside);
      EXPECT_EQ(Screen().GetPixel(p.x, p.y) != kPoison, p.inside);
    }
  }
}

TEST_F(SceneTest, ARefusedStepChangesNeitherFrameNorWindow) {
  PlaceAt(320, -320);
  SetPen(M(), true);
  ComposeFrame(S(), C());
  ShowFrame(S());
  const auto frame = Snapshot(*S().frameMap);
  const auto screen = Snapshot(Screen());
  const auto base = Snapshot(*S().baseMap);
  for (std::uint8_t code : {0, 1, 2, 3, 7}) {
    SCOPED_TRACE("code " + std::to_string(code));
    MoveStep(M(), code);
    EXPECT_TRUE(Same(*S().frameMap, frame));
    EXPECT_TRUE(Same(Screen(), screen));
    EXPECT_TRUE(Same(*S().baseMap, base));
  }
}

TEST_F(SceneTest, TheNewDotShowsAtOnceThroughThePenHole) {
  SetPen(M(), true);
  for (std::uint8_t code : {0, 7, 6, 5, 4}) {
    MoveStep(M(), code);
    const int px = C().posX + 450, py = C().posY + 460;
    SCOPED_TRACE("at (" + std::to_string(C().posX) + ", " + std::to_string(C().posY) + ")");
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(Screen().GetPixel(px + dx, py + dy), clBlue);
  }
}

TEST_F(SceneTest, EraseWithThePenDownClearsTheWholeTrace) {
  const auto startBase = Snapshot(*S().baseMap);
  SetPen(M(), true);
  for (int i = 0; i < 30; ++i) MoveStep(M(), 1);
  QTest::mouseClick(form->eraseBtn, Qt::LeftButton);
  EXPECT_TRUE(Same(*S().baseMap, startBase));  // the dot under the pen is gone too
  EXPECT_TRUE(S().frameMap->SamePixels(FreshComposition()));
  EXPECT_TRUE(Screen().SamePixels(*S().frameMap));
  EXPECT_TRUE(C().penDown);
  EXPECT_EQ(C().posX, 30);
  EXPECT_EQ(C().posY, -30);

  // The next step marks its own new position and nothing else.
  MoveStep(M(), 0);
  const auto after = Snapshot(*S().baseMap);
  std::vector<TPoint> changed;
  for (int y = 0; y < 940; ++y)
    for (int x = 0; x < 900; ++x)
      if (after[std::size_t(y) * 900 + x] != startBase[std::size_t(y) * 900 + x]) changed.push_back({x, y});
  const std::vector<TPoint> dot = {{481, 430}, {482, 430}, {481, 431}, {482, 431}};
  EXPECT_EQ(changed, dot);
}

TEST_F(SceneTest, ARepaintShowsExactlyTheFrame) {
  MoveStep(M(), 3);
  Pump();
  Poison(Screen());  // what an uncovered window held before its repaint
  form->PaintBox1->Invalidate();
  Pump();
  EXPECT_TRUE(Screen().SamePixels(*S().frameMap));
}

// After every step of a long walk the patched frame equals a whole new composition of the same
// position, and the window shows exactly the frame.
TEST_F(SceneTest, PatchedFrameEqualsAFreshCompositionAfterEveryStep) {
  std::size_t steps = 0;
  auto step = [&](std::uint8_t code) {
    MoveStep(M(), code);
    ++steps;
    ASSERT_TRUE(S().frameMap->SamePixels(FreshComposition()))
        << "step " << steps << " (code " << int(code) << ") to (" << C().posX << ", " << C().posY << ")";
    ASSERT_TRUE(Screen().SamePixels(*S().frameMap)) << "step " << steps;
  };
  auto run = [&](std::uint8_t code, int n) {
    for (int i = 0; i < n && !HasFatalFailure(); ++i) step(code);
  };
  // Round the four edges with the pen down. Along the right edge posX + posY runs through
  // 269..278, where two marks on the top-left pulley's wrap reach column 62.
  SetPen(M(), true);
  run(0, 320);  // to the right edge
  run(2, 320);  // up the right edge to the top-right corner
  run(4, 640);  // along the top edge
  run(6, 640);  // down the left edge
  run(0, 640);  // along the bottom edge
  run(2, 320);  // back up the right edge
  run(3, 320);  // diagonally towards the top-left corner
  // A seeded random walk; steps refused at the limits are part of it. The pen goes up and down.
  std::mt19937 rng(20240611);
  for (int i = 0; i < 3000 && !HasFatalFailure(); ++i) {
    if (i % 250 == 0) SetPen(M(), (i / 250) % 2 == 0);
    step(std::uint8_t(rng() % 8));
  }
}

// A machine without a window, drawn the way the program draws it, for the allocation count.
TEST(SceneAllocation, AStepAllocatesNothing) {
  WindowlessMachine w;
  Machine* m = w.m.get();
  SetPen(*m, true);

  alloccount::Arm();
  for (std::uint8_t code : {0, 1, 2, 3, 4, 5, 6, 7}) MoveStep(*m, code);
  EXPECT_EQ(alloccount::Disarm(), 0u);
}

}  // namespace
