#pragma once
// What one reader gives when it reads the content: the outline and its warnings.
#include <string>

#include "drawing/model/Outline.h"
#include "drawing/model/Result.h"
#include "drawing/model/Warnings.h"

struct OutlineRead {
  Outline outline;
  Warnings warnings;
  // With an empty outline: why nothing is drawn, where the reader can tell ("the drawing has
  // only images, which are not plotted"); empty for the plain "the drawing has no stroke".
  std::string nothingDrawn;
};

using ReadOutcome = Result<OutlineRead>;
