// Plotted text: placing a page of characters (ASCII, accented Latin, Greek, Cyrillic) into an
// outline and measuring it, and parsing every face once, as the first text of a run does. The
// goal: a million characters placed in under a second, the faces parsed in under 10 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "drawing/text/Glyphs.h"
#include "hershey/Jhf.h"
#include "hershey/JhfTexts.h"

namespace {

std::u32string Page() {
  const std::u32string line = U"The quick brown fox — «Voilà», naïve façade, Ελληνικά, Русский… ";
  std::u32string page;
  while (page.size() < 10000) page += line;
  return page;
}

void BM_PlaceText(benchmark::State& state) {
  const std::u32string page = Page();
  const Face face = Face(state.range(0));
  for (auto _ : state) {
    Outline out;
    double pen = 0;
    for (const char32_t c : page) {
      AppendGlyph(face, c, Affine::Translate(pen, 0) * Affine::Scale(12, 12), out);
      pen += AdvanceEm(face, c) * 12;
    }
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * page.size());
  state.SetLabel(std::string(FaceName(face)));
}
BENCHMARK(BM_PlaceText)
    ->Arg(int(Face::Sans))
    ->Arg(int(Face::SerifBold))
    ->Arg(int(Face::Mono))
    ->Unit(benchmark::kMillisecond);

void BM_MeasureRun(benchmark::State& state) {
  const std::u32string page = Page();
  for (auto _ : state) benchmark::DoNotOptimize(MeasureRun(Face::Serif, page, 0.05, 0.1).widthEm);
  state.SetItemsProcessed(state.iterations() * page.size());
}
BENCHMARK(BM_MeasureRun)->Unit(benchmark::kMillisecond);

void BM_ParseEveryFace(benchmark::State& state) {
  for (auto _ : state)
    for (const char* jhf : {kJhf_futural, kJhf_futuram, kJhf_timesr, kJhf_timesi, kJhf_timesrb, kJhf_timesib,
                            kJhf_scripts, kJhf_gothiceng, kJhf_rowmans, kJhf_greeks, kJhf_cyrillic})
      benchmark::DoNotOptimize(ParseJhf(jhf).glyphs.data());
}
BENCHMARK(BM_ParseEveryFace)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
