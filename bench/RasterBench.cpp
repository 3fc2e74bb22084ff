// The canvas operations of the per-step redraw at their real sizes: the band copies (about 400k
// pixels a step), the 900 x 140 transparent gantry, the 80 x 80 carriage, and the wide belt
// lines, ellipses and arcs of the artwork. Bytes per second are reported for the blits.
#include <benchmark/benchmark.h>

#include <climits>

#include "platform/Bitmap.h"

namespace {

void FillWith(TBitmap& bm, TColor c) {
  bm.Canvas.Brush.Color = c;
  bm.Canvas.FillRect({0, 0, bm.Width(), bm.Height()});
}

void BM_CopyRectBand(benchmark::State& state) {
  TBitmap base(900, 940), frame(900, 940);
  FillWith(base, 0xE0E0E0);
  const int rows = int(state.range(0));
  for (auto _ : state) {
    frame.Canvas.CopyRect({0, 300, 900, 300 + rows}, base.Canvas, {0, 300, 900, 300 + rows});
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 900 * rows * 4);
}
BENCHMARK(BM_CopyRectBand)->Arg(140)->Arg(450);

void BM_DrawTransparent(benchmark::State& state) {
  TBitmap frame(900, 940), gantry(900, 140);
  FillWith(frame, 0xE0E0E0);
  FillWith(gantry, clWhite);
  gantry.Canvas.Brush.Color = 0x0000C0FF;
  gantry.Canvas.FillRect({11, 1, 90, 140});
  gantry.Canvas.FillRect({90, 30, 810, 92});
  gantry.Transparent = true;
  for (auto _ : state) {
    frame.Canvas.Draw(0, 400, gantry);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 900 * 140 * 4);
}
BENCHMARK(BM_DrawTransparent);

void BM_DrawCarriage(benchmark::State& state) {
  TBitmap frame(900, 940), carriage(80, 80);
  FillWith(carriage, clWhite);
  carriage.Canvas.Brush.Color = 0x0000C0FF;
  carriage.Canvas.RoundRect(1, 1, 80, 80, 10, 10);
  carriage.Transparent = true;
  for (auto _ : state) {
    frame.Canvas.Draw(410, 420, carriage);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawCarriage);

void BM_WideLine(benchmark::State& state) {
  TBitmap frame(900, 940);
  TCanvas& c = frame.Canvas;
  c.Pen.Width = 3;
  const bool diagonal = state.range(0) != 0;
  for (auto _ : state) {
    c.MoveTo(59, 450);
    c.LineTo(diagonal ? 410 : 410, diagonal ? 520 : 450);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WideLine)->Arg(0)->Arg(1);

void BM_PulleyWithWrap(benchmark::State& state) {
  TBitmap base(900, 940);
  TCanvas& c = base.Canvas;
  for (auto _ : state) {
    c.Pen.Width = 1;
    c.Ellipse(22, 22, 59, 59);
    c.Pen.Width = 3;
    c.Arc(21, 21, 60, 60, 60, 40, 20, 40);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PulleyWithWrap);

// Far off the bitmap: the cost must not grow with the coordinates.
void BM_FarLines(benchmark::State& state) {
  TBitmap bm(900, 940);
  TCanvas& c = bm.Canvas;
  c.Pen.Width = int(state.range(0));
  for (auto _ : state) {
    c.MoveTo(INT_MIN, INT_MIN + 7);
    c.LineTo(INT_MAX, INT_MAX - 3);
    c.Ellipse(INT_MIN, INT_MIN, INT_MAX, 5);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FarLines)->Arg(1)->Arg(5);

}  // namespace

BENCHMARK_MAIN();
