#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "mechanics/Carriage.h"
#include "mechanics/Pacing.h"
#include "mechanics/timer_unit.h"
#include "panel/Readouts.h"
#include "panel/Unit2.h"
#include "support/Drop.h"
#include "support/Keys.h"
#include "support/MachineFixture.h"
#include "support/Mouse.h"
#include "support/WindowFixture.h"

namespace {

// Every counter reading 100 us after the one before, so a wait of P microseconds takes P / 100
// pumps and ends at the first reading more than P after the step's first one.
constexpr std::uint64_t kTicksPerRead = 2400 * 100;

// Paced steps recorded with their counter readings, on a machine in a window or without one
// (Base: WindowFixture or MachineFixture).
template <class Base>
class PacedSteps : public Base {
protected:
  struct Step {
    std::uint8_t direction;
    std::vector<std::uint64_t> reads;  // every counter reading made while the step ran
  };

  void SetUp() override {
    Base::SetUp();
    this->clock.advancePerRead = kTicksPerRead;
    this->M().pacing.onStep = [this](std::uint8_t d) {
      steps.push_back({d, {}});
      if (onStep) onStep(int(steps.size()));
    };
    this->clock.onRead = [this](FakeClock& c) {
      if (!steps.empty()) steps.back().reads.push_back(c.tsc - c.advancePerRead);
    };
  }

  // Microseconds from the step's first reading to its reading number i (negative: from the end).
  std::uint32_t Elapsed(const Step& s, int i) {
    const std::size_t n = i >= 0 ? std::size_t(i) : s.reads.size() + i;
    return TicksToMicrosecs(this->M().time, std::int64_t(s.reads.at(n) - s.reads.front()));
  }

  // The step waited exactly its period: its last reading is the first one past the period.
  void ExpectWaited(const Step& s, std::uint32_t period) {
    ASSERT_GE(s.reads.size(), 3u);
    EXPECT_GT(Elapsed(s, -1), period);
    EXPECT_LE(Elapsed(s, -2), period);
  }

  std::vector<Step> steps;
  std::function<void(int stepNumber)> onStep;  // run when a step begins
};

// Without a window: the host records the readouts and the pumps.
using PacingTest = PacedSteps<MachineFixture>;

// In the window, for what its controls do to a movement.
class PacingInTheWindowTest : public PacedSteps<WindowFixture> {
protected:
  void SetUp() override {
    PacedSteps::SetUp();
    ShowAndPump();
  }
};

TEST_F(PacingTest, EachSpeedHasItsPeriodAndDiagonalsTakeTwice) {
  static const struct {
    const char* what;
    std::uint8_t speed, direction;
    std::uint32_t period;
  } cases[] = {
      {"slow straight", 1, 0, 30000},   {"slow diagonal", 1, 1, 60000}, {"medium straight", 2, 4, 10000},
      {"medium diagonal", 2, 5, 20000}, {"fast straight", 3, 6, 2000},  {"fast diagonal", 3, 3, 4000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    steps.clear();
    M().pacing.speedIndex = c.speed;
    StepMotors(M(), c.direction);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].direction, c.direction);
    ExpectWaited(steps[0], c.period);
  }
}

TEST_F(PacingTest, WorkLongerThanThePeriodStillPumpsOnceAndFillsTheBar) {
  M().pacing.speedIndex = 3;
  // The second reading (after MoveStep and ShowPosition) comes three periods late.
  clock.onRead = [n = 0](FakeClock& c) mutable {
    if (++n == 1) c.tsc += 3 * 2000 * 2400;
  };
  std::uint64_t readsWhenPumped = 0;
  host.onPump = [&] {
    if (host.pumps == 1) readsWhenPumped = clock.reads;
  };
  const std::uint64_t readsBefore = clock.reads;

  StepMotors(M(), 0);

  EXPECT_EQ(readsWhenPumped - readsBefore, 3u) << "pumped once, after reading the counter";
  EXPECT_EQ(clock.reads - readsBefore, 3u) << "and no second round";
  EXPECT_EQ(host.readouts.lastUsage, 100);
}

