#pragma once
// The drawing formats: which reader takes a file, by its suffix or, when the suffix is not known,
// by its content; the open dialog's filter. One table holds each format's name, suffixes and
// reader.
#include <span>
#include <string>
#include <string_view>

#include "drawing/model/ReadOutcome.h"

enum class DrawingFormat { Unknown, Svg, Hpgl, Gcode };

struct FormatEntry {
  DrawingFormat format;
  std::string_view name;                       // as messages name it
  std::span<const std::string_view> suffixes;  // lower case, without the dot
  ReadOutcome (*read)(std::string_view bytes);
  double unitMm;  // the millimetres of a unit of the reader's outline
};

std::span<const FormatEntry> DrawingFormats();
const FormatEntry* FindFormat(DrawingFormat format);

DrawingFormat FormatBySuffix(std::string_view path);
DrawingFormat FormatByContent(std::string_view bytes);
// "Drawings (*.svg ...);;All files (*)" for a file dialog.
std::string DialogFilter();
// "SVG, HPGL or G-code", for the refusal of a file of no known format.
std::string FormatNames();
