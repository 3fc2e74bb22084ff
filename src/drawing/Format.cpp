#include "drawing/Format.h"

#include <cctype>
#include <string>

#include "drawing/gcode/GcodeReader.h"
#include "drawing/hpgl/HpglReader.h"
#include "drawing/svg/SvgReader.h"

namespace {

constexpr std::string_view kSvgSuffixes[] = {"svg", "svgz"};
constexpr std::string_view kHpglSuffixes[] = {"hpgl", "hpg", "plt", "hp"};
constexpr std::string_view kGcodeSuffixes[] = {"gcode", "gc", "nc", "ngc"};

constexpr FormatEntry kFormats[] = {
    {DrawingFormat::Svg, "SVG", kSvgSuffixes, ReadSvg, 25.4 / 96},   // CSS px
    {DrawingFormat::Hpgl, "HPGL", kHpglSuffixes, ReadHpgl, 0.025},   // plotter units
    {DrawingFormat::Gcode, "G-code", kGcodeSuffixes, ReadGcode, 1},  // mm, inches converted
};

std::string LowerSuffix(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string s(path.substr(dot + 1));
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The first thing of a G-code file at i: a letter with a number ("G0", "N3 G0 X0*57", "M117 ..",
// lower case too); a comment; a '%' line; a parameter setting "#1000 = 0.1"; a GRBL command or
// setting ("$H", "$$", "$32=1"); block delete before a word.
bool OpensGcode(std::string_view b, std::size_t i) {
  auto at = [&](std::size_t k) { return k < b.size() ? b[k] : '\0'; };
  auto skipBlanks = [&](std::size_t k) {
    while (IsBlank(at(k))) ++k;
    return k;
  };
  const char c = at(i);
  if (c == '(' || c == ';') return true;
  if (c == '%') {
    const char next = at(skipBlanks(i + 1));
    return next == '\0' || next == '\n' || next == '(' || next == ';';
  }
  if (c == '#') {
    std::size_t k = i + 1;
    while (IsDigit(at(k))) ++k;
    return k > i + 1 && at(skipBlanks(k)) == '=';
  }
  if (c == '$') {
    std::size_t k = i + 1;
    while (IsAlpha(at(k)) || IsDigit(at(k)) || at(k) == '$' || at(k) == '#') ++k;
    const char next = at(skipBlanks(k));
    return k > i + 1 && (next == '\0' || next == '\n' || next == '=');
  }
  if (c == '/') return IsAlpha(at(skipBlanks(i + 1))) && OpensGcode(b, skipBlanks(i + 1));
  if (!IsAlpha(c)) return false;
  const char d = at(skipBlanks(i + 1));
  return IsDigit(d) || d == '-' || d == '+' || d == '.';
}

}  // namespace

std::span<const FormatEntry> DrawingFormats() { return kFormats; }

const FormatEntry* FindFormat(DrawingFormat format) {
  for (const FormatEntry& f : kFormats)
    if (f.format == format) return &f;
  return nullptr;
}

DrawingFormat FormatBySuffix(std::string_view path) {
  const std::string s = LowerSuffix(path);
  for (const FormatEntry& f : kFormats)
    for (std::string_view suffix : f.suffixes)
      if (s == suffix) return f.format;
  return DrawingFormat::Unknown;
}

std::string DialogFilter() {
  std::string patterns;
  for (const FormatEntry& f : kFormats)
    for (std::string_view suffix : f.suffixes) (patterns += patterns.empty() ? "*." : " *.") += suffix;
  return "Drawings (" + patterns + ");;All files (*)";
}

std::string FormatNames() {
  std::string names;
  for (std::size_t i = 0; i < std::size(kFormats); ++i) {
    if (i > 0) names += i + 1 == std::size(kFormats) ? " or " : ", ";
    names += kFormats[i].name;
  }
  return names;
}

// By the first thing that is not blank: '<' opens XML; HPGL's own openings (see OpensAsHpgl);
// what OpensGcode takes opens G-code.
DrawingFormat FormatByContent(std::string_view bytes) {
  std::size_t i = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
  if (i >= bytes.size()) return DrawingFormat::Unknown;
  if (OpensAsHpgl(bytes)) return DrawingFormat::Hpgl;
  const char c = bytes[i];
  if (c == '<') return DrawingFormat::Svg;
  if (OpensGcode(bytes, i)) return DrawingFormat::Gcode;
  return DrawingFormat::Unknown;
}
