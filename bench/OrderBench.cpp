// The stroke order of "Shorter pen-up travel" against the greedy order: pen-up steps from the
// origin on (a) 20,000 random short segments in a square, (b) 2,000 random closed loops, (c) the
// sample drawings and some SVG files of Debian packages, where installed; and `gryx --info
// --sort` of (a) as a program of its own, wall time. The goals: at most 0.85 of greedy on (a) and
// (b), never more than greedy on (c), at most 1.5 s.
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "drawing/Drawing.h"
#include "drawing/plan/Plan.h"
#include "drawing/plan/StrokeOrder.h"
#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "M" + std::string.
void Add(std::string& s, char command, double x, double y) {
  s += command;
  s += std::to_string(x);
  s += ' ';
  s += std::to_string(y);
}

std::string Svg(const std::vector<std::string>& paths) {
  std::string s = R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" viewBox="0 0 600 600">)";
  s += '\n';
  for (const std::string& d : paths) {
    s += R"(<path fill="none" stroke="black" d=")";
    s += d;
    s += "\"/>\n";
  }
  return s + "</svg>\n";
}

// Segments 3 to 10 units long, in any direction, starting anywhere in the square.
std::string Segments(int count) {
  std::mt19937 rng(22);
  std::uniform_real_distribution<double> at(0, 600), angle(0, 2 * M_PI), length(3, 10);
  std::vector<std::string> paths(count);
  for (std::string& d : paths) {
    const double x = at(rng), y = at(rng), a = angle(rng), l = length(rng);
    Add(d, 'M', std::round(x), std::round(y));
    Add(d, 'L', std::round(std::clamp(x + l * std::cos(a), 0.0, 600.0)),
        std::round(std::clamp(y + l * std::sin(a), 0.0, 600.0)));
  }
  return Svg(paths);
}

// Closed polygons of 12 to 32 corners round a centre, 4 to 30 units out, each corner's distance
// shaken by a fifth.
std::string Loops(int count) {
  std::mt19937 rng(23);
  std::uniform_real_distribution<double> at(30, 570), radius(4, 30), shake(0.8, 1.2), turn(0, 2 * M_PI);
  std::uniform_int_distribution<int> corners(12, 32);
  std::vector<std::string> paths(count);
  for (std::string& d : paths) {
    const double cx = at(rng), cy = at(rng), r = radius(rng), t0 = turn(rng);
    const int n = corners(rng);
    for (int k = 0; k < n; ++k) {
      const double t = t0 + 2 * M_PI * k / n, rk = r * shake(rng);
      Add(d, k ? 'L' : 'M', cx + rk * std::cos(t), cy + rk * std::sin(t));
    }
    d += 'Z';
  }
  return Svg(paths);
}

struct Case {
  std::string name;
  Strokes strokes;
};

struct Files {
  fs::path dir = fs::temp_directory_path() / ("gryx-order-bench-" + std::to_string(::getpid()));
  std::string segments;
  std::vector<Case> cases;
  Files() {
    fs::create_directories(dir);
    segments = Write("segments.svg", Segments(20'000));
    Load("(a) 20,000 segments", segments);
    Load("(b) 2,000 loops", Write("loops.svg", Loops(2'000)));
    for (const char* f : {"harbour.svg", "house.hpgl", "star.gcode"}) Load(f, std::string(GRYX_DRAWINGS) + "/" + f);
    for (const char* f : kDebianSvgs)
      if (fs::exists(f)) Load(fs::path(f).filename().string(), f);
  }
  ~Files() { fs::remove_all(dir); }
  std::string Write(const char* name, const std::string& content) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  void Load(const std::string& name, const std::string& path) {
    Result<Drawing> d = LoadDrawing(path);
    if (!d) return (void)std::printf("%s: %s\n", name.c_str(), d.reason().c_str());
    cases.push_back({name, std::move(d->strokes)});
  }

  // Line drawings (tablet layouts, libwacom-common) and icons (breeze-icon-theme, Adwaita).
  static constexpr const char* kDebianSvgs[] = {
      "/usr/share/libwacom/layouts/cintiq-24hd.svg",
      "/usr/share/libwacom/layouts/ek-remote.svg",
      "/usr/share/libwacom/layouts/intuos-pro-2-l.svg",
      "/usr/share/icons/breeze/applets/256/org.kde.plasma.analogclock.svg",
      "/usr/share/icons/breeze/applets/256/org.kde.plasma.kickoff.svg",
      "/usr/share/icons/breeze/actions/22/globe.svg",
  };
};

Files* gFiles = nullptr;

void BM_Greedy(benchmark::State& state) {
  const Strokes& s = gFiles->cases[std::size_t(state.range(0))].strokes;
  for (auto _ : state) benchmark::DoNotOptimize(GreedyOrder(s, {0, 0}));
}
void BM_ShorterTravel(benchmark::State& state) {
  const Strokes& s = gFiles->cases[std::size_t(state.range(0))].strokes;
  for (auto _ : state) benchmark::DoNotOptimize(ShorterTravelStrokes(s, {0, 0}));
}
BENCHMARK(BM_Greedy)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);
BENCHMARK(BM_ShorterTravel)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Iterations(3);

// Pen-up steps of the greedy order, of file order and of the shorter travel, with pen lifts.
void Figures() {
  std::printf("%-40s %8s %10s %10s %10s %7s %14s\n", "drawing", "strokes", "file", "greedy", "shorter", "ratio",
              "lifts (greedy)");
  for (const Case& c : gFiles->cases) {
    const Plan file = PlanDrawing(c.strokes, {0, 0}, false);
    const Plan greedy = PlanStrokes(c.strokes, GreedyOrder(c.strokes, {0, 0}), {0, 0});
    const Plan shorter = PlanDrawing(c.strokes, {0, 0}, true);
    std::printf("%-40s %8zu %10llu %10llu %10llu %7.3f %6llu (%llu)\n", c.name.c_str(), c.strokes.Count(),
                (unsigned long long)file.stats.penUpSteps, (unsigned long long)greedy.stats.penUpSteps,
                (unsigned long long)shorter.stats.penUpSteps,
                double(shorter.stats.penUpSteps) / double(std::max<std::uint64_t>(1, greedy.stats.penUpSteps)),
                (unsigned long long)shorter.stats.penLifts, (unsigned long long)greedy.stats.penLifts);
  }
}

void RunInfoSorted(const std::string& path) {
  const ProgramRun r = RunProgram(GRYX_BINARY, {"--info", "--sort", path});
  if (!r.started) return (void)std::printf("could not run %s\n", GRYX_BINARY);
  std::printf("gryx --info --sort (a): %.3f s, peak memory %.1f MB, exit %d\n", r.seconds, r.peakMB, r.exit);
}

}  // namespace

int main(int argc, char** argv) {
  if (IsMeasureRun(argc, argv)) return MeasureRun(argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  Files files;
  gFiles = &files;
  benchmark::RunSpecifiedBenchmarks();
  Figures();
  for (int run = 0; run < 3; ++run) RunInfoSorted(files.segments);
  benchmark::Shutdown();
}
