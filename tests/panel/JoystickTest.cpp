#include "panel/Joystick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "mechanics/Carriage.h"
#include "support/Mouse.h"
#include "support/WindowFixture.h"

namespace {

using Codes = std::vector<std::uint8_t>;

constexpr TColor kKnobLight = 0xE0E0E0;  // the knob's pixel (10, 10), its brightest

class JoystickTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ShowAndPump();
    M().pacing.onStep = [this](std::uint8_t d) {
      codes.push_back(d);
      penAtSteps.push_back(C().penDown);
      maxDepth = std::max(maxDepth, M().pacing.holdDepth);
      if (atStep) atStep(codes.size());
    };
  }

  QWidget* Box() { return form->penmoveBox; }
  // Handled at once, inside whatever is running where it is sent.
  void Send(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(Box(), type, {x, y}, button);
  }
  // Handled at the next pump: inside the wait of the step in progress, if one is.
  void Post(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    PostMouse(Box(), type, {x, y}, button);
  }
  void Press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonPress, x, y, b); }
  void Release(int x = 60, int y = 60, Qt::MouseButton b = Qt::LeftButton) {
    Send(QEvent::MouseButtonRelease, x, y, b);
  }
  // A move into an outer zone runs its movement inside this call; stopAt posts a release in the
  // wait of that step so that the movement ends after it.
  void DragTo(int x, int y, std::size_t stopAt = 0) {
    if (stopAt) {
      atStep = [this, stopAt](std::size_t n) {
        if (n == stopAt) Post(QEvent::MouseButtonRelease, 60, 60);
      };
    }
    Post(QEvent::MouseMove, x, y);
    Pump();
    atStep = nullptr;
  }
  void ClearTrace() {
    codes.clear();
    penAtSteps.clear();
    maxDepth = 0;
  }

  // The knob's brightest pixel lies 5 pixels up and left of its centre.
  bool KnobDrawnAt(int zone) {
    const int x = knobSpots[zone].x - 5, y = knobSpots[zone].y - 5;
    return M().joy.joyMap->GetPixel(x, y) == kKnobLight && form->penmoveBox->Surface().GetPixel(x, y) == kKnobLight;
  }

  Codes codes;
  std::vector<bool> penAtSteps;
  int maxDepth = 0;
  std::function<void(std::size_t)> atStep;  // run at the start of every step with its number
};

TEST(JoystickZoneTest, ZonesWithTheWidenedCentre) {
  static const struct {
    int x, y;
    std::uint8_t zone;
    const char* what;
  } cases[] = {
      {0, 0, 0, "top-left corner"},
      {44, 44, 0, "corner zone keeps its full square"},
      {40, 40, 0, "grab square corner lies in a corner zone"},
      {43, 42, 0, "just beside a grab at (42, 42)"},
      {45, 30, 1, "up"},
      {60, 30, 1, "up, lowest row"},
      {60, 31, 4, "centre reaches up to 31"},
      {74, 30, 1, "up, last column"},
      {45, 44, 4, "centre column below 30"},
      {75, 44, 2, "top-right corner"},
      {74, 44, 4, "centre beside the top-right corner"},
      {120, 0, 2, "top-right edge"},
      {0, 60, 3, "left edge"},
      {30, 60, 3, "left, last column"},
      {31, 60, 4, "centre reaches left to 31"},
      {30, 45, 3, "left, first row"},
      {30, 74, 3, "left, last row"},
      {44, 45, 4, "centre row right of 30"},
      {60, 60, 4, "centre"},
      {89, 60, 4, "centre reaches right to 89"},
      {90, 60, 5, "right, first column"},
      {120, 60, 5, "right edge counts as inside"},
      {90, 74, 5, "right, last row"},
      {44, 75, 6, "bottom-left corner"},
      {0, 120, 6, "bottom-left edge"},
      {60, 89, 4, "centre reaches down to 89"},
      {60, 90, 7, "down, first row"},
      {60, 120, 7, "bottom edge counts as inside"},
      {75, 75, 8, "bottom-right corner"},
      {79, 79, 8, "grab square corner lies in a corner zone"},
      {120, 120, 8, "bottom-right edge"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") " << c.what);
    EXPECT_EQ(JoystickZone(c.x, c.y), c.zone);
  }
}

TEST_F(JoystickTest, KnobIsAShadedDiscWithNoWhiteInside) {
  const TBitmap& knob = *M().joy.knobMap;
  int disc = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool inside = (15 - x) * (15 - x) + (15 - y) * (15 - y) < 225;
      if (inside) ++disc;
      EXPECT_EQ(knob.GetPixel(x, y) != clWhite, inside) << "(" << x << ", " << y << ")";
    }
  EXPECT_EQ(disc, 697);
  EXPECT_EQ(knob.GetPixel(10, 10), kKnobLight);
  EXPECT_EQ(knob.GetPixel(11, 10), 0xD6D6D6u);  // d = 1
  EXPECT_EQ(knob.GetPixel(26, 25), 0x040404u);  // d = 22 on the lower-right rim
  EXPECT_TRUE(knob.Transparent);
  EXPECT_EQ(knob.TransparentColor, clWhite);
  // At start-up the knob sits on the centre spot and only its white background drops out.
  EXPECT_TRUE(KnobDrawnAt(4));
  EXPECT_EQ(M().joy.joyMap->GetPixel(45, 45), M().joy.joyFaceMap->GetPixel(45, 45));
}

