#include "hershey/Jhf.h"

#include <cstddef>
#include <optional>
#include <string>

namespace {

// A fixed-width field of digits and spaces, as the record header writes its number and count.
std::optional<int> Field(std::string_view s) {
  int value = 0;
  bool digits = false;
  for (const char c : s) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      digits = true;
    } else if (c != ' ') {
      return std::nullopt;
    }
  }
  return digits ? std::optional<int>(value) : std::nullopt;
}

std::int8_t Coordinate(char c) { return std::int8_t(c - 'R'); }

HersheyGlyph GlyphOf(std::string_view pairs) {
  HersheyGlyph g;
  g.left = Coordinate(pairs[0]);
  g.right = Coordinate(pairs[1]);
  std::vector<HersheyPoint> stroke;
  for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
      if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
      stroke.clear();
    } else {
      stroke.push_back({Coordinate(pairs[i]), Coordinate(pairs[i + 1])});
    }
  }
  if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
  return g;
}

}  // namespace

HersheyFont ParseJhf(std::string_view text) {
  // Line breaks only wrap records: join the lines, then read fixed-width fields.
  std::string joined;
  joined.reserve(text.size());
  for (const char c : text)
    if (c != '\n' && c != '\r') joined.push_back(c);
  const std::string_view s = joined;

  HersheyFont font;
  std::size_t at = 0;
  while (at + 8 <= s.size()) {
    const std::optional<int> number = Field(s.substr(at, 5));
    const std::optional<int> count = Field(s.substr(at + 5, 3));
    if (!number || !count || *count < 1) break;
    const std::size_t length = 2 * std::size_t(*count);
    if (at + 8 + length > s.size()) break;
    font.glyphs.push_back(GlyphOf(s.substr(at + 8, length)));
    at += 8 + length;
  }
  return font;
}
