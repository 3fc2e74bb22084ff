#pragma once
// What one reader gives when it reads the content: the outline and its warnings.
#include "drawing/model/Hiding.h"
#include "drawing/model/Outline.h"
#include "drawing/model/Result.h"
#include "drawing/model/Warnings.h"

struct OutlineRead {
  Outline outline;
  Warnings warnings;
  HidingFigures hiding;
};

using ReadOutcome = Result<OutlineRead>;