TEST_F(JoystickTest, FaceIsASilverDiscCrossedByFourWideGrayLines) {
  static const struct {
    int x, y;
    TColor color;
    const char* what;
  } probes[] = {
      {0, 0, clBtnFace, "the window's background outside the disc"},
      {60, 5, clBlack, "the disc's outline at the top"},
      {60, 10, clSilver, "inside the disc"},
      {62, 40, clGray, "vertical line, 2 right of its centre"},
      {63, 40, clSilver, "just right of the 5-pixel line"},
      {103, 60, clGray, "round end of the horizontal line at 101"},
      {104, 60, clSilver, "past that end"},
      {45, 45, clGray, "the falling diagonal"},
      {45, 74, clGray, "the rising diagonal"},
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(M().joy.joyFaceMap->GetPixel(p.x, p.y), p.color);
  }
}

TEST_F(JoystickTest, OnlyAPressInTheGrabSquareTakesHold) {
  static const struct {
    int x, y;
    bool grabs;
  } cases[] = {
      {40, 40, true},  {79, 79, true},  {79, 40, true},  {40, 79, true},
      {39, 60, false}, {80, 60, false}, {60, 39, false}, {60, 80, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "press at (" << c.x << ", " << c.y << ")");
    ClearTrace();
    Press(c.x, c.y);
    EXPECT_EQ(M().joy.knobHeld, c.grabs);
    EXPECT_EQ(C().penDown, c.grabs);
    EXPECT_TRUE(codes.empty());  // a press never moves
    if (!c.grabs) {
      DragTo(100, 60);
      EXPECT_TRUE(codes.empty());
      EXPECT_TRUE(KnobDrawnAt(4));
    }
    Release(c.x, c.y);
  }
}

TEST_F(JoystickTest, ALeftGrabDrawsAndAnyOtherGrabMovesWithoutDrawing) {
  static const struct {
    Qt::MouseButton button;
    bool draws;
  } cases[] = {{Qt::LeftButton, true}, {Qt::RightButton, false}, {Qt::MiddleButton, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << int(c.button));
    ClearTrace();
    Press(42, 42, c.button);
    DragTo(43, 42, 2);  // zone 0: up and left at once
    EXPECT_EQ(codes, (Codes{3, 3}));
    EXPECT_EQ(penAtSteps, (std::vector<bool>{c.draws, c.draws}));
    EXPECT_EQ(M().scene.baseMap->GetPixel(C().posX + 450, C().posY + 460) == clBlue, c.draws);
    // The release, posted with the left button, raises the pen and recentres whatever grabbed.
    EXPECT_FALSE(C().penDown);
    EXPECT_FALSE(M().joy.knobHeld);
    EXPECT_TRUE(KnobDrawnAt(4));
  }
}

TEST_F(JoystickTest, AReleaseAfterAPressOutsideTheGrabSquareRaisesThePenAndRecentres) {
  SetPen(M(), true);  // as a demo would
  ShowKnob(M().joy, 2);
  Press(10, 10, Qt::RightButton);
  Release(10, 10, Qt::RightButton);
  EXPECT_FALSE(C().penDown);
  EXPECT_FALSE(C().moving);
  EXPECT_TRUE(KnobDrawnAt(4));
  EXPECT_FALSE(KnobDrawnAt(2));
}

