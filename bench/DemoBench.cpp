// Whole demonstrations in a real window. With a fake clock every paced wait ends after its first
// pump, so the rate is that of the computation alone: steps per second of demo 1 and demo 3.
// With the real, calibrated clock at the fast speed a demonstration should last the sum of the
// nominal periods of its steps: wall time over that sum, goal at most 1.02. Prints both at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Unit1.h"
#include "demos/demo_unit.h"
#include "mechanics/Pacing.h"
#include "mechanics/timer_unit.h"
#include "platform/qt/Pump.h"
#include "support/FakeClock.h"
#include "WindowBenchMain.h"

namespace {

struct Rig {
  FakeClock fake;
  TimeBase calibrated;
  std::unique_ptr<TForm1> fakeForm;  // paced by the fake clock
  std::unique_ptr<TForm1> realForm;  // paced by the calibrated counter
};
Rig* gRig = nullptr;

struct Result {
  double steps = 0;
  double seconds = 0;
  double nominalSeconds = 0;
  bool ran = false;
};
Result gComputation[4], gPaced[4];

// One whole demonstration n from the origin at the fast speed; the wall time and the steps with
// their nominal periods.
void RunWhole(benchmark::State& state, TForm1& form, std::uint8_t n, Result& out) {
  Machine& m = form.m;
  m.pacing.speedIndex = 3;
  m.pacing.onStep = nullptr;
  form.resetBtnClick(form.resetBtn);
  double steps = 0, nominalUs = 0;
  m.pacing.onStep = [&](std::uint8_t d) {
    ++steps;
    nominalUs += StepPeriod(m.pacing, d);
  };
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RunDemo(m, m.demo, n);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  m.pacing.onStep = nullptr;
  out = {steps, seconds, nominalUs * 1e-6, true};
  state.counters["steps"] = steps;
  state.counters["steps/s"] = steps / seconds;
  if (&form == gRig->realForm.get()) state.counters["wall/nominal"] = seconds / out.nominalSeconds;
}

void BM_Demo1Computation(benchmark::State& s) { RunWhole(s, *gRig->fakeForm, 1, gComputation[1]); }
void BM_Demo3Computation(benchmark::State& s) { RunWhole(s, *gRig->fakeForm, 3, gComputation[3]); }
void BM_Demo1PacedFast(benchmark::State& s) { RunWhole(s, *gRig->realForm, 1, gPaced[1]); }
void BM_Demo3PacedFast(benchmark::State& s) { RunWhole(s, *gRig->realForm, 3, gPaced[3]); }
BENCHMARK(BM_Demo1Computation)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Demo3Computation)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Demo1PacedFast)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Demo3PacedFast)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void PrintSummary() {
  for (const int n : {1, 3}) {
    const Result& c = gComputation[n];
    if (c.ran)
      std::printf("demo %d, computation: %.0f steps in %.3f s = %.0f steps per second\n", n, c.steps, c.seconds,
                  c.steps / c.seconds);
    const Result& p = gPaced[n];
    if (p.ran) {
      const double ratio = p.seconds / p.nominalSeconds;
      std::printf("demo %d, fast speed: %.3f s over %.3f s nominal = %.4f (goal <= 1.02)%s\n", n, p.seconds,
                  p.nominalSeconds, ratio, ratio <= 1.02 ? "" : "  MISSED");
    }
  }
}

// One window paced by the fake clock, one by the calibrated counter.
void OpenWindows() {
  TimeBase fakeTime;
  fakeTime.clock = &gRig->fake;
  gRig->fakeForm = std::make_unique<TForm1>(fakeTime);
  gRig->realForm = std::make_unique<TForm1>(gRig->calibrated);
  gRig->fakeForm->show();
  gRig->realForm->show();
}

void CloseWindows() {
  gRig->realForm.reset();
  gRig->fakeForm.reset();
}

}  // namespace

int main(int argc, char** argv) {
  Rig rig;
  gRig = &rig;
  return RunWindowBench(argc, argv, rig.calibrated, {OpenWindows, PrintSummary, CloseWindows});
}
