#pragma once
// What one reader gives when it reads the content: the outline, its pens, its warnings and what
// hiding covered lines took of it.
#include "drawing/model/Hiding.h"
#include <string>

#include "drawing/model/Outline.h"
#include "drawing/model/Pens.h"
#include "drawing/model/Result.h"
#include "drawing/model/Warnings.h"

struct OutlineRead {
  Outline outline;
  Warnings warnings;
  // In the order of first use, the outline's pen indices into it; empty: one pen, the machine's.
  Pens pens;
  HidingFigures hiding;
  // With an empty outline: why nothing is drawn, where the reader can tell ("the drawing has
  // only images, which are not plotted"); empty for the plain "the drawing has no stroke".
  std::string nothingDrawn;
};

using ReadOutcome = Result<OutlineRead>;
