#pragma once
// A Hershey font as Debian's hershey-fonts-data writes it (.jhf), read into plain data.
//
// The format: each glyph is a record of a 5-character number, a 3-character vertex count and then
// that many pairs of characters, each coordinate being the character minus 'R'. The first pair
// gives the glyph's left and right bounds; the pair " R" lifts the pen. A record may wrap over
// several lines. The records are the characters 32 onward, in order. Hershey units: x right,
// y down, the capitals from -12 to the baseline at 9 in every face compiled in.
#include <cstdint>
#include <string_view>
#include <vector>

struct HersheyPoint {
  std::int8_t x = 0, y = 0;
  bool operator==(const HersheyPoint&) const = default;
};

struct HersheyGlyph {
  std::int8_t left = 0, right = 0;                 // bounds: the advance is right - left
  std::vector<std::vector<HersheyPoint>> strokes;  // pen-down polylines, none empty
};

struct HersheyFont {
  std::vector<HersheyGlyph> glyphs;  // glyphs[i] is the character 32 + i

  // The glyph of an ASCII character, or nullptr where the font has no record for it.
  const HersheyGlyph* Find(char32_t c) const { return c >= 32 && c - 32 < glyphs.size() ? &glyphs[c - 32] : nullptr; }
};

// Reads records until the text ends or a record is malformed (a bad number or count, a record
// cut short); the glyphs read before stay.
HersheyFont ParseJhf(std::string_view text);
