// Start-up and memory: the time from a calibrated clock to the first paint of the machine picture
// (the application object, the window with all its pictures, the first show), and the peak memory
// of the process with the window open.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/Unit1.h"
#include "mechanics/timer_unit.h"
#include "platform/qt/Pump.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Makes the window, shows it and pumps until PaintBox1 has painted; returns the milliseconds.
double WindowToFirstPaint(const TimeBase& time, std::unique_ptr<TForm1>& form) {
  const auto start = Clock::now();
  form = std::make_unique<TForm1>(time);
  bool painted = false;
  auto paint = form->PaintBox1->OnPaint;
  form->PaintBox1->OnPaint = [&](TControl* s) {
    paint(s);
    painted = true;
  };
  form->show();
  while (!painted) ProcessMessages();
  const double ms = Millis(Clock::now() - start);
  form->PaintBox1->OnPaint = paint;
  return ms;
}

TimeBase gTime;

void BM_WindowToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<TForm1> form;
    state.SetIterationTime(WindowToFirstPaint(gTime, form) / 1000.0);
    form.reset();
    ProcessMessages();
  }
}
BENCHMARK(BM_WindowToFirstPaint)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

long PeakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  CalibrateClock(gTime);

  // The program's own start-up, once: application object, window, first paint.
  const auto start = Clock::now();
  PrepareEventLoop();
  QApplication app(argc, argv);
  const double appMs = Millis(Clock::now() - start);
  std::unique_ptr<TForm1> form;
  const double windowMs = WindowToFirstPaint(gTime, form);
  std::printf("start-up after calibration to the first paint: %.1f ms (application %.1f ms, "
              "window and first paint %.1f ms)\n",
              appMs + windowMs, appMs, windowMs);
  std::printf("peak memory with the window open: %.1f MiB\n", double(PeakKiB()) / 1024.0);
  form.reset();
  ProcessMessages();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
