#pragma once
// A drawing file read and fitted onto the paper: the strokes in file order and what could not
// be plotted. Reading either gives a drawing or refuses the file with one message, "FILE: reason"
// (the file as the user named it; "line L, column C: " before the reason for malformed content).
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Fitting.h"
#include "drawing/Format.h"
#include "drawing/model/Hiding.h"
#include "drawing/model/Pens.h"
#include "drawing/model/Result.h"
#include "drawing/model/Strokes.h"

// Every member has an initialiser, so that designated initialisers may leave any out.
struct Drawing {
  std::string name{};  // the file's name without its folder
  Strokes strokes{};
  std::vector<std::string> warnings{};
  // The strokes' pens, in the order of first use; empty: one pen, the machine's.
  Pens pens{};
  // What takes a step back to the file's size: a step x is x / fit.s + fit.cx of the file's units
  // (y likewise, down), each unitMm millimetres. fit.s is 0 for a drawing of one point.
  double unitMm = 1;
  Fit fit{};
  HidingFigures hiding{};
};

// Everything in one pen, the machine's, as a drawing of one colour is plotted (--one-pen).
inline void TakeOnePen(Drawing& d) {
  d.pens.clear();
  d.strokes.pens.clear();
}

// Reads, checks and fits a file; `hiding` is for SVG's covering shapes.
Result<Drawing> LoadDrawing(const std::string& path, const HidingOptions& hiding = {});
// The same for content already in memory; format Unknown chooses by the content.
Result<Drawing> ParseDrawing(const std::string& path, std::string_view bytes, DrawingFormat format,
                             const HidingOptions& hiding = {});
