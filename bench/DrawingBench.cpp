// Drawing files: reading, fitting and planning a generated 10 MB HPGL file, a 10 MB SVG of one
// million points and a 10 MB G-code file as pstoedit writes it, in this process (the work of
// --info) and as the program itself, whose wall time and peak memory are shown at the end. The
// goals: at most 0.5 s each and the SVG in at most 0.25 s; the SVG and the HPGL under 80 MB.
// --export of the SVG, as G-code, HP-GL and SVG, beside its --info: within 1.5 times its time.
// The SVG is also set beside Python's ElementTree parsing the same file, each a process of its
// own, the quickest of three runs each: `gryx --info` in at most 0.6 of Python's time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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

// Paths of 100 points each, a million points in all; black, or with pens in four colours by turns.
std::string MakeSvg(std::size_t points, bool pens = false) {
  static const char* const kColours[] = {"black", "red", "#1f77b4", "green"};
  std::mt19937 rng(2);
  std::string s = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10000" height="10000">)";
  s += '\n';
  for (std::size_t n = 0, path = 0; n < points; ++path) {
    s += R"(<path fill="none" stroke=")";
    s += pens ? kColours[path % 4] : "black";
    s += R"(" d="M)";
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
  std::string s = "G20\nG90\nG17\nG64 P0.003\n#1000 = 0.100\n#1001 = 10.0\n#1002 = -0.010\n#1003 = 0.0139\n"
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
  std::string hpgl, svg, gcode, svgPens;
  Files() {
    fs::create_directories(dir);
    hpgl = Write("walks.plt", MakeHpgl(10'000'000));
    svg = Write("million.svg", MakeSvg(1'000'000));
    svgPens = Write("million-pens.svg", MakeSvg(1'000'000, true));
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

void Info(benchmark::State& state, const std::string& path, bool sort, const HidingOptions& hiding = {}) {
  for (auto _ : state) {
    const Result<Drawing> d = LoadDrawing(path, hiding);
    if (!d) {
      state.SkipWithError(d.reason().c_str());
      return;
    }
    const Plan plan = PlanDrawing(d->strokes, {0, 0}, sort, d->pens);
    benchmark::DoNotOptimize(InfoText(*d, plan.stats));
    state.counters["points"] = double(d->strokes.points.size());
    state.counters["MB"] = double(fs::file_size(path)) / 1e6;
  }
}

void BM_InfoHpgl(benchmark::State& s) { Info(s, gFiles->hpgl, false); }
void BM_InfoSvg(benchmark::State& s) { Info(s, gFiles->svg, false); }
// Strokes of four colours and one width hide nothing of each other: read as the program reads
// them, covered lines hidden, and planned pen by pen.
void BM_InfoSvgPens(benchmark::State& s) { Info(s, gFiles->svgPens, false); }
void BM_InfoHpglSorted(benchmark::State& s) { Info(s, gFiles->hpgl, true); }
void BM_InfoGcode(benchmark::State& s) { Info(s, gFiles->gcode, false); }
BENCHMARK(BM_InfoHpgl)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InfoSvg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InfoSvgPens)->Unit(benchmark::kMillisecond)->Iterations(5);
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
  std::printf("gryx --export %-10s %.3f s, peak memory %.1f MB, exit %d, %.1f MB written\n", label, r.seconds, r.peakMB,
              r.exit, double(fs::file_size(out)) / 1e6);
}

// The quickest of `runs` runs of a program: wall seconds, 0 when it did not run.
double Quickest(const std::string& program, const std::vector<std::string>& args, int runs) {
  double best = 0;
  for (int i = 0; i < runs; ++i) {
    const ProgramRun r = RunProgram(program, args);
    if (!r.started || r.exit != 0) return 0;
    best = i == 0 ? r.seconds : std::min(best, r.seconds);
  }
  return best;
}

// The interpreter that `python3` in a shell is: asked itself, so that a launcher in PATH (pyenv's
// shims are shell scripts) does not count as Python's time.
std::string Python() {
  FILE* p = ::popen("python3 -c 'import sys; print(sys.executable)' 2>/dev/null", "r");
  if (!p) return "python3";
  char line[4096] = {};
  const bool read = std::fgets(line, sizeof line, p) != nullptr;
  ::pclose(p);
  std::string path = read ? line : "";
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  return path.empty() ? "python3" : path;
}

// As `python3 -c 'import xml.etree.ElementTree as E; E.parse(f)'`, typed in a shell, runs.
void CompareWithPython(const std::string& svg) {
  const double gryx = Quickest(GRYX_BINARY, {"--info", svg}, 3);
  const double python =
      Quickest(Python(), {"-c", "import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])", svg}, 3);
  if (gryx == 0 || python == 0) return (void)std::printf("(10 MB SVG) beside Python: could not run both\n");
  std::printf("(10 MB SVG) gryx --info %.3f s, Python's ElementTree parse %.3f s: %.2f of its time (goal 0.6)\n", gryx,
              python, gryx / python);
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
  CompareWithPython(files.svg);
  benchmark::Shutdown();
}
