#pragma once
// Demonstrations: two curve figures through 500 points each, and five lines of text written by
// tracing rendered characters. They run inside the click handler; stop clears demoRunning.
#include <cstdint>
#include <memory>

#include "demos/PlotRun.h"
#include "platform/Bitmap.h"

struct MachineCore;

struct DemoState {
  bool demoRunning = false;           // set by RunDemo, cleared only by the stop button
  std::unique_ptr<TBitmap> glyphMap;  // 60 x 60, one character at a time
  PlotState plots;                    // the drawings being plotted, nested
};

struct CurveTarget {
  std::int16_t x, y;
};
// Target in steps of point i (0..499) of demo 1 or 2.
CurveTarget CurvePoint(std::uint8_t demo, std::uint16_t i);

void RunDemo(MachineCore& m, DemoState& d, std::uint8_t n);
void demoBtn1Click(MachineCore& m, DemoState& d, int tag);
void BitBtn2Click(DemoState& d);
