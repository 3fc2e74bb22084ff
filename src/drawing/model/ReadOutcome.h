#pragma once
// What one reader gives when it reads the content: the outline, its pens, its warnings and what
// hiding covered lines took of it.
#include "drawing/model/Hiding.h"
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
};

using ReadOutcome = Result<OutlineRead>;
