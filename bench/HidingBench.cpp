// Hidden lines: a fill-heavy SVG of 20,000 overlapping filled circles and polygons in six colours
// on a white background, read, hidden and planned as --info does, with and without hatching, in
// this process and as the program itself (wall time and peak memory at the end); goals: at most
// 1.5 s and 300 MB, 3 s with hatching. And the choice of polygon library: the union of the
// drawing's 20,000 flattened shapes in one call, by Clipper and by GEOS.
#include <benchmark/benchmark.h>
#include <geos_c.h>
#include <polyclipping/clipper.hpp>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "drawing/Drawing.h"
#include "drawing/InfoText.h"
#include "drawing/plan/Plan.h"
#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// MakeShapes picks an index with `rng() % 6`, so that modulus must follow the length of this list.
// White is also the fill of the background rectangle.
constexpr const char* kColours[] = {"#e41a1c", "#377eb8", "#4daf4a", "#984ea3", "#ff7f00", "white"};

// `colour` indexes kColours. `sides` counts for polygons alone: a circle carries a drawn value
// too, but is written from its centre and radius.
struct Shape {
  bool circle;
  double x, y, r;
  int sides, colour;
};

// The seed is fixed, so the SVG and the union benchmarks work on the same shapes in each run. Even
// indices become circles and odd ones polygons, 10,000 of each for a count of 20,000; `3 + rng() %
// 6` gives 3 to 8 sides.
std::vector<Shape> MakeShapes(std::size_t count) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> at(0, 1000), size(3, 25);
  std::vector<Shape> shapes;
  for (std::size_t i = 0; i < count; ++i)
    shapes.push_back({i % 2 == 0, at(rng), at(rng), size(rng), 3 + int(rng() % 6), int(rng() % 6)});
  return shapes;
}

// Spaces n corners evenly round the centre, turned by the radius taken as an angle in radians, so
// shapes of different size also differ in direction. The first corner is not repeated at the end;
// a caller that needs a closed ring must close it.
std::vector<std::pair<double, double>> Corners(const Shape& s, int n) {
  std::vector<std::pair<double, double>> p;
  for (int k = 0; k < n; ++k) {
    const double a = 2 * std::numbers::pi * k / n + s.r;
    p.push_back({s.x + s.r * std::cos(a), s.y + s.r * std::sin(a)});
  }
  return p;
}

std::string MakeSvg(const std::vector<Shape>& shapes) {
  std::string s = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000">)"
                  R"(<rect width="1000" height="1000" fill="white"/>)";
  // Room for the longest circle element: with both centres at 1000.00, a radius of 25.00 and a
  // seven-character colour it takes 60 characters and the terminator.
  char buf[96];
  for (const Shape& sh : shapes) {
    if (sh.circle) {
      std::snprintf(buf, sizeof buf, R"(<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>)", sh.x, sh.y, sh.r,
                    kColours[sh.colour]);
      s += buf;
      continue;
    }
    s += R"(<polygon fill=")" + std::string(kColours[sh.colour]) + R"(" points=")";
    for (const auto& [x, y] : Corners(sh, sh.sides)) {
      std::snprintf(buf, sizeof buf, "%.2f,%.2f ", x, y);
      s += buf;
    }
    s += R"("/>)";
  }
  return s + "</svg>";
}

struct Files {
  fs::path dir = fs::temp_directory_path() / ("gryx-hiding-bench-" + std::to_string(::getpid()));
  // Initialised before the constructor body, which writes the SVG from it, and kept because Rings
  // builds the union input from the same shapes.
  std::vector<Shape> shapes = MakeShapes(20'000);
  std::string svg;
  Files() {
    fs::create_directories(dir);
    svg = (dir / "fills.svg").string();
    std::ofstream(svg, std::ios::binary) << MakeSvg(shapes);
  }
  ~Files() { fs::remove_all(dir); }
};

// Benchmark functions receive nothing but their State, so main sets this before it runs them.
Files* gFiles = nullptr;

void Info(benchmark::State& state, const HidingOptions& hiding) {
  for (auto _ : state) {
    const Result<Drawing> d = LoadDrawing(gFiles->svg, hiding);
    if (!d) return state.SkipWithError(d.reason().c_str());
    const Plan plan = PlanDrawing(d->strokes, {0, 0}, false);
    benchmark::DoNotOptimize(InfoText(*d, plan.stats));
    state.counters["points"] = double(d->strokes.points.size());
    // The hidden part of the whole as a percentage: 30 hidden and 70 plotted give 30. The tiny
    // lower bound turns an empty drawing into 0 instead of a division by zero.
    state.counters["hidden%"] = 100 * d->hiding.hidden / std::max(1e-9, d->hiding.plotted + d->hiding.hidden);
  }
}

void BM_InfoEveryOutline(benchmark::State& s) { Info(s, {.hide = false}); }
void BM_InfoHidden(benchmark::State& s) { Info(s, {}); }
void BM_InfoHatched(benchmark::State& s) { Info(s, {.hatch = true}); }
BENCHMARK(BM_InfoEveryOutline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InfoHidden)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InfoHatched)->Unit(benchmark::kMillisecond)->Iterations(3);

