// Paced steps in a real window with the real, calibrated clock at the fast speed: how closely a
// step lasts its nominal period (mean actual duration over the period, goal at most 1.02), and
// the processing time that StepMotors measures, as a share of the period. Prints both at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Unit1.h"
#include "mechanics/Pacing.h"
#include "mechanics/timer_unit.h"
#include "platform/qt/Pump.h"
#include "WindowBenchMain.h"

namespace {

// Forwards to the calibrated counter and keeps the first two readings of each step: the ones
// StepMotors takes around MoveStep and ShowPosition.
class RecordingClock final : public IClock {
public:
  explicit RecordingClock(IClock& inner) : inner_(inner) {}
  void StartStep() { count_ = 0; }
  std::uint64_t Span() const { return count_ >= 2 ? first_[1] - first_[0] : 0; }
  std::uint64_t ReadTSC() override {
    const std::uint64_t v = inner_.ReadTSC();
    if (count_ < 2) first_[count_++] = v;
    return v;
  }
  std::uint32_t GetTickCount() override { return inner_.GetTickCount(); }

private:
  IClock& inner_;
  std::uint64_t first_[2] = {};
  int count_ = 2;
};

struct Rig {
  TimeBase calibrated;
  std::unique_ptr<RecordingClock> recorder;
  std::unique_ptr<TForm1> form;
};
Rig* gRig = nullptr;

struct Result {
  double ratio = 0;   // mean actual duration / nominal period
  double procUs = 0;  // mean processing time, microseconds
  double period = 0;  // nominal period, microseconds
  bool ran = false;
};
Result gStraight, gDiagonal;

// Steps to and fro at the fast speed, so the carriage stays near the origin.
void RunPaced(benchmark::State& state, std::uint8_t forth, std::uint8_t back, Result& out) {
  Machine& m = gRig->form->m;
  m.pacing.speedIndex = 3;
  m.pacing.onStep = [](std::uint8_t) { gRig->recorder->StartStep(); };
  const double period = StepPeriod(m.pacing, forth);
  double totalUs = 0, procUs = 0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    StepMotors(m, (steps & 1) ? back : forth);
    const auto end = std::chrono::steady_clock::now();
    totalUs += std::chrono::duration<double, std::micro>(end - start).count();
    procUs += TicksToMicrosecs(m.time, std::int64_t(gRig->recorder->Span()));
    ++steps;
  }
  m.pacing.onStep = nullptr;
  out = {totalUs / double(steps) / period, procUs / double(steps), period, true};
  state.counters["actual/nominal"] = out.ratio;
  state.counters["proc_us"] = out.procUs;
  state.counters["proc_share"] = out.procUs / period;
}

void BM_PacedStepFastStraight(benchmark::State& state) { RunPaced(state, 0, 4, gStraight); }
void BM_PacedStepFastDiagonal(benchmark::State& state) { RunPaced(state, 1, 5, gDiagonal); }
BENCHMARK(BM_PacedStepFastStraight)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PacedStepFastDiagonal)->Iterations(500)->UseRealTime()->Unit(benchmark::kMicrosecond);

void PrintSummary(const char* what, const Result& r) {
  if (!r.ran) return;
  std::printf("%-9s fast step: mean duration / nominal %5.0f us = %.4f (goal <= 1.02)%s\n", what, r.period, r.ratio,
              r.ratio <= 1.02 ? "" : "  MISSED");
  std::printf("%-9s fast step: processing %.1f us = %.2f %% of the %5.0f us period\n", what, r.procUs,
              100.0 * r.procUs / r.period, r.period);
}

// The window's clock records the readings around each step's work.
void OpenWindow() {
  gRig->recorder = std::make_unique<RecordingClock>(*gRig->calibrated.clock);
  TimeBase time = gRig->calibrated;
  time.clock = gRig->recorder.get();
  gRig->form = std::make_unique<TForm1>(time);
  gRig->form->show();
}

void PrintSummaries() {
  PrintSummary("straight", gStraight);
  PrintSummary("diagonal", gDiagonal);
}

void CloseWindow() { gRig->form.reset(); }

}  // namespace

int main(int argc, char** argv) {
  Rig rig;
  gRig = &rig;
  return RunWindowBench(argc, argv, rig.calibrated, {OpenWindow, PrintSummaries, CloseWindow});
}
