// One accepted step with its redraw, against a plain copy of the rectangles that the redraw
// restores and shows (the floor that no redraw can beat). Prints the ratio of the two at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "app/Machine.h"
#include "view/Artwork.h"
#include "view/BeltAnimation.h"
#include "view/Scene.h"

namespace {

// A machine drawn as the program draws it, without a window: frameMap is shown on a plain bitmap.
struct Bench {
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  TBitmap screen{900, 940};

  Bench() {
    Scene& s = m->scene;
    s.baseMap = std::make_unique<TBitmap>(900, 940);
    s.gantryMap = std::make_unique<TBitmap>(900, 140);
    s.carriageMap = std::make_unique<TBitmap>(80, 80);
    s.frameMap = std::make_unique<TBitmap>(900, 940);
    s.markMap = std::make_unique<TBitmap>(3, 3);
    s.markMap->Canvas.Brush.Color = clFuchsia;
    s.markMap->Canvas.FillRect({0, 0, 3, 3});
    s.screen = &screen.Canvas;
    BuildBaseMap(s);
    BuildGantryMap(s);
    BuildCarriageMap(s);
    ComposeFrame(s, m->carriage);
    ShowFrame(s);
  }
};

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
  static void (*const parts[])(Scene&, const Carriage&) = {DrawGantry, DrawCarriage, DrawCornerSpokes,
                                                           DrawGantrySpokes, DrawBeltMarks};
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

// The same rectangles as a step of the walk restores (old band, both belt rectangles, from
// baseMap to frameMap) and shows (both belt rectangles and the widened new band, to the screen).
void BM_CopyFloor(benchmark::State& state) {
  Bench b;
  Scene& s = b.m->scene;
  int posY = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    const std::uint8_t code = WalkCode(i++);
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
}
BENCHMARK(BM_CopyFloor);

// Reports as usual and keeps the time per iteration of every run for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  std::map<std::string, double> times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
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
    if (name.rfind("BM_Step", 0) == 0)
      std::printf("%s / BM_CopyFloor = %.2f (goal: at most 1.50)\n", name.c_str(), t / floor->second);
  return 0;
}
