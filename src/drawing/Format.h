#pragma once
// Which reader takes a file: by its suffix, and by its content when the suffix is not known.
#include <string_view>

enum class DrawingFormat { Unknown, Svg, Hpgl, Gcode };

DrawingFormat FormatBySuffix(std::string_view path);
DrawingFormat FormatByContent(std::string_view bytes);
