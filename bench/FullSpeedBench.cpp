// A drawing plotted at full speed in the program's own window on a real X11 display
// (scripts/bench.sh runs it under scripts/xvfb.sh): the 10 MB SVG of a million points that
// DrawingBench reads, plotted whole as the window plots a dropped file, against the sheet of
// --render of the same plan in the same run; the X server's share of a core during it and during
// a stretch of the same plot at "fast"; and the machine's own cost per step at full speed without
// a window (nothing presented, nothing pumped). Goal: at least 1,000,000 steps a second in the
// window, the X server's share no higher than at "fast".
#include <QApplication>
#include <QAction>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/DrawingSession.h"
#include "app/SheetRender.h"
#include "app/Unit1.h"
#include "demos/PlotDrawing.h"
#include "drawing/Drawing.h"
#include "mechanics/timer_unit.h"
#include "platform/qt/Pump.h"
#include "support/WindowlessMachine.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// As DrawingBench makes it: paths of 100 random points each, a million points in all.
std::string MakeSvg(std::size_t points) {
  std::mt19937 rng(2);
  std::string s = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10000" height="10000">)";
  s += '\n';
  for (std::size_t n = 0; n < points;) {
    s += R"(<path fill="none" stroke="black" d="M)";
    for (int i = 0; i < 100; ++i, ++n) {
      if (i == 1) s += 'L';
      s += std::to_string(rng() % 10000) + ' ' + std::to_string(rng() % 10000) + ' ';
    }
    s += "\"/>\n";
  }
  return s + "</svg>\n";
}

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
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

std::uint64_t Steps(const Plan& plan) { return plan.stats.penDownSteps + plan.stats.penUpSteps; }

// The window's plot of path from the origin, as a dropped file is plotted: the wall time of it
// all, reading and planning included, and the wall time and the X server's CPU time from the
// first step on. stopAfter: "stop" once that many steps are made, 0 for none.
struct WindowRun {
  double seconds = 0, steppingSeconds = 0, xSeconds = -1;
  std::uint64_t steps = 0;
};
WindowRun PlotInWindow(TForm1& form, const std::string& path, bool fullSpeed, std::uint64_t stopAfter) {
  Machine& m = form.m;
  form.eraseBtn->click();
  m.pacing.speedIndex = 3;
  form.drawings.fullSpeedItem->setChecked(fullSpeed);
  WindowRun run;
  const char* xvfb = std::getenv("XVFB_PID");
  double x0 = -1;
  Clock::time_point firstStep;
  m.pacing.onStep = [&](std::uint8_t) {
    if (run.steps == 0) {
      x0 = CpuSeconds(xvfb);
      firstStep = Clock::now();
    }
    if (++run.steps == stopAfter) m.demo.demoRunning = false;
  };
  const auto start = Clock::now();
  {
    const THandlerScope scope;
    form.drawings.PlotFile(path);
  }
  run.seconds = Seconds(start);
  run.steppingSeconds = Seconds(firstStep);
  const double x1 = CpuSeconds(xvfb);
  run.xSeconds = x0 >= 0 && x1 >= 0 ? x1 - x0 : -1;
  m.pacing.onStep = nullptr;
  return run;
}

// Back to the origin with the pen up, unpaced, for the next plot.
void Home(Machine& m) {
  m.carriage.penDown = false;
  m.carriage.posX = m.carriage.posY = 0;
  ComposeFrame(m.scene, m.carriage);
  ShowFrame(m.scene);
}

void PrintX(const char* what, const WindowRun& r) {
  if (r.xSeconds < 0) return (void)std::printf("%s: X server's CPU time not read (XVFB_PID not set)\n", what);
  std::printf("%s: X server %.1f %% of a core while stepping (%.2f s of %.2f s)\n", what,
              100 * r.xSeconds / r.steppingSeconds, r.xSeconds, r.steppingSeconds);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "FullSpeedBench needs an X display: run it under scripts/xvfb.sh\n");
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 0);
  TimeBase calibrated;
  CalibrateClock(calibrated);
  PrepareEventLoop();
  QApplication app(argc, argv);

  const fs::path dir = fs::temp_directory_path() / ("gryx-full-speed-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "million.svg").string();
  std::ofstream(path) << MakeSvg(1'000'000);
  const Result<Drawing> drawing = LoadDrawing(path);
  if (!drawing) return std::fprintf(stderr, "%s\n", drawing.reason().c_str()), 1;
  const Plan plan = PlanDrawing(drawing->strokes, {0, 0}, false);
  std::printf("million.svg: %zu bytes, %s steps\n", std::size_t(fs::file_size(path)),
              std::to_string(Steps(plan)).c_str());

  // --render's sheet: the same steps, no pacing, no picture but the dots.
  auto start = Clock::now();
  const auto sheet = PlotOnFreshSheet(plan);
  const double render = Seconds(start);
  std::printf("--render's plot of the plan: %.3f s, %.1f million steps a second\n", render,
              double(Steps(plan)) / render / 1e6);

  // Without a window: the machine's own cost per step at full speed.
  {
    WindowlessMachine w;
    w.m->time = calibrated;
    w.m->demo.plots.fullSpeed = true;
    start = Clock::now();
    PlotPlan(*w.m, w.m->demo, plan);
    const double s = Seconds(start);
    std::printf("full speed without a window (offscreen machine, nothing presented): %.3f s, %.1f million steps a"
                " second, %.1f ns a step; sheet as --render's: %s\n",
                s, double(Steps(plan)) / s / 1e6, s * 1e9 / double(Steps(plan)),
                w.m->scene.baseMap->SamePixels(*sheet) ? "yes" : "NO");
  }

  auto form = std::make_unique<TForm1>(calibrated);
  form->show();
  for (const auto until = Clock::now() + std::chrono::milliseconds(700); Clock::now() < until;) ProcessMessages();

  const WindowRun full = PlotInWindow(*form, path, true, 0);
  std::printf("full speed in the window: read, plan and plot, as a drop, %.3f s; the steps %.3f s, %.2f million a"
              " second, %.2f x --render's time; sheet as --render's: %s\n",
              full.seconds, full.steppingSeconds, double(full.steps) / full.steppingSeconds / 1e6,
              full.steppingSeconds / render, form->m.scene.baseMap->SamePixels(*sheet) ? "yes" : "NO");
  PrintX("  at full speed", full);
  Home(form->m);
  // 1500 steps at "fast": some 3.5 s.
  const WindowRun fast = PlotInWindow(*form, path, false, 1500);
  PrintX("  the same plot's first 1500 steps at fast", fast);
  std::printf("goal: at least 1 million steps a second in the window (%s); the X server's share no higher than at"
              " fast (%s)\n",
              double(full.steps) / full.steppingSeconds >= 1e6 ? "met" : "NOT met",
              full.xSeconds < 0 || full.xSeconds / full.steppingSeconds <= fast.xSeconds / fast.steppingSeconds
                  ? "met"
                  : "NOT met");
  form.reset();
  fs::remove_all(dir);
  return 0;
}
