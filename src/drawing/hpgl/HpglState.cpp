/*
 * Builds the interpreter's default state in two layers: the DF defaults, and the IN reset, which
 * applies those first and then resets pen and frame.
 */
#include "drawing/hpgl/HpglState.h"

#include "drawing/hpgl/HpglFrame.h"
#include "drawing/model/PenPalette.h"

namespace {

// The fixed line types 1 to 8 of HP-GL/2 (1 to 6 as the desktop plotters had them).
HpglPattern Pattern(std::initializer_list<double> gaps) {
  HpglPattern p;
  for (double g : gaps) p.gaps[std::size_t(p.count++)] = g;
  return p;
}

// Each row sums to 100; a 0 in a pen-down place is a dot, so {80, 10, 0, 10} draws dash, gap, dot,
// gap.
const std::array<HpglPattern, 8> kDefaultPatterns = {
    Pattern({0, 100}),
    Pattern({50, 50}),
    Pattern({70, 30}),
    Pattern({80, 10, 0, 10}),
    Pattern({70, 10, 10, 10}),
    Pattern({50, 10, 10, 10, 10, 10}),
    Pattern({70, 10, 0, 10, 0, 10}),
    Pattern({50, 10, 0, 10, 10, 10, 0, 10}),
};

}  // namespace

// type must be 1 to 8: type 1 reads entry 0.
HpglPattern DefaultPattern(int type) { return kDefaultPatterns[std::size_t(type - 1)]; }

void DefaultHpgl(HpglState& s) {
  s.relative = false;
  // 0.35 mm at 40 units per mm gives 14 plotter units for every pen.
  s.penWidth.fill(0.35 * kUnitsPerMm);
  s.widthRelative = false;
  s.chordDeviation = false;
  s.line = {};
  s.previousLine = {};
  s.residue = 0;
  s.patterns = kDefaultPatterns;
  s.fill = {};
  s.anchor = {};
  s.polygonMode = false;
  s.polygon = {};
  s.label = {};
}

void InitializeHpgl(HpglState& s) {
  DefaultHpgl(s);
  s.penDown = false;
  for (int i = 0; i < kPens; ++i) s.penColour[std::size_t(i)] = DefaultPenColour(i);
  SetQuarterTurns(s, 0);
  s.scaling = {};
  s.window = {};
  DefaultP1P2(s);
}
