#pragma once
// Text writing: each character is rendered on glyphMap in the stroke font "roman" (red strokes on
// a white cell on black ground) and traced pixel by pixel, pen down along each chain.
#include <cstdint>
#include <string_view>

struct DemoState;
struct MachineCore;
class TBitmap;

struct Tdemotext {
  std::int16_t x;  // carriage x of the top left of the first cell
  std::int16_t y;  // carriage y of the top of the cells
  std::uint8_t height;
  std::string_view text;
};
extern const Tdemotext demotexts[5];

struct TraceNeighbour {
  std::int8_t dx, dy;
  std::uint8_t code;
};
inline constexpr TraceNeighbour traceNeighbours[8] = {{0, 1, 6},  {1, 0, 0},   {1, 1, 7},  {-1, 1, 5},
                                                      {-1, 0, 4}, {-1, -1, 3}, {0, -1, 2}, {1, -1, 1}};

struct GlyphPoint {
  std::int8_t col, row;
};

void CreateGlyphMap(DemoState& d);
void FreeGlyphMap(DemoState& d);
void WriteLine(MachineCore& m, DemoState& d, std::uint8_t k);
void RenderGlyph(TBitmap& glyphMap, char ch);
bool FindStart(TBitmap& glyphMap, GlyphPoint& scan);
bool FollowPixel(TBitmap& glyphMap, GlyphPoint& follow, std::uint8_t& direction);
void TraceGlyph(MachineCore& m, DemoState& d, std::int16_t ox, std::int16_t oy);
