/*
 * Checks how G-code tool changes split a drawing into pens: rows give the program, the pen index
 * of its strokes, the pens' colours, the reason and the warnings expected.
 */
#include <gtest/gtest.h>

#include "drawing/support/PenReadings.h"

namespace {

// Indices follow the order of first use, not the tool numbers: T2, T3, T2 gives 0, 1, 0. With one
// tool throughout, both lists stay empty.
TEST(GcodePens, M6ChangesToTheToolT) {
  ExpectPens(
      {
          {"G0 X0 Y0\nG1 X600\nG0 Y600\nG1 X0\n", {}, {}, "no tool change: one pen"},
          {"T1 M6\nG0 X0 Y0\nG1 X600\nT1 M6\nG0 Y600\nG1 X0\n",
           {},
           {},
           "one tool: one pen",
           {"G-code M6 is not supported: ignored"}},
          {"T2 M6\nG0 X0 Y0\nG1 X600\nT3\nM6\nG0 Y600\nG1 X0\nT2 M6\nG0 X0 Y0\nG1 Y600\n",
           {0, 1, 0},
           {"red", "green"},
           "T selects, M6 changes; default colours as for HPGL"},
          {"G0 X0 Y0\nG1 X600\nT5 M6\nG1 Y600\nT1 M6\nG1 X0\n",
           {0, 1},
           {"blue", "black"},
           "before the first change the pen is the first one changed to; a change ends the stroke"},
          {"T2 M6\nG0 X0 Y0\nG1 X600\nT0 M6\nT-3\nT2.5\nG1 Y600\nT4 M6\nG1 X0\n",
           {0, 1},
           {"red", "yellow"},
           "tool numbers out of range are ignored",
           {"G-code: a tool number beyond 1 to 255 is ignored"}},
      },
      DrawingFormat::Gcode);
}

}  // namespace
