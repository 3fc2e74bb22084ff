#pragma once
// Small drawings made in the test, in steps, with the unit and the fit that size them.
#include <vector>

#include "drawing/Drawing.h"
#include "drawing/support/StrokeLists.h"

// strokes at stepMm millimetres a step (a unit of a mm, the fit's scale 1 / stepMm); pens, when
// given, name each stroke's pen.
inline Drawing MakeDrawing(const StrokeList& strokes, double stepMm = 0.1, const Pens& pens = {},
                           const std::vector<std::uint8_t>& strokePens = {}) {
  // Named at its making: GCC 12 warns falsely (-Wrestrict) on assigning the name to it after.
  Drawing d{.name = "t"};
  d.strokes = Make(strokes);
  d.strokes.pens = strokePens;
  d.pens = pens;
  d.unitMm = 1;
  d.fit = {1 / stepMm, 0, 0};
  return d;
}
