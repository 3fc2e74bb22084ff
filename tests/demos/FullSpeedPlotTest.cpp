// A drawing plotted at full speed on a machine without a window: the sheet, the picture, the end
// position and the figures are those of the same plot at "fast"; the events are pumped once a
// frame, so a pause or a stop asked in one is taken before the next step; a change of pace takes
// effect from the next step; the readouts show the frame's mean time per step and its rate.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "demos/PlotDrawing.h"
#include "demos/PlotRun.h"
#include "demos/demo_unit.h"
#include "drawing/Drawing.h"
#include "drawing/InfoText.h"
#include "drawing/support/StrokeLists.h"
#include "mechanics/Pacing.h"
#include "support/FakeClock.h"
#include "support/RecordingHost.h"
#include "support/WindowlessMachine.h"
#include "view/Scene.h"

namespace {

// The fake counter at 2400 ticks a microsecond. At 10 microseconds a read, a frame of 16 ms at
// full speed is 1600 steps, a read each, the first; those after it 1599, since the frame's redraw
// and its pump read the counter too. At 1000 microseconds a read a paced fast step pumps twice.
constexpr std::uint64_t kFullSpeedRead = 10, kPacedRead = 1000;
constexpr std::size_t kFirstFrame = 1600, kFrame = 1599;
std::size_t FramesIn(std::size_t steps) { return steps < kFirstFrame ? 0 : 1 + (steps - kFirstFrame) / kFrame; }

// A machine of its own, on the heap, since its scene shows on its own bitmap.
struct Plotter {
  FakeClock clock;
  WindowlessMachine w;
  RecordingHost host{w.m->time};
  std::size_t steps = 0, pumps = 0;
  std::size_t stepsAtPump = 0;
  PlanProgress lastProgress{};  // of the plot, as last told
  std::function<void(Plotter&)> onPump;

