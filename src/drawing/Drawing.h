#pragma once
// A drawing file read and fitted onto the paper: the strokes in file order and what could not
// be plotted. Reading either gives a drawing or refuses the file with one message, "FILE: reason"
// (the file as the user named it; "line L, column C: " before the reason for malformed content).
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Format.h"
#include "drawing/model/Hiding.h"
#include "drawing/model/Result.h"
#include "drawing/model/Strokes.h"

struct Drawing {
  std::string name;  // the file's name without its folder
  Strokes strokes;
  std::vector<std::string> warnings;
  HidingFigures hiding{};
};

// Reads, checks and fits a file; `hiding` is for SVG's covering shapes.
Result<Drawing> LoadDrawing(const std::string& path, const HidingOptions& hiding = {});
// The same for content already in memory; format Unknown chooses by the content.
Result<Drawing> ParseDrawing(const std::string& path, std::string_view bytes, DrawingFormat format,
                             const HidingOptions& hiding = {});
