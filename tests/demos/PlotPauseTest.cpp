// A drawing's plot paused and resumed on a machine without a window: the pause is taken before
// the next step, the host is waited on while every nested movement runs inside the wait, and the
// resumed plot's own dots are those of a plot never paused. Its progress counts the plan's steps.
#include "demos/PlotDrawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SheetRender.h"
#include "demos/PlotRun.h"
#include "demos/demo_unit.h"
#include "drawing/Drawing.h"
#include "mechanics/Pacing.h"
#include "platform/LineSteps.h"
#include "support/MachineFixture.h"
#include "view/Scene.h"

namespace {

Plan StarPlan(StepPoint from = {0, 0}) {
  const Result<Drawing> d = LoadDrawing(std::string(GRYX_DRAWINGS) + "/star.gcode");
  return d.ok() ? PlanDrawing(d->strokes, from, false) : Plan{};
}

// The plan's steps before its first Draw move that is longer than 20 steps and begins after
// `after` steps, and that move's length: a pause there falls with the pen down, mid-line.
struct MoveAt {
  std::size_t before = 0, length = 0;
};
MoveAt FirstLongMove(const Plan& plan, PlanOp op, std::size_t after) {
  std::size_t before = 0;
  StepPoint at{0, 0};
  for (const PlanAction& a : plan.actions) {
    if (a.op != PlanOp::Travel && a.op != PlanOp::Draw) continue;
    const std::size_t n = CountLineSteps(at.x, at.y, a.x, a.y).steps;
    if (a.op == op && n > 20 && before >= after) return {before, n};
    before += n;
    at = {a.x, a.y};
  }
  return {};
}

class PlotPauseTest : public MachineFixture {
protected:
  PlotPauseTest() {
    M().pacing.speedIndex = 3;
    M().pacing.onStep = [this](std::uint8_t d) {
      ++steps;
      diagonals += d & 1;
      if (atStep) atStep(steps);
    };
    host.onWait = [this] {
      ++waitsHere;
      if (whilePaused) whilePaused(host.waits);
    };
  }

  PlotState& Plots() { return M().demo.plots; }
  // Asks for a pause when the n-th step begins: it is taken before step n + 1.
  void PauseAtStep(std::size_t n) {
    atStep = [this, n](std::size_t s) {
      if (s == n) TogglePause(Plots());
    };
  }
  void PlaceAt0() { C().posX = C().posY = 0; }
  void Plot(const Plan& plan) { PlotPlan(M(), M().demo, plan, "star.gcode"); }
  StepPoint At() const { return {w.m->carriage.posX, w.m->carriage.posY}; }
  bool SheetIs(const TBitmap& expected) const { return w.m->scene.baseMap->SamePixels(expected); }

