#pragma once
// The main routine of a benchmark that paces steps in real windows, started as the program
// starts: the counter calibrated before any window exists, then the application and the windows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "mechanics/timer_unit.h"
#include "platform/qt/Pump.h"

struct WindowBench {
  std::function<void()> open;     // makes and shows the windows; the application exists
  std::function<void()> summary;  // prints the figures after the benchmarks
  std::function<void()> close;    // destroys the windows before the application
};

inline int RunWindowBench(int argc, char** argv, TimeBase& calibrated, const WindowBench& bench) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  CalibrateClock(calibrated);
  PrepareEventLoop();
  QApplication app(argc, argv);
  bench.open();
  ProcessMessages();
  std::printf("counter rate: %u ticks per microsecond\n", unsigned(calibrated.cpuMHz));
  benchmark::RunSpecifiedBenchmarks();
  bench.summary();
  benchmark::Shutdown();
  bench.close();
  return 0;
}