TEST_F(PacingTest, ARefusedStepShowsTheReadoutsAndWaitsItsPeriod) {
  M().pacing.speedIndex = 3;
  C().posX = 320;
  StepMotors(M(), 0);
  EXPECT_EQ(C().posX, 320);
  EXPECT_FALSE(C().moving);
  EXPECT_EQ(host.posX, " 8.0");
  EXPECT_EQ(host.procTime, "100");        // the two readings around MoveStep
  EXPECT_EQ(host.readouts.lastUsage, 5);  // 100 of 2000 us
  ASSERT_EQ(steps.size(), 1u);
  ExpectWaited(steps[0], 2000);
}

// What a step hands on to the screen: a slow or medium one at once, a fast one when its
// presentation is due, unless it leaves moving cleared (refused, or in step mode) and so ends its
// hold.
TEST_F(PacingTest, AStepPresentsAtOnceOrWhenDue) {
  static const struct {
    const char* what;
    std::uint8_t speed;
    std::int16_t x;
    bool stepMode, atOnce, moving;
  } cases[] = {
      {"slow", 1, 0, false, true, true},
      {"medium", 2, 0, false, true, true},
      {"fast", 3, 0, false, false, true},
      {"fast, refused at the edge", 3, 320, false, true, false},
      {"fast, in step mode", 3, 0, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    M().pacing.speedIndex = c.speed;
    C().posX = c.x;
    host.stepMode = c.stepMode;
    host.presentsNow = host.presentsIfDue = 0;
    StepMotors(M(), 0);
    EXPECT_EQ(host.presentsNow, c.atOnce ? 1 : 0);
    EXPECT_EQ(host.presentsIfDue, c.atOnce ? 0 : 1);
    EXPECT_EQ(C().moving, c.moving);
  }
}

TEST_F(PacingInTheWindowTest, ASpeedChosenDuringAHoldAppliesFromTheNextStep) {
  C().posX = 318;  // two steps right, then the refused one ends the hold
  M().pacing.knobDirection = 0;
  onStep = [this](int n) {
    if (n == 1) PostClick(form->fastBtn, {10, 10});
  };
  HoldMove(M());
  ASSERT_EQ(steps.size(), 3u);
  ExpectWaited(steps[0], 10000);  // the wait in progress keeps its medium period
  ExpectWaited(steps[1], 2000);
  ExpectWaited(steps[2], 2000);
  EXPECT_EQ(C().posX, 320);
}

TEST_F(PacingInTheWindowTest, StepModeTickedDuringAHoldEndsItAfterTheNextStep) {
  M().pacing.knobDirection = 6;
  onStep = [this](int n) {
    if (n == 1) PostClick(form->stepBtn, {5, 8});
  };
  HoldMove(M());
  EXPECT_TRUE(form->stepBtn->Checked());
  EXPECT_EQ(steps.size(), 2u);
  EXPECT_EQ(C().posY, 2);
  EXPECT_FALSE(C().moving);

  steps.clear();
  HoldMove(M());  // in step mode a hold is one step
  EXPECT_EQ(steps.size(), 1u);
}

TEST_F(PacingTest, HoldMoveCountsItselfAndStartsNoLoopAtTheBound) {
  C().posX = 319;
  int depthSeen = -1;
  onStep = [&](int) { depthSeen = M().pacing.holdDepth; };
  HoldMove(M());
  EXPECT_EQ(depthSeen, 1);
  EXPECT_EQ(M().pacing.holdDepth, 0);

  steps.clear();
  M().pacing.holdDepth = kMaxHoldDepth;
  C().moving = false;
  HoldMove(M());
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(C().moving);
  EXPECT_EQ(M().pacing.holdDepth, kMaxHoldDepth);
}

// A movement nested in a hold by the roads a user takes: "demo 2" clicked with Space (the focus
// moved there from "stop" with Tab) or "reset" clicked within the wait of the hold's third step. A
// release during the nested movement, or just before "reset", ends the hold: when the movement
// ends, the hold returns without a step. A hold whose button is still held goes on from where the
// movement left the carriage, to the travel limit.
TEST_F(PacingInTheWindowTest, AReleaseEndsItsHoldWhateverANestedMovementDoesAfterIt) {
  enum Hold { kRightOnTheLRBox, kJoystickUp };
  enum Nested { kDemo2BySpace, kReset };
  static const struct {
    const char* what;
    Hold hold;
    Nested nested;
    bool released;  // during the nested movement; else only after the hold has ended
    std::int16_t endX, endY;
  } cases[] = {
      {"L-R box released during demo 2", kRightOnTheLRBox, kDemo2BySpace, true, 5, -31},
      {"joystick released during demo 2", kJoystickUp, kDemo2BySpace, true, 5, -31},
      {"L-R box released, then reset", kRightOnTheLRBox, kReset, true, 0, 0},
      {"L-R box still held through reset", kRightOnTheLRBox, kReset, false, 320, 0},
      {"joystick still held through reset", kJoystickUp, kReset, false, 0, -320},
  };
  const QPoint lowerHalf(5, 40);
  clock.advancePerRead = 2400 * 100'000;  // one pump a wait: demo 2 takes no longer than needed
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    C().posX = C().posY = 0;
    C().moving = false;  // as the release of the row before left it
    M().pacing.speedIndex = 3;
    form->BitBtn2->setFocus(Qt::TabFocusReason);  // a click leaves the focus on the window
    PostKey(form.get(), Qt::Key_Tab);
    Pump();
    ASSERT_EQ(form->focusWidget(), form->demoBtn2);
    steps.clear();

    auto postRelease = [&] {
      if (c.hold == kRightOnTheLRBox) PostMouse(form->MLbox4, QEvent::MouseButtonRelease, lowerHalf);
      else PostMouse(form->penmoveBox, QEvent::MouseButtonRelease, {60, 20});
    };
    onStep = [&](int n) {
      if (n == 3 && c.nested == kDemo2BySpace) PostKey(form.get(), Qt::Key_Space, " ");
      if (n == 3 && c.nested == kReset) {
        if (c.released) postRelease();
        PostClick(form->resetBtn, {10, 10});
      }
      if (n == 100 && c.nested == kDemo2BySpace && c.released) postRelease();
    };
    if (c.hold == kRightOnTheLRBox) {
      SendMouse(form->MLbox4, QEvent::MouseButtonPress, lowerHalf);
    } else {
      PostMouse(form->penmoveBox, QEvent::MouseButtonPress, {60, 60});
      PostMouse(form->penmoveBox, QEvent::MouseMove, {60, 20});
      Pump();
    }
    onStep = nullptr;
    if (!c.released) {
      postRelease();
      Pump();
    }

    EXPECT_EQ(C().posX, c.endX);
    EXPECT_EQ(C().posY, c.endY);
    EXPECT_EQ(M().pacing.holdDepth, 0);
  }
}

