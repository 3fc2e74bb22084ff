#pragma once
// The turning parts of the pulleys at each of their angles, drawn once with the canvas and kept as
// row spans of colour: a step puts them down as fills instead of working out eight wide lines and
// four discs again, which cost as much as all the rest of its drawing.
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Rect.h"

class TBitmap;

// Columns x0..x1 - 1 of row dy, relative to the pulley's centre, in one colour.
struct ColourSpan {
  std::int16_t dy, x0, x1;
  TColor colour;
};

// The pixels one pulley's drawing leaves, row by row from the top.
struct PulleySprite {
  std::vector<ColourSpan> spans;
};

struct PulleySprites {
  std::vector<PulleySprite> corner;  // both spokes and the hub, for m = 0..29 (CornerSpokeOffset)
  std::vector<PulleySprite> gantry;  // the spoke, for m = 0..59 (GantrySpokeOffset)
};

PulleySprites MakePulleySprites();

// The sprite's pixels with its centre at (x, y), in the rows and columns of clip (cut to dst).
void DrawSprite(TBitmap& dst, const TRect& clip, const PulleySprite& sprite, int x, int y);