// While the hold steps right, a move arrives in the wait of step 2; a release follows at step 4.
TEST_F(JoystickTest, AMoveDuringAHoldStopsTurnsOrLeaves) {
  static const struct {
    int x, y;
    Codes codes;
    bool held;     // after the run; those that go on are released at step 4
    int knobZone;  // where the knob is drawn after the run
    const char* what;
  } cases[] = {
      {121, 60, {0, 0}, false, 5, "X of 121 leaves: stops after the step in progress"},
      {-1, 60, {0, 0}, false, 5, "X of -1 leaves"},
      {60, 121, {0, 0}, false, 5, "Y of 121 leaves"},
      {60, -1, {0, 0}, false, 5, "Y of -1 leaves"},
      {60, 60, {0, 0}, true, 4, "the centre stops, still held"},
      {120, 60, {0, 0, 0, 0}, false, 4, "X of 120 is inside: goes on until the release"},
      {60, 120, {0, 0, 6, 6}, false, 4, "Y of 120 is inside: turns down from the next step"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTrace();
    C().posX = C().posY = 0;
    Press(60, 60);
    atStep = [&](std::size_t n) {
      if (n == 2) Post(QEvent::MouseMove, c.x, c.y);
      if (n == 4) Post(QEvent::MouseButtonRelease, 60, 60);
    };
    Post(QEvent::MouseMove, 100, 60);
    // Pump until the posted move has run the hold; a stop at step 2 leaves the release unposted.
    Pump();
    atStep = nullptr;
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(M().joy.knobHeld, c.held);
    EXPECT_FALSE(C().moving);
    EXPECT_TRUE(KnobDrawnAt(c.knobZone));
    if (c.codes.size() == 2) {
      EXPECT_TRUE(C().penDown);  // leaving or the centre leaves the pen as it was
      Release();
      EXPECT_TRUE(KnobDrawnAt(4));
    }
    EXPECT_FALSE(C().penDown);
  }
}

TEST_F(JoystickTest, MovingLeftSetByAFinishedMovementHoldsOffADragUntilCleared) {
  enum Clear { kCentre, kLeave, kRelease };
  static const struct {
    Clear clear;
    const char* what;
  } cases[] = {{kCentre, "move into the centre"}, {kLeave, "leave"}, {kRelease, "release"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    C().posX = 2;
    C().posY = 0;
    form->resetBtnClick(form->resetBtn);
    ASSERT_TRUE(C().moving);  // homing's last step set it and nothing cleared it
    ClearTrace();

    Press(60, 60);
    DragTo(100, 60);
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(KnobDrawnAt(5));
    EXPECT_EQ(M().pacing.knobDirection, 0);
    DragTo(60, 20);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(M().pacing.knobDirection, 2);

    switch (c.clear) {
      case kCentre: DragTo(60, 60); break;
      case kLeave:
        DragTo(130, 60);
        Press(60, 60);
        break;
      case kRelease:
        Release();
        Press(60, 60);
        break;
    }
    DragTo(100, 60, 1);
    EXPECT_EQ(codes, (Codes{0}));
  }
}

TEST_F(JoystickTest, StepModeMakesOneStepPerMoveEvent) {
  form->stepBtn->SetChecked(true);
  Press(60, 60);
  // All posted at once: each move arrives in the wait of the step before it.
  Post(QEvent::MouseMove, 100, 60);   // right
  Post(QEvent::MouseMove, 101, 61);   // right again
  Post(QEvent::MouseMove, 60, 20);    // up
  Post(QEvent::MouseMove, 100, 100);  // down and right
  Post(QEvent::MouseMove, 60, 60);    // centre: no step
  Pump();
  EXPECT_EQ(codes, (Codes{0, 0, 2, 7}));
  EXPECT_EQ(C().posX, 3);
  EXPECT_EQ(C().posY, 0);
  EXPECT_TRUE(M().joy.knobHeld);
  EXPECT_FALSE(C().moving);
  EXPECT_EQ(M().pacing.holdDepth, 0);
}

// Under step mode every move event outside the centre nests one more hold loop in the wait of the
// step before it; past kMaxHoldDepth running loops a move only records the direction. The moves
// are sent from the clock hook at the readings of the waits, so that each runs inside a wait
// whatever the platform's dispatcher does with posted events in nested pumps.
TEST_F(JoystickTest, AStormOfMovesUnderStepModeStaysWithinTheHoldDepth) {
  static const int outer[][2] = {{100, 60}, {100, 100}, {60, 100}, {20, 100}, {20, 60}, {20, 20}, {60, 20}, {100, 20}};
  form->stepBtn->SetChecked(true);
  clock.advancePerRead = 2400 * 1000;  // 1 ms a reading: a wait reads 10 or 20 times
  int left = 1000;
  int readsInStep = 0;  // a step's first two readings time its work; the rest are its wait's
  atStep = [&](std::size_t) { readsInStep = 0; };
  clock.onRead = [&](FakeClock&) {
    if (++readsInStep <= 2 || left == 0) return;
    --left;
    Send(QEvent::MouseMove, outer[left % 8][0], outer[left % 8][1]);
  };
  Press(60, 60);
  Send(QEvent::MouseMove, 100, 60);
  clock.onRead = nullptr;

  EXPECT_EQ(left, 0);
  EXPECT_EQ(maxDepth, kMaxHoldDepth);
  EXPECT_EQ(M().pacing.holdDepth, 0);
  EXPECT_LT(codes.size(), 1000u);  // beyond the bound a move makes no step
  // The joystick answers as before: a release frees it, a new drag makes its one step.
  Release();
  EXPECT_FALSE(M().joy.knobHeld);
  EXPECT_FALSE(C().penDown);
  EXPECT_TRUE(KnobDrawnAt(4));
  ClearTrace();
  atStep = nullptr;
  Press(60, 60);
  DragTo(100, 60);
  EXPECT_EQ(codes, (Codes{0}));
}

}  // namespace
