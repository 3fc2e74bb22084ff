// One accepted step with its redraw, against a plain copy of the rectangles that the redraw
// restores and shows (the floor that no redraw can beat). The ratio of the two is shown twice: as
// the counter of BM_StepOverFloor, which takes them in turns, and at the end from the separate
// runs of BM_Step and BM_CopyFloor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/Machine.h"
#include "mechanics/Carriage.h"
#include "view/Artwork.h"
#include "view/BeltAnimation.h"
#include "view/Scene.h"
#include "support/WindowlessMachine.h"

namespace {

using Bench = WindowlessMachine;

// A square walk round the origin, 100 steps a side: right, down, left, up.
std::uint8_t WalkCode(std::size_t i) {
  static constexpr std::uint8_t sides[4] = {0, 6, 4, 2};
  return sides[(i / 100) % 4];
}

void BM_Step(benchmark::State& state) {
  Bench b;
  b.m->carriage.penDown = state.range(0) != 0;
  std::size_t i = 0;
  for (auto _ : state) {
    MoveStep(*b.m, WalkCode(i++));
    benchmark::DoNotOptimize(b.screen.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Step)->ArgName("pen")->Arg(0)->Arg(1);

// Each moving part alone, drawn onto the composed frame of the origin: where a step's time goes.
void BM_MovingPart(benchmark::State& state) {
  Bench b;
  Scene& s = b.m->scene;
  const Carriage& c = b.m->carriage;
  static void (*const parts[])(Scene&, const Carriage&) = {DrawGantry, DrawCarriage, DrawCornerSpokes, DrawGantrySpokes,
                                                           DrawBeltMarks};
  const auto part = parts[state.range(0)];
  for (auto _ : state) {
    part(s, c);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MovingPart)->ArgName("part")->DenseRange(0, 4);

void CopyRows(TBitmap& dst, const TBitmap& src, const TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    std::memcpy(dst.scanline(y) + r.Left, src.scanline(y) + r.Left, std::size_t(r.Width()) * sizeof(TColor));
}

// The same rectangles as step i of the walk restores (old band, both belt rectangles, from
// baseMap to frameMap) and shows (both belt rectangles and the widened new band, to the screen).
struct Floor {
  Bench b;
  int posY = 0;
  void Copy(std::size_t i) {
    Scene& s = b.m->scene;
    const std::uint8_t code = WalkCode(i);
    const int oldY = posY;
    posY += code == 6 ? 1 : code == 2 ? -1 : 0;
    CopyRows(*s.frameMap, *s.baseMap, {0, oldY + 400, 900, oldY + 540});
    CopyRows(*s.frameMap, *s.baseMap, leftBeltRect);
    CopyRows(*s.frameMap, *s.baseMap, rightBeltRect);
    CopyRows(b.screen, *s.frameMap, leftBeltRect);
    CopyRows(b.screen, *s.frameMap, rightBeltRect);
    CopyRows(b.screen, *s.frameMap, {0, posY + 399, 900, posY + 541});
    benchmark::DoNotOptimize(b.screen.data());
    benchmark::ClobberMemory();
  }
};

void BM_CopyFloor(benchmark::State& state) {
  Floor f;
  std::size_t i = 0;
  for (auto _ : state) f.Copy(i++);
}
BENCHMARK(BM_CopyFloor);

// Steps and floor copies taken in turns, each timed on its own, so that a load on the machine that
// comes and goes weighs on both alike. The counter `ratio` is step time over floor time.
void BM_StepOverFloor(benchmark::State& state) {
  Bench b;
  Floor f;
  using Clock = std::chrono::steady_clock;
  Clock::duration step{}, floor{};
  std::size_t i = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    MoveStep(*b.m, WalkCode(i));
    benchmark::DoNotOptimize(b.screen.data());
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    f.Copy(i++);
    const auto t2 = Clock::now();
    step += t1 - t0;
    floor += t2 - t1;
  }
  state.counters["ratio"] = double(step.count()) / double(floor.count());
  state.counters["step_us"] = std::chrono::duration<double, std::micro>(step).count() / double(i);
  state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floor).count() / double(i);
}
BENCHMARK(BM_StepOverFloor);

// Reports as usual and keeps the time per iteration of every benchmark for the ratio: the median
// when repetitions are asked for, else the one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  std::map<std::string, double> times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      const std::string name = r.run_name.str();
      if (r.run_type == Run::RT_Aggregate ? r.aggregate_name == "median" : !medians_.count(name))
        times[name] = r.GetAdjustedRealTime();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") medians_.insert(name);
    }
    ConsoleReporter::ReportRuns(runs);
  }

private:
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto floor = reporter.times.find("BM_CopyFloor");
  if (floor == reporter.times.end() || floor->second <= 0) return 0;
  for (const auto& [name, t] : reporter.times)
    if (name.rfind("BM_Step/", 0) == 0)
      std::printf("%s / BM_CopyFloor = %.2f (goal: at most 1.25)\n", name.c_str(), t / floor->second);
  return 0;
}
