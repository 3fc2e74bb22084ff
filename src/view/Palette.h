#pragma once
// What the machine's pictures share: the colours drawn in more than one of them, and the line
// from point to point that most of their strokes are.
#include "platform/Canvas.h"
#include "platform/Color.h"

inline constexpr TColor kBeltColor = 0x404040;
inline constexpr TColor kOrange = 0x00C0FF;  // gantry blocks, carriage body, corner spokes

// LineTo leaves out the end point, as every line of the pictures does.
inline void Line(TCanvas& cv, int x1, int y1, int x2, int y2) {
  cv.MoveTo(x1, y1);
  cv.LineTo(x2, y2);
}