// At the bound of nested movements a click on a demo button or "reset", or a drawing dropped on
// the window, is ignored: no step, the pen, the flag, the readouts and the menu's last drawing as
// they were.
TEST_F(PacingInTheWindowTest, AClickAtTheMovementBoundChangesNothing) {
  const struct {
    const char* what;
    QWidget* button;  // none: the drawing dropped
  } cases[] = {{"demo 1", form->demoBtn1},
               {"demo 2", form->demoBtn2},
               {"demo 3", form->demoBtn3},
               {"reset", form->resetBtn},
               {"a drawing dropped", nullptr}};
  const std::string drawing = std::string(GRYX_DRAWINGS) + "/star.gcode";
  M().pacing.movementDepth = kMaxMovementDepth;
  C().posX = 7;
  SetPen(M(), true);
  form->posXlabel->SetCaption("x?");
  ShowUsage(form->readouts, 0.5f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.button) PostClick(c.button, {10, 10});
    else ASSERT_TRUE(DropFiles(form->PaintBox1, {450, 460}, {drawing}));
    Pump();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(C().posX, 7);
    EXPECT_TRUE(C().penDown);
    EXPECT_FALSE(M().demo.demoRunning);
    EXPECT_EQ(form->posXlabel->Caption(), "x?");
    EXPECT_EQ(form->readouts.lastUsage, 50);
    EXPECT_EQ(M().pacing.movementDepth, kMaxMovementDepth);
    EXPECT_FALSE(form->drawings.lastDrawing);
  }
}

}  // namespace
