// Demo 1 at the fast speed in the program's own window on a real X11 display (scripts/bench.sh
// runs it under scripts/xvfb.sh): what a step costs once the screen is in the loop.
//
// Reported per step: the time spent in its pumps, that is its first pump (which hands the step's
// drawing on, when it is handed on) and every later pump of its wait that took more than
// kBusyPumpUs (one that delivered an event or a paint; the idle pumps of the busy wait only find
// the queue empty and are left out); the late steps, whose period ran more than 50 us over; the
// wall time over the sum of the nominal periods; the X server's share of a core, read from
// /proc/PID/stat of the process named by XVFB_PID. Also the time from a step's start to its first
// pump, which holds what a presentation costs before it reaches Qt (finding the changed parts).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Unit1.h"
#include "mechanics/Pacing.h"
#include "mechanics/timer_unit.h"
#include "platform/qt/Pump.h"
#include "WindowBenchMain.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBusyPumpUs = 20;
constexpr double kLateUs = 50;

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct StepRecord {
  Clock::time_point start;
  double periodUs = 0;
  double pumpUs = 0;  // first pump and the busy later ones
  int pumps = 0;
  Clock::time_point firstPump;  // when the first pump started
  Clock::time_point lastPumpEnd;
  Clock::time_point firstPumpEnd;
};

// Times every outermost pump and charges it to the step in progress. The records are reserved
// before the run, so nothing allocates during it.
class StepTimer : public TPumpObserver {
public:
  std::vector<StepRecord> steps;
  std::vector<double> idlePumps;  // a sample of the pumps left out, for the summary

  void PumpStarted() override {
    if (depth_++ > 0) return;
    started_ = Clock::now();
    if (!steps.empty() && steps.back().pumps == 0) steps.back().firstPump = started_;
  }
  void PumpEnded() override {
    if (--depth_ > 0 || steps.empty()) return;
    const Clock::time_point now = Clock::now();
    const double us = Us(now - started_);
    StepRecord& s = steps.back();
    s.lastPumpEnd = now;
    if (s.pumps == 0) s.firstPumpEnd = now;
    if (s.pumps++ == 0 || us > kBusyPumpUs) s.pumpUs += us;
    else if (idlePumps.size() < idlePumps.capacity()) idlePumps.push_back(us);
  }

private:
  int depth_ = 0;
  Clock::time_point started_;
};

// utime + stime of a process, in seconds; negative when it cannot be read.
double CpuSeconds(const char* pid) {
  if (!pid || !*pid) return -1;
  std::ifstream f(std::string("/proc/") + pid + "/stat");
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(text.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {  // fields 14 and 15 of stat(5)
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

struct Rig {
  TimeBase calibrated;
  std::unique_ptr<TForm1> form;
  StepTimer timer;
  double wallSeconds = 0;
  double xCpuSeconds = -1;  // the X server's, during the run; negative when not read
  bool ran = false;
};
Rig* gRig = nullptr;

// The whole of demo 1, started as a click on its button starts it: the handler runs it all.
void BM_Demo1FastInXWindow(benchmark::State& state) {
  Rig& rig = *gRig;
  StepTimer& timer = rig.timer;
  timer.steps.clear();
  timer.idlePumps.clear();
  timer.steps.reserve(40000);
  timer.idlePumps.reserve(200000);
  Machine& m = rig.form->m;
  m.pacing.speedIndex = 3;
  m.pacing.onStep = [&](std::uint8_t d) {
    if (timer.steps.size() == timer.steps.capacity()) return;
    StepRecord& s = timer.steps.emplace_back();
    s.start = Clock::now();
    s.periodUs = double(StepPeriod(m.pacing, d));
  };
  const char* xvfb = std::getenv("XVFB_PID");
  for (auto _ : state) {
    SetPumpObserver(&timer);
    const double xBefore = CpuSeconds(xvfb);
    const auto start = Clock::now();
    rig.form->demoBtn1->click();
    const auto end = Clock::now();
    const double xAfter = CpuSeconds(xvfb);
    SetPumpObserver(nullptr);
    rig.wallSeconds = std::chrono::duration<double>(end - start).count();
    rig.xCpuSeconds = xBefore >= 0 && xAfter >= 0 ? xAfter - xBefore : -1;
  }
  m.pacing.onStep = nullptr;
  rig.ran = true;
  state.counters["steps"] = double(timer.steps.size());
}
BENCHMARK(BM_Demo1FastInXWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void PrintSummary() {
  const Rig& rig = *gRig;
  if (!rig.ran) return;
  const StepTimer& timer = rig.timer;
  std::vector<double> pump, beforePump;
  double nominalUs = 0;
  std::size_t late = 0, lateInWait = 0;
  const std::size_t n = timer.steps.size();
  for (std::size_t i = 0; i < n; ++i) {
    const StepRecord& s = timer.steps[i];
    pump.push_back(s.pumpUs);
    beforePump.push_back(Us(s.firstPump - s.start));
    nominalUs += s.periodUs;
    // The last step ends with its wait's last pump: after it the handler's own end follows.
    const Clock::time_point next = i + 1 < n ? timer.steps[i + 1].start : s.lastPumpEnd;
    if (Us(next - s.start) <= s.periodUs + kLateUs) continue;
    ++late;
    // The drawing and the first pump ended in time: the period was overrun in the busy wait.
    lateInWait += Us(s.firstPumpEnd - s.start) <= s.periodUs;
  }
  const double wall = rig.wallSeconds;
  std::printf("demo 1, fast speed, in the window on the X11 platform: %zu steps\n", n);
  std::printf("pump time per step: median %.0f us, 90th percentile %.0f us (goal: median <= 150 us);"
              " idle pumps left out, median %.1f us\n",
              Percentile(pump, 0.5), Percentile(pump, 0.9), Percentile(timer.idlePumps, 0.5));
  std::printf("before the first pump (the step's drawing and readouts; every 8 ms the changed parts"
              " found): median %.0f us, 90th percentile %.0f us\n",
              Percentile(beforePump, 0.5), Percentile(beforePump, 0.9));
  std::printf("late steps (over %.0f us past the period): %zu of %zu (goal: at most 1 in 10,000);"
              " %zu of them had drawn and presented within the period and ran over in the wait\n",
              kLateUs, late, n, lateInWait);
  std::printf("wall time over nominal: %.3f s / %.3f s = %.4f (goal <= 1.003)\n", wall, nominalUs * 1e-6,
              wall / (nominalUs * 1e-6));
  if (rig.xCpuSeconds >= 0) std::printf("X server: %.1f %% of a core\n", 100 * rig.xCpuSeconds / wall);
  else std::printf("X server: CPU time not read (XVFB_PID not set)\n");
}

// The window as the program shows it, given time to map and take its first paint.
void OpenWindow() {
  gRig->form = std::make_unique<TForm1>(gRig->calibrated);
  gRig->form->show();
  for (const auto until = Clock::now() + std::chrono::milliseconds(700); Clock::now() < until;) ProcessMessages();
}

void CloseWindow() { gRig->form.reset(); }

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "WindowBench needs an X display: run it under scripts/xvfb.sh\n");
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 0);  // the point is the X server in the loop
  Rig rig;
  gRig = &rig;
  return RunWindowBench(argc, argv, rig.calibrated, {OpenWindow, PrintSummary, CloseWindow});
}
