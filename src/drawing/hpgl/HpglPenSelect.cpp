// The pens: which one is taken up and the colours PC gives them.
#include <algorithm>
#include <cmath>

#include "drawing/hpgl/HpglCommands.h"
#include "drawing/hpgl/HpglInterpreter.h"
#include "drawing/model/PenPalette.h"

namespace {

// HP-GL/2's colour range without CR: 0 to 255 for each of red, green and blue.
constexpr double kColourRange = 255;

std::uint32_t Channel(HpglInterpreter& run, double v) {
  if (!(v >= 0 && v <= kColourRange)) {
    run.Warn("HPGL PC: a colour beyond 0 to 255 is taken as the nearest within");
    v = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, kColourRange);
  }
  return std::uint32_t(std::lround(v));
}

}  // namespace

bool HpglInterpreter::TakePen(long n) {
  if (n < 0 || n >= kPens) {
    Warn("HPGL: a pen number beyond 0 to " + std::to_string(kPens - 1) + " is ignored");
    return false;
  }
  state.penNumber = int(n);
  ChoosePen();
  return true;
}

void HpglInterpreter::ChoosePen() {
  pen.penless = state.penNumber == 0;
  if (pen.penless) return;
  const std::uint8_t p = palette.PenFor(state.penColour[std::size_t(state.penNumber)], out.warnings);
  if (p == out.outline.CurrentPen()) return;
  // Another pen starts a stroke of its own.
  pen.Lift();
  out.outline.SetPen(p);
}

void PenColour(HpglInterpreter& run, const HpglArgs& a) {
  // All pens back to their colours is not read: a plotting program's opening sends it bare
  // before it sets them.
  if (a.n == 0) return run.Unsupported();
  const long n = std::lround(a.v[0]);
  if (n < 0 || n >= kPens)
    return run.Warn("HPGL: a pen number beyond 0 to " + std::to_string(kPens - 1) + " is ignored");
  std::uint32_t colour = DefaultPenColour(int(n));
  if (a.n == 4) colour = Channel(run, a.v[1]) | Channel(run, a.v[2]) << 8 | Channel(run, a.v[3]) << 16;
  run.state.penColour[std::size_t(n)] = colour;
  if (n == run.state.penNumber) run.ChoosePen();
}