  Plotter(bool fullSpeed, std::uint64_t microsPerRead) {
    Machine& m = *w.m;
    clock.advancePerRead = 2400 * microsPerRead;
    m.time.clock = &clock;
    m.host = &host;
    m.pacing.speedIndex = 3;
    m.demo.plots.fullSpeed = fullSpeed;
    m.pacing.onStep = [this](std::uint8_t) { ++steps; };
    host.onPump = [this] {
      ++pumps;
      stepsAtPump = steps;
      if (onPump) onPump(*this);
    };
    m.demo.plots.onProgress = [this] {
      if (const PlotRun* run = w.m->demo.plots.innermost) lastProgress = run->progress;
    };
  }
  Machine& M() { return *w.m; }
  PlotState& Plots() { return w.m->demo.plots; }
  void Plot(const Plan& plan) { PlotPlan(M(), M().demo, plan, "drawing"); }
  StepPoint At() const { return {w.m->carriage.posX, w.m->carriage.posY}; }
  // The picture of the carriage where it stands, composed afresh over the sheet.
  bool ShowsTheMachineAsItStands() {
    WindowlessMachine fresh;
    fresh.m->scene.baseMap->Canvas.Draw(0, 0, *w.m->scene.baseMap);
    ComposeFrame(fresh.m->scene, w.m->carriage);
    return w.m->scene.frameMap->SamePixels(*fresh.m->scene.frameMap) && w.screen.SamePixels(*fresh.m->scene.frameMap);
  }
};

Plan SamplePlan(const char* name, bool sort) {
  const Result<Drawing> d = LoadDrawing(std::string(GRYX_DRAWINGS) + "/" + name);
  return d.ok() ? PlanDrawing(d->strokes, {0, 0}, sort) : Plan{};
}

// Strokes all over the sheet, some of them joined, some a single point.
Plan GeneratedPlan() {
  std::mt19937 rng(11);
  StrokeList list(40);
  for (auto& stroke : list)
    for (int k = 0, n = 1 + int(rng() % 6); k < n; ++k)
      stroke.push_back({std::int16_t(int(rng() % 601) - 300), std::int16_t(int(rng() % 601) - 300)});
  for (std::size_t i = 5; i < list.size(); i += 7) list[i].front() = list[i - 1].back();
  return PlanDrawing(Make(list), {0, 0}, false);
}

// Each sample, one in the shorter order too, and a generated drawing: at full speed the sheet is the one "fast"
// leaves dot for dot, and so are the carriage's end, the readouts' position and the steps
// counted; the machine is shown as it stands at the end (where "fast" would still not show a
// dot the pen was lowered on last), and the events were pumped once a frame.
TEST(FullSpeedPlot, LeavesTheSheetThePictureAndTheFiguresOfAPlotAtFast) {
  struct Case {
    std::string name;
    Plan plan;
  };
  std::vector<Case> cases;
  for (const char* name : {"harbour.svg", "house.hpgl", "plan.hpgl", "star.gcode"})
    cases.push_back({name, SamplePlan(name, false)});
  cases.push_back({"harbour.svg sorted", SamplePlan("harbour.svg", true)});
  cases.push_back({"generated", GeneratedPlan()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.plan.actions.empty());
    auto fast = std::make_unique<Plotter>(false, kPacedRead);
    auto full = std::make_unique<Plotter>(true, kFullSpeedRead);
    fast->Plot(c.plan);
    full->Plot(c.plan);
    EXPECT_TRUE(full->M().scene.baseMap->SamePixels(*fast->M().scene.baseMap));
    EXPECT_TRUE(full->ShowsTheMachineAsItStands());
    EXPECT_EQ(full->At(), fast->At());
    EXPECT_FALSE(full->M().carriage.penDown);
    EXPECT_EQ(full->steps, fast->steps);
    EXPECT_EQ(full->lastProgress.doneSteps, fast->lastProgress.doneSteps);
    EXPECT_EQ(full->lastProgress.doneDiagonals, fast->lastProgress.doneDiagonals);
    EXPECT_EQ(full->host.posX, fast->host.posX);
    EXPECT_EQ(full->host.posY, fast->host.posY);
    EXPECT_EQ(full->pumps, FramesIn(full->steps)) << "one pump a frame";
    EXPECT_GE(fast->pumps, fast->steps) << "at least one a paced step";
  }
}

// In a frame's pump "Pause the plot" is asked: no step is made before the pause, which shows the
// machine as it stands; resumed, the plot goes on at full speed and leaves the sheet of "fast".
// "stop" asked in a frame's pump ends the plot after the move in progress.
TEST(FullSpeedPlot, APauseOrAStopAskedInAFrameIsTakenBeforeTheNextStep) {
  const Plan plan = SamplePlan("harbour.svg", false);
  auto fast = std::make_unique<Plotter>(false, kPacedRead);
  fast->Plot(plan);

  auto paused = std::make_unique<Plotter>(true, kFullSpeedRead);
  std::size_t stepsAtPause = 0;
  bool showedItself = false;
  paused->onPump = [&](Plotter& p) {
    if (p.pumps == 3) TogglePause(p.Plots());
  };
  paused->host.onWait = [&] {
    stepsAtPause = paused->steps;
    showedItself = paused->ShowsTheMachineAsItStands();
    TogglePause(paused->Plots());
  };
  paused->Plot(plan);
  EXPECT_EQ(paused->host.waits, 1);
  EXPECT_EQ(stepsAtPause, kFirstFrame + 2 * kFrame);
  EXPECT_TRUE(showedItself);
  EXPECT_TRUE(paused->M().scene.baseMap->SamePixels(*fast->M().scene.baseMap));
  EXPECT_EQ(paused->At(), fast->At());

  auto stopped = std::make_unique<Plotter>(true, kFullSpeedRead);
  std::size_t stepsAtStop = 0;
  stopped->onPump = [&](Plotter& p) {
    if (p.pumps != 2) return;
    BitBtn2Click(p.M().demo);
    stepsAtStop = p.steps;
  };
  stopped->Plot(plan);
  ASSERT_GT(stepsAtStop, 0u);
  EXPECT_LT(stopped->steps, stepsAtStop + 641) << "the move in progress, and no other";
  EXPECT_EQ(stopped->pumps, 2u) << "no frame after the stop";
  EXPECT_EQ(stopped->Plots().innermost, nullptr);
  EXPECT_FALSE(stopped->M().carriage.penDown);
  EXPECT_TRUE(stopped->ShowsTheMachineAsItStands());
}

// Full speed turned off in a frame's pump paces the very next step; turned on in a paced step's
// wait, the steps after it go with no wait until a frame is due. Either way the sheet is the one
// "fast" leaves.
TEST(FullSpeedPlot, AChangeOfPaceTakesEffectFromTheNextStep) {
  const Plan plan = SamplePlan("star.gcode", false);
  auto fast = std::make_unique<Plotter>(false, kPacedRead);
  fast->Plot(plan);

  auto slowed = std::make_unique<Plotter>(true, kFullSpeedRead);
  std::size_t pumpedAt = 0, stepsThen = 0;
  slowed->onPump = [&](Plotter& p) {
    if (p.pumps == 2) {
      p.Plots().fullSpeed = false;
      p.M().pacing.speedIndex = 2;
      stepsThen = p.steps;
    }
    if (p.pumps == 3) pumpedAt = p.steps;
  };
  slowed->Plot(plan);
  EXPECT_EQ(pumpedAt, stepsThen + 1) << "the next step paced, and pumping in its wait";
  EXPECT_TRUE(slowed->M().scene.baseMap->SamePixels(*fast->M().scene.baseMap));
  EXPECT_TRUE(slowed->w.screen.SamePixels(fast->w.screen));

  auto hurried = std::make_unique<Plotter>(false, kFullSpeedRead);
  std::size_t turnedOnAt = 0, nextPumpAt = 0;
  hurried->onPump = [&](Plotter& p) {
    if (p.steps == 100 && !turnedOnAt) {
      p.Plots().fullSpeed = true;
      turnedOnAt = p.steps;
    } else if (turnedOnAt && !nextPumpAt && p.steps > turnedOnAt) {
      nextPumpAt = p.steps;
    }
  };
  hurried->Plot(plan);
  EXPECT_EQ(nextPumpAt, turnedOnAt + kFirstFrame) << "steps with no pump till the frame is due";
  EXPECT_TRUE(hurried->M().scene.baseMap->SamePixels(*fast->M().scene.baseMap));
  EXPECT_TRUE(hurried->w.screen.SamePixels(fast->w.screen));
}

// With the counter 10 microseconds on at every read, a frame after the first takes 1599 steps, a
// read each, and two reads more (the frame's redraw and the pump): its figures are 16010 / 1599
// microseconds a step and 1599 steps in 16010 microseconds, shown once a frame with the position;
// the caption's time left follows that rate.
TEST(FullSpeedPlot, TheReadoutsShowEachFramesMeanTimePerStepAndItsRate) {
  auto p = std::make_unique<Plotter>(true, kFullSpeedRead);
  int checked = 0;
  p->onPump = [&](Plotter& q) {
    if (q.pumps < 2) return;
    EXPECT_EQ(q.host.stepRates, int(q.pumps));
    EXPECT_DOUBLE_EQ(q.host.microsPerStep, 16010.0 / 1599.0);
    EXPECT_DOUBLE_EQ(q.host.stepsPerSecond, 1599.0 * 1e6 / 16010.0);
    EXPECT_EQ(q.host.procTime, "10.013 (0.10 M/s)");
    const PositionTexts at = PositionText(q.M().carriage.posX, q.M().carriage.posY);
    EXPECT_EQ(q.host.posX, at.x);
    EXPECT_EQ(q.host.posY, at.y);
    EXPECT_EQ(q.host.readouts.lastUsage, 100) << "the steps use all the time there is";
    const PlotRun* run = q.Plots().innermost;
    ASSERT_NE(run, nullptr);
    EXPECT_GE(run->stepsPerSecond, 1599.0 * 1e6 / 16010.0) << "between the frames' rates";
    EXPECT_LE(run->stepsPerSecond, 1600.0 * 1e6 / 16010.0);
    ++checked;
  };
  p->Plot(SamplePlan("harbour.svg", false));
  EXPECT_GT(checked, 2);
}

TEST(FullSpeedPlot, TheTimeLeftIsThatOfTheStepsLeftAtTheRate) {
  static const struct {
    std::uint64_t steps, done;
    double rate;
    bool stepMode, paused;
    const char* text;
  } cases[] = {
      {2'400'000, 0, 1e6, false, false, "d · 0 % · 0:03 left"},
      {2'400'000, 1'200'000, 2.4e6, false, false, "d · 50 % · 0:01 left"},
      {100, 100, 1e6, false, true, "d · 100 % · 0:00 left · paused"},
      {4'000'000'000, 0, 1e6, false, false, "d · 0 % · 1:06:40 left"},
      {10, 9, 1e6, true, false, "d · 90 % · 1 step left"},
  };
  for (const auto& c : cases) {
    const PlanProgress progress{.steps = c.steps, .doneSteps = c.done};
    EXPECT_EQ(ProgressTextAtRate("d", progress, c.rate, c.stepMode, c.paused), c.text);
  }
}

}  // namespace