// The shapes as 64-gons (circles) and their polygons, in units of 1/1000 px.
std::vector<std::vector<std::pair<double, double>>> Rings() {
  std::vector<std::vector<std::pair<double, double>>> rings;
  for (const Shape& s : gFiles->shapes) rings.push_back(Corners(s, s.circle ? 64 : s.sides));
  return rings;
}

void BM_UnionClipper(benchmark::State& state) {
  // Built before the timed loop, so making the corners does not count; the conversion to the
  // library's own types inside it does.
  const auto rings = Rings();
  for (auto _ : state) {
    ClipperLib::Paths in;
    for (const auto& r : rings) {
      ClipperLib::Path p;
      // Clipper works on integers, so three decimals are kept by scaling and the rest is cut off:
      // 12.3456 becomes 12345.
      for (const auto& [x, y] : r) p.push_back({ClipperLib::cInt(x * 1000), ClipperLib::cInt(y * 1000)});
      in.push_back(std::move(p));
    }
    ClipperLib::Clipper c;
    c.AddPaths(in, ClipperLib::ptSubject, true);
    ClipperLib::Paths out;
    // With the non-zero rule an area covered by several shapes stays filled; even-odd would open
    // holes where two overlap.
    c.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    // Outer boundaries and holes both count here, whereas GEOS counts polygons with their holes
    // inside, so the two counters need not agree.
    state.counters["rings"] = double(out.size());
  }
}

void BM_UnionGeos(benchmark::State& state) {
  const auto rings = Rings();
  GEOSContextHandle_t h = GEOS_init_r();
  for (auto _ : state) {
    std::vector<GEOSGeometry*> polygons;
    for (const auto& r : rings) {
      GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, unsigned(r.size() + 1), 2);
      // GEOS wants the first point repeated at the end: for a triangle i runs from 0 to 3 and the
      // modulo yields corners 0, 1, 2, 0.
      for (std::size_t i = 0; i <= r.size(); ++i)
        GEOSCoordSeq_setXY_r(h, seq, unsigned(i), r[i % r.size()].first, r[i % r.size()].second);
      polygons.push_back(GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, seq), nullptr, 0));
    }
    // Ownership passes upward, from sequence to ring to polygon to collection, so destroying `all`
    // frees the whole input. The union is a geometry of its own and is destroyed separately.
    GEOSGeometry* all = GEOSGeom_createCollection_r(h, GEOS_MULTIPOLYGON, polygons.data(), unsigned(polygons.size()));
    GEOSGeometry* u = GEOSUnaryUnion_r(h, all);
    state.counters["parts"] = u ? double(GEOSGetNumGeometries_r(h, u)) : 0;
    if (u) GEOSGeom_destroy_r(h, u);
    GEOSGeom_destroy_r(h, all);
  }
  GEOS_finish_r(h);
}
BENCHMARK(BM_UnionClipper)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnionGeos)->Unit(benchmark::kMillisecond)->Iterations(3);

void RunInfo(const char* label, const std::vector<std::string>& args) {
  const ProgramRun r = RunProgram(GRYX_BINARY, args);
  if (!r.started) return (void)std::printf("%s: could not run %s\n", label, GRYX_BINARY);
  std::printf("gryx --info %-22s %.3f s, peak memory %.1f MB, exit %d\n", label, r.seconds, r.peakMB, r.exit);
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first so that a measuring run returns before the benchmark library starts or the drawing
  // is generated.
  if (IsMeasureRun(argc, argv)) return MeasureRun(argv);
  benchmark::Initialize(&argc, argv);
  // Lives until main returns, since the program runs below still read the SVG that its destructor
  // deletes.
  Files files;
  gFiles = &files;
  benchmark::RunSpecifiedBenchmarks();
  for (int run = 0; run < 3; ++run) {
    RunInfo("(fills, every outline)", {"--info", "--every-outline", files.svg});
    RunInfo("(fills, hidden)", {"--info", files.svg});
    RunInfo("(fills, hatched)", {"--info", "--hatch", files.svg});
  }
  benchmark::Shutdown();
}
