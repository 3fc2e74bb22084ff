// A drawing's plan plotted by the machine: its counted steps and times are what PlotTo takes.
#include <gtest/gtest.h>

#include <random>

#include "demos/PlotDrawing.h"
#include "drawing/plan/Plan.h"
#include "drawing/support/StrokeLists.h"
#include "mechanics/Carriage.h"
#include "mechanics/Pacing.h"
#include "support/StepCodesFixture.h"

namespace {

// The plan's step counts and times are those of the window's machine plotting it.
class PlanOnTheMachine : public StepCodesFixture {
protected:
  void ExpectWhatPlotToTakes(const Plan& plan) {
    PlaceAt(0, 0);
    std::uint64_t down = 0, up = 0, micros[4] = {};
    M().pacing.onStep = [&](std::uint8_t d) {
      ++(C().penDown ? down : up);
      for (std::uint8_t speed = 1; speed <= 3; ++speed) {
        M().pacing.speedIndex = speed;
        micros[speed] += StepPeriod(M().pacing, d);
      }
    };
    PlotPlan(M(), M().demo, plan);
    EXPECT_EQ(plan.stats.penDownSteps, down);
    EXPECT_EQ(plan.stats.penUpSteps, up);
    for (int speed = 1; speed <= 3; ++speed) EXPECT_EQ(plan.stats.TimeMicros(speed), micros[speed]) << speed;
  }
};

TEST_F(PlanOnTheMachine, StepsAndTimesAreWhatPlotToTakes) {
  std::mt19937 rng(5);
  StrokeList list(40);
  for (auto& stroke : list)
    for (int k = 0, n = 1 + int(rng() % 4); k < n; ++k)
      stroke.push_back({std::int16_t(int(rng() % 601) - 300), std::int16_t(int(rng() % 601) - 300)});
  list[7].front() = list[6].back();  // a joined pair
  const Strokes strokes = Make(list);
  for (const bool sort : {false, true}) {
    SCOPED_TRACE(sort ? "sorted" : "file order");
    const Plan plan = PlanDrawing(strokes, {0, 0}, sort);
    ExpectWhatPlotToTakes(plan);
    EXPECT_EQ(plan.stats.penLifts, 39u);
  }
}

// Strokes joined over a step and closed strokes entered part way round, counted as plotted.
TEST_F(PlanOnTheMachine, TheShorterTravelTakesWhatPlotToTakes) {
  std::mt19937 rng(6);
  StrokeList list(60);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const StepPoint at{std::int16_t(int(rng() % 561) - 280), std::int16_t(int(rng() % 561) - 280)};
    auto& stroke = list[i];
    if (i > 0 && i % 3 == 0) {
      const StepPoint end = list[i - 1].back();
      stroke.push_back({std::int16_t(end.x + 1), std::int16_t(end.y - 1)});  // a step from the one before
    }
    stroke.push_back(at);
    stroke.push_back({std::int16_t(at.x + int(rng() % 21) - 10), std::int16_t(at.y + int(rng() % 21) - 10)});
    if (i % 4 == 1) stroke.push_back({std::int16_t(at.x + 15), at.y}), stroke.push_back(at);  // closed
  }
  const Plan plan = PlanDrawing(Make(list), {0, 0}, true);
  ExpectWhatPlotToTakes(plan);
  EXPECT_EQ(plan.stats.strokes, 60u);
  EXPECT_EQ(plan.stats.penLifts, 60u - 19u);  // every third stroke joined
}

}  // namespace
