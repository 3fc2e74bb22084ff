#pragma once
// Laid-out text drawn as strokes: each visible character's glyph in its face as it comes, then
// the lines of text-decoration (underline 0.125 em below the baseline, line-through 0.25 em above
// it, overline 0.78 em above it, just over the capitals), each run of them one stroke.
#include <vector>

#include "drawing/text/MissingCharacters.h"
#include "drawing/model/Outline.h"
#include "drawing/svg/SvgTextLayout.h"

class SvgTextPen {
public:
  // Characters no face has are noted in `missing`.
  SvgTextPen(Outline& out, MissingCharacters& missing) : out_(out), missing_(missing) {}
  // Draws the glyph, unless `out` is full.
  void Character(const SvgPlacedChar& c);
  // Draws the decoration lines of the characters so far.
  void Finish();

private:
  // The lines' runs, per kind: their points, and where each run starts.
  struct Runs {
    std::vector<PointF> points;
    std::vector<std::size_t> starts;
    bool carried = false;  // the last character had this line
  };
  Outline& out_;
  MissingCharacters& missing_;
  Runs lines_[3];
};