  std::size_t steps = 0, diagonals = 0;
  int waitsHere = 0;
  std::function<void(std::size_t)> atStep;
  std::function<void(int wait)> whilePaused;  // inside the host's wait, the n-th of the run
};

// Paused mid-line with the pen down, mid-travel with it up, and just before a line: whether the
// carriage stays or is moved away with the pen up, the plot ends on the sheet of a plot never
// paused, its own steps the plan's.
struct PauseCase {
  const char* name;
  PlanOp move;       // the kind of move paused in
  std::size_t into;  // steps into it
  std::uint8_t jog;  // direction of a pen-up jog while paused
  int jogSteps;
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseAndResume : public PlotPauseTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseAndResume, APauseStopsBeforeTheNextStepAndTheResumedPlotLeavesTheSameDots) {
  const PauseCase& c = GetParam();
  const Plan plan = StarPlan();
  const MoveAt move = FirstLongMove(plan, c.move, 200);
  ASSERT_GT(move.length, c.into);
  const std::size_t pauseAfter = move.before + c.into;
  PauseAtStep(pauseAfter);
  StepPoint pausedAt{};
  whilePaused = [&](int wait) {
    if (wait == 1) {
      EXPECT_EQ(steps, pauseAfter);
      EXPECT_FALSE(C().penDown);
      ASSERT_TRUE(Plots().innermost && Plots().innermost->paused);
      pausedAt = At();
    }
    EXPECT_EQ(At(), pausedAt) << "nothing moves but what the user moves";
    if (wait == 2) {
      for (int i = 0; i < c.jogSteps; ++i) StepMotors(M(), c.jog);  // as a motor box held does
      pausedAt = At();
    }
    if (wait == 3) {
      EXPECT_EQ(steps, pauseAfter + std::size_t(c.jogSteps));
      TogglePause(Plots());
    }
  };
  Plot(plan);
  EXPECT_EQ(host.waits, 3);
  const std::size_t total = plan.stats.penDownSteps + plan.stats.penUpSteps;
  EXPECT_EQ(steps, total + 2 * std::size_t(c.jogSteps)) << "the plan, the jog and the way back";
  EXPECT_TRUE(SheetIs(*PlotOnFreshSheet(plan)));
  EXPECT_FALSE(C().penDown);
  EXPECT_EQ(Plots().innermost, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Places, PauseAndResume,
                         ::testing::Values(PauseCase{"MidLineLeftStill", PlanOp::Draw, 7, 0, 0},
                                           PauseCase{"MidLineJoggedUpLeft", PlanOp::Draw, 7, 3, 25},
                                           PauseCase{"MidTravelJoggedDown", PlanOp::Travel, 5, 6, 40},
                                           // The pen has just come down: it goes up for the pause and down again.
                                           PauseCase{"BeforeALinesFirstStepJoggedRight", PlanOp::Draw, 0, 0, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// A line drawn with the pen while paused stays on the sheet beside the plot's own dots.
TEST_F(PlotPauseTest, MarksMadeByHandWhilePausedRemain) {
  const Plan plan = StarPlan();
  PauseAtStep(FirstLongMove(plan, PlanOp::Draw, 300).before + 4);
  std::vector<Carriage> hand;
  whilePaused = [&](int wait) {
    if (wait != 1) return;
    SetPen(M(), true);  // the joystick grabbed with the left button
    hand.push_back(C());
    for (int i = 0; i < 30; ++i) {
      StepMotors(M(), 7);
      hand.push_back(C());
    }
    SetPen(M(), false);
    TogglePause(Plots());
  };
  Plot(plan);
  Scene expected;
  expected.baseMap = PlotOnFreshSheet(plan);
  for (const Carriage& c : hand) PenDot(expected, c);
  EXPECT_TRUE(SheetIs(*expected.baseMap));
}

// "stop" and a close of the window end a paused plot where it stands, the pen up; so does a
// pause on a machine without a window, where nothing could resume it.
TEST_F(PlotPauseTest, StopOrACloseWhilePausedEndsThePlotAtOnce) {
  const Plan plan = StarPlan();
  const std::size_t pauseAfter = FirstLongMove(plan, PlanOp::Draw, 300).before + 4;
  static const struct {
    const char* what;
    int how;  // 0 stop, 1 close, 2 no window
  } cases[] = {{"stop", 0}, {"close", 1}, {"no window", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    steps = 0;
    host.waits = 0;
    host.closeRequested = false;
    PlaceAt0();
    PauseAtStep(pauseAfter);
    whilePaused = [&](int) {
      if (c.how == 0) BitBtn2Click(M().demo);
      if (c.how == 1) host.closeRequested = true;
    };
    if (c.how == 2) M().host = &NoHost();
    Plot(plan);
    M().host = &host;
    EXPECT_EQ(steps, pauseAfter);
    EXPECT_EQ(host.waits, c.how == 2 ? 0 : 1);
    EXPECT_FALSE(C().penDown);
    EXPECT_EQ(M().demo.demoRunning, c.how != 0);
    EXPECT_EQ(Plots().innermost, nullptr);
  }
}

// A demonstration started while paused runs in full inside the pause; the plot stays paused
// after it, and once resumed goes back to where it paused and draws its own dots as before.
TEST_F(PlotPauseTest, ADemoStartedWhilePausedRunsInsideItAndThePlotStaysPaused) {
  const Plan plan = StarPlan();
  const std::size_t pauseAfter = FirstLongMove(plan, PlanOp::Draw, 300).before + 4;
  PauseAtStep(pauseAfter);
  std::size_t demoSteps = 0;
  whilePaused = [&](int wait) {
    if (wait == 1) {
      RunDemo(M(), M().demo, 2);
      demoSteps = steps - pauseAfter;
    }
    if (wait == 2) {
      EXPECT_GT(demoSteps, 14802u) << "demo 2 in full, from where the plot paused";
      EXPECT_EQ(steps, pauseAfter + demoSteps);
      EXPECT_TRUE(Plots().innermost && Plots().innermost->paused);
      EXPECT_EQ(Plots().innermost->progress.doneSteps, pauseAfter);
      TogglePause(Plots());
    }
  };
  Plot(plan);
  EXPECT_EQ(host.waits, 2);
  // Every dot of the plot is there, among the demonstration's.
  const auto own = PlotOnFreshSheet(plan);
  const TBitmap& sheet = *w.m->scene.baseMap;
  int missing = 0;
  for (int y = 0; y < own->Height(); ++y)
    for (int x = 0; x < own->Width(); ++x) missing += own->GetPixel(x, y) == clBlue && sheet.GetPixel(x, y) != clBlue;
  EXPECT_EQ(missing, 0);
}

// A pause asked for while a movement runs nested in one of the plot's steps is taken when the
// plot steps next, after that movement has run its course.
TEST_F(PlotPauseTest, APauseAskedDuringANestedDemoIsTakenWhenThePlotStepsNext) {
  const Plan plan = StarPlan();
  std::size_t demoSteps = 0;
  bool demoDone = false;
  host.onPump = [&] {
    if (steps != 100 || demoDone) return;
    demoDone = true;
    const std::size_t before = steps;
    atStep = [&](std::size_t s) {
      if (s == before + 50) TogglePause(Plots());
    };
    RunDemo(M(), M().demo, 1);
    demoSteps = steps - before;
    atStep = nullptr;
  };
  whilePaused = [&](int) {
    EXPECT_EQ(steps, 100 + demoSteps);
    EXPECT_EQ(Plots().innermost->progress.doneSteps, 100u);
    TogglePause(Plots());
  };
  Plot(plan);
  EXPECT_GT(demoSteps, 6797u) << "demo 1 in full";
  EXPECT_EQ(host.waits, 1);
}

// The pause and the progress belong to the innermost plot: a plot started in a demonstration
// that runs inside a paused plot pauses and resumes alone; the outer one stays paused until it is
// resumed in turn, and steps only then.
TEST_F(PlotPauseTest, APlotInsideADemoInsideAPausedPlotIsSteeredOnItsOwn) {
  const Plan outer = StarPlan();
  const Plan inner = StarPlan();
  PlotRun* outerRun = nullptr;
  PlotRun* innerRun = nullptr;
  std::size_t innerPausedAt = 0;
  PauseAtStep(300);
  whilePaused = [&](int wait) {
    if (wait == 1) {
      outerRun = Plots().innermost;
      bool innerStarted = false;
      host.onPump = [&] {
        if (innerStarted || steps != 400) return;
        innerStarted = true;
        atStep = [&](std::size_t s) {
          if (!innerRun && Plots().innermost != outerRun) innerRun = Plots().innermost;
          if (s == 600) TogglePause(Plots());
        };
        PlotPlan(M(), M().demo, inner, "inner");
        atStep = nullptr;
      };
      RunDemo(M(), M().demo, 2);
      host.onPump = nullptr;
      return;
    }
    if (Plots().innermost != outerRun) {  // the inner plot's pause, inside the demonstration
      innerPausedAt = steps;
      EXPECT_TRUE(innerRun && innerRun->paused);
      EXPECT_TRUE(outerRun->paused);
      EXPECT_EQ(Plots().innermost->outer, outerRun);
      TogglePause(Plots());
      return;
    }
    EXPECT_EQ(outerRun->progress.doneSteps, 300u) << "the outer plot took no step while paused";
    TogglePause(Plots());
  };
  Plot(outer);
  EXPECT_EQ(innerPausedAt, 600u);
  EXPECT_EQ(host.waits, 3);
  EXPECT_EQ(Plots().innermost, nullptr);
}

// Started inside a hold on a motor box and paused, a plot keeps the carriage still although the
// release comes during the pause; resumed, it plots in full, and the ended hold steps no more.
TEST_F(PlotPauseTest, APlotPausedInsideAHoldOutlastsTheRelease) {
  Plan plan;
  bool started = false;
  host.onPump = [&] {
    if (started || steps != 3) return;
    started = true;
    PauseAtStep(steps + 5);
    plan = StarPlan(At());
    PlotPlan(M(), M().demo, plan, "held");
  };
  StepPoint pausedAt{};
  whilePaused = [&](int wait) {
    if (wait == 1) {
      pausedAt = At();
      EndHolds(M().pacing, C());  // the box released
    }
    if (wait == 2) {
      EXPECT_EQ(At(), pausedAt);
      TogglePause(Plots());
    }
  };
  M().pacing.knobDirection = 0;
  HoldMove(M());
  EXPECT_EQ(host.waits, 2);
  EXPECT_EQ(steps, 3 + plan.stats.penDownSteps + plan.stats.penUpSteps) << "no hold step after the plot";
}

// Told after every step when the tick count allows, the progress is the plan's steps taken so
// far, diagonals apart; with the tick count standing still it is told only as the plot begins and
// ends; moving a millisecond a step, every kProgressIntervalMs steps.
TEST_F(PlotPauseTest, TheProgressCountsThePlansStepsAndIsToldAtAModestRate) {
  const Plan plan = StarPlan();
  const std::size_t total = plan.stats.penDownSteps + plan.stats.penUpSteps;
  static const struct {
    std::uint32_t msPerRead;   // the tick count's advance at each reading
    std::size_t stepsPerTell;  // 0: told at the beginning and the end only
  } cases[] = {{kProgressIntervalMs, 1}, {0, 0}, {1, kProgressIntervalMs}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.msPerRead);
    steps = diagonals = 0;
    PlaceAt0();
    clock.msPerTickRead = c.msPerRead;
    std::size_t tells = 0, mismatches = 0;
    bool begun = false;
    Plots().onProgress = [&] {
      ++tells;
      const PlotRun* run = Plots().innermost;
      if (!run) return;
      begun = true;
      if (run->progress.doneSteps != steps || run->progress.doneDiagonals != diagonals) ++mismatches;
      EXPECT_EQ(run->name, "star.gcode");
      EXPECT_EQ(run->progress.steps, total);
      EXPECT_EQ(run->progress.diagonals, plan.stats.diagonalSteps);
    };
    Plot(plan);
    EXPECT_TRUE(begun);
    EXPECT_EQ(mismatches, 0u);
    EXPECT_EQ(steps, total);
    EXPECT_EQ(diagonals, plan.stats.diagonalSteps);
    EXPECT_EQ(tells, (c.stepsPerTell ? total / c.stepsPerTell : 0) + 2);
    Plots().onProgress = nullptr;
  }
}

}  // namespace
