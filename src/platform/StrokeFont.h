#pragma once
// The stroke font "roman" (Hershey Roman Simplex, compiled into the program). Characters are
// drawn as one-pixel, unsmoothed lines. At a font height h the cell of a character is h pixels
// high and Advance(ch, h) wide; every stroke pixel lies inside the cell.
#include <cstdint>
#include <span>

class TBitmap;

namespace strokefont {

struct Segment {
  int x1, y1, x2, y2;  // cell pixels, both ends drawn
};

// Width of ch's cell at height h; characters outside the font count as a space.
int Advance(char ch, int height);

// Calls draw(x1, y1, x2, y2) for each stroke segment of ch at height h, in cell pixels.
// Returns the number of segments.
int ForEachSegment(char ch, int height, void (*draw)(void* ctx, const Segment&), void* ctx);

}  // namespace strokefont
