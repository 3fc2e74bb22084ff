#pragma once
// What a reader does with shapes that cover others (SVG): hide what an opaque shape covers and
// plot a filled shape's outline only where its colour differs from what lies beneath, and fill
// the visible filled regions with hatching in their colours.
#include <cstddef>

struct HidingOptions {
  bool hide = true;
  bool hatch = false;
  double hatchSpacing = 2;  // steps on the fitted sheet
  double hatchAngle = 45;   // degrees, counter-clockwise from the x axis
};

// What the hiding did to a drawing, for --info: the length of the outlines and strokes plotted
// and hidden, in the file's units, and the lines of hatching added.
struct HidingFigures {
  bool applied = false;
  double plotted = 0, hidden = 0;
  std::size_t hatchLines = 0;
};
