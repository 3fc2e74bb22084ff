// Drawing files: reading, fitting and planning a generated 10 MB HPGL file, a 10 MB SVG of one
// million points and a 10 MB G-code file as pstoedit writes it, in this process (the work of
// --info) and as the program itself, whose wall time and peak memory are shown at the end. The
// goals: at most 0.5 s each and the SVG in at most 0.25 s; the SVG and the HPGL under 80 MB.
// --export of the SVG, as G-code, HP-GL and SVG, beside its --info: within 1.5 times its time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "drawing/Drawing.h"
#include "drawing/InfoText.h"
#include "drawing/plan/Plan.h"
#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// Random walks of 100 points, pen up between them, in plotter units 0..9999.
std::string MakeHpgl(std::size_t bytes) {
  std::mt19937 rng(1);
  std::string s = "IN;SP1;";
  while (s.size() < bytes) {
    s += "PU" + std::to_string(rng() % 10000) + "," + std::to_string(rng() % 10000) + ";PD";
    for (int i = 0; i < 100; ++i) {
      if (i) s += ',';
      s += std::to_string(rng() % 10000) + "," + std::to_string(rng() % 10000);
    }
    s += ";\n";
  }
  return s;
}

// Paths of 100 points each, a million points in all.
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

// pstoedit's shape: parameters for the scale and the Z levels, every coordinate an expression;
// paths of 100 points with a plunge before and a lift after, and an arc closing each.
std::string MakeGcode(std::size_t bytes) {
  std::mt19937 rng(3);
  std::string s =
      "G20\nG90\nG17\nG64 P0.003\n#1000 = 0.100\n#1001 = 10.0\n#1002 = -0.010\n#1003 = 0.0139\n"
      "#1004 = 0.0139\nM3 S15000\nG4 P2\nM7\nG01 Z#1000 F#1001\n";
  auto coordinate = [&] { return std::to_string(rng() % 1000) + "." + std::to_string(rng() % 1000); };
  while (s.size() < bytes) {
    s += "\nG00 Z#1000\nG00 X[#1003*" + coordinate() + "] Y[#1004*" + coordinate() + "]\nG01 Z#1002\n";
    for (int i = 0; i < 100; ++i) s += " G01 X[#1003*" + coordinate() + "] Y[#1004*" + coordinate() + "]\n";
    s += "G02 X[#1003*500] Y[#1004*500] I[#1003*10] J0\n";
  }
  return s + "G00 Z#1000\nM5\nM9\nM2\n";
}

struct Files {
  fs::path dir = fs::temp_directory_path() / ("gryx-drawing-bench-" + std::to_string(::getpid()));
  std::string hpgl, svg, gcode;
  Files() {
    fs::create_directories(dir);
    hpgl = Write("walks.plt", MakeHpgl(10'000'000));
    svg = Write("million.svg", MakeSvg(1'000'000));
    gcode = Write("pstoedit.ngc", MakeGcode(10'000'000));
  }
  ~Files() { fs::remove_all(dir); }
  std::string Write(const char* name, const std::string& content) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
};

Files* gFiles = nullptr;

void Info(benchmark::State& state, const std::string& path, bool sort) {
  for (auto _ : state) {
    const Result<Drawing> d = LoadDrawing(path);
    if (!d) {
      state.SkipWithError(d.reason().c_str());
      return;
    }
    const Plan plan = PlanDrawing(d->strokes, {0, 0}, sort);
    benchmark::DoNotOptimize(InfoText(*d, plan.stats));
    state.counters["points"] = double(d->strokes.points.size());
    state.counters["MB"] = double(fs::file_size(path)) / 1e6;
  }
}

void BM_InfoHpgl(benchmark::State& s) { Info(s, gFiles->hpgl, false); }
void BM_InfoSvg(benchmark::State& s) { Info(s, gFiles->svg, false); }
void BM_InfoHpglSorted(benchmark::State& s) { Info(s, gFiles->hpgl, true); }
void BM_InfoGcode(benchmark::State& s) { Info(s, gFiles->gcode, false); }
BENCHMARK(BM_InfoHpgl)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InfoSvg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InfoHpglSorted)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InfoGcode)->Unit(benchmark::kMillisecond)->Iterations(5);

// `gryx --info path` as a process of its own: wall seconds and peak resident megabytes.
void RunInfo(const char* label, const std::string& path) {
  const ProgramRun r = RunProgram(GRYX_BINARY, {"--info", path});
  if (!r.started) return (void)std::printf("%s: could not run %s\n", label, GRYX_BINARY);
  std::printf("gryx --info %-12s %.3f s, peak memory %.1f MB, exit %d\n", label, r.seconds, r.peakMB, r.exit);
}

// `gryx --export svg OUT` as a process of its own, beside --info of the same file.
void RunExport(const char* label, const std::string& path, const std::string& out) {
  const ProgramRun r = RunProgram(GRYX_BINARY, {"--export", path, out});
  if (!r.started) return (void)std::printf("%s: could not run %s\n", label, GRYX_BINARY);
  std::printf("gryx --export %-10s %.3f s, peak memory %.1f MB, exit %d, %.1f MB written\n", label, r.seconds,
              r.peakMB, r.exit, double(fs::file_size(out)) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  if (IsMeasureRun(argc, argv)) return MeasureRun(argv);
  benchmark::Initialize(&argc, argv);
  Files files;
  gFiles = &files;
  benchmark::RunSpecifiedBenchmarks();
  for (int run = 0; run < 3; ++run) {
    RunInfo("(10 MB HPGL)", files.hpgl);
    RunInfo("(10 MB SVG)", files.svg);
    RunInfo("(10 MB G-code)", files.gcode);
  }
  for (int run = 0; run < 3; ++run) {
    RunInfo("(10 MB SVG)", files.svg);
    for (const char* out : {"million.gcode", "million.plt", "million-out.svg"})
      RunExport(out, files.svg, (files.dir / out).string());
  }
  benchmark::Shutdown();
}
