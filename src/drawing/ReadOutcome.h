#pragma once
// What one reader gives: the outline and its warnings, or the reason it refused the content.
#include <string>

#include "drawing/Outline.h"
#include "drawing/Warnings.h"

struct ReadOutcome {
  Outline outline;
  Warnings warnings;
  std::string error;  // empty when read
};
