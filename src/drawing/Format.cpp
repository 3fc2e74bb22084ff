#include "drawing/Format.h"

#include <cctype>
#include <string>

namespace {

std::string LowerSuffix(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string s(path.substr(dot + 1));
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

DrawingFormat FormatBySuffix(std::string_view path) {
  const std::string s = LowerSuffix(path);
  if (s == "svg") return DrawingFormat::Svg;
  if (s == "hpgl" || s == "hpg" || s == "plt") return DrawingFormat::Hpgl;
  if (s == "gcode" || s == "gc" || s == "nc" || s == "ngc") return DrawingFormat::Gcode;
  return DrawingFormat::Unknown;
}

// By the first thing that is not blank: '<' opens XML; a letter with a number, a comment or
// '%' opens G-code; two letters open an HPGL command.
DrawingFormat FormatByContent(std::string_view bytes) {
  std::size_t i = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
  if (i >= bytes.size()) return DrawingFormat::Unknown;
  const char c = bytes[i];
  if (c == '<') return DrawingFormat::Svg;
  if (c == '%' || c == '(' || c == ';') return DrawingFormat::Gcode;
  if (!IsAlpha(c) || i + 1 >= bytes.size()) return DrawingFormat::Unknown;
  std::size_t j = i + 1;
  while (j < bytes.size() && (bytes[j] == ' ' || bytes[j] == '\t')) ++j;
  const char d = j < bytes.size() ? bytes[j] : '\0';
  if (std::isdigit(static_cast<unsigned char>(d)) || d == '-' || d == '+' || d == '.') return DrawingFormat::Gcode;
  if (IsAlpha(bytes[i + 1])) return DrawingFormat::Hpgl;
  return DrawingFormat::Unknown;
}
