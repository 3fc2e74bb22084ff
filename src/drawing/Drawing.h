#pragma once
// A drawing file read and fitted onto the paper: the strokes in file order and what could not
// be plotted. Reading either gives a drawing or refuses the file with one reason.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Format.h"
#include "drawing/ReadError.h"
#include "drawing/Strokes.h"

struct Drawing {
  std::string name;  // the file's name without its folder
  Strokes strokes;
  std::vector<std::string> warnings;
};

struct DrawingOrError {
  std::optional<Drawing> drawing;
  ReadError error;  // when there is no drawing
};

// Reads, checks and fits a file. An SVG needs a QGuiApplication.
DrawingOrError LoadDrawing(const std::string& path);
// The same for content already in memory; format Unknown chooses by the content.
DrawingOrError ParseDrawing(const std::string& path, std::string_view bytes, DrawingFormat format);
