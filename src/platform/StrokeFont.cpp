// Hershey Roman Simplex (rowmans.jhf from the hershey-fonts-data package), compiled in as text and
// parsed once, on first use, into fixed tables.
//
// The JHF format: each glyph is a record of a 5-character number, a 3-character vertex count and
// then that many pairs of characters, every coordinate being the character minus 'R'. The first
// pair gives the glyph's left and right bounds; the pair " R" lifts the pen between strokes. A
// record may wrap over several lines. The records are the characters 32 onward, in order.
//
// Scaling: the font's vertical extent (-16..16 in Hershey units for this font) maps onto rows
// 0..height-1, so the cell is exactly `height` rows and every stroke stays inside it. Columns
// are measured from the left bound at the same scale; the advance is the scaled width between the
// bounds, widened where a stroke touches the right bound so that every stroke pixel lies in
// columns 0..Advance-1.
#include "platform/StrokeFont.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

extern const char kRomanSimplexJhf[];

namespace strokefont {
namespace {

constexpr int kFirstChar = 32;
constexpr int kLastChar = 126;
constexpr int kGlyphCount = kLastChar - kFirstChar + 1;
constexpr int kMaxVertices = 2048;  // the font holds about 1200 vertices for these characters
constexpr std::int8_t kPenUp = -128;

struct Vertex {
  std::int8_t x, y;  // Hershey units; x == kPenUp marks a pen lift
};

struct Glyph {
  std::int8_t left = -8, right = 8;   // bounds; a missing glyph is a space
  std::int8_t minX = 0, maxX = 0;     // extent of the strokes (meaningful when count > 0)
  std::uint16_t first = 0, count = 0;  // vertices[first .. first + count)
};

struct Font {
  Glyph glyphs[kGlyphCount];
  Vertex vertices[kMaxVertices];
  int top = -16, bottom = 16;  // vertical extent of all strokes
};

// Reads the next character of the record, skipping line breaks; 0 at the end of the text.
char NextChar(const char*& p) {
  while (*p == '\n' || *p == '\r') ++p;
  return *p ? *p++ : 0;
}

// Reads a fixed-width decimal field (spaces allowed) of a record; -1 when it is malformed.
int ReadField(const char*& p, int width) {
  int value = 0;
  bool any = false;
  for (int i = 0; i < width; ++i) {
    const char c = NextChar(p);
    if (c == 0) return -1;
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
    } else if (c != ' ') {
      return -1;
    }
  }
  return any ? value : -1;
}

void Parse(Font& font) {
  const char* p = kRomanSimplexJhf;
  int used = 0;
  int top = 0, bottom = 0;
  bool anyStroke = false;
  for (int g = 0; g < kGlyphCount; ++g) {
    while (*p == '\n' || *p == '\r') ++p;
    if (ReadField(p, 5) < 0) break;
    const int pairs = ReadField(p, 3);
    if (pairs < 1) break;
    Glyph& glyph = font.glyphs[g];
    const char l = NextChar(p), r = NextChar(p);
    glyph.left = std::int8_t(l - 'R');
    glyph.right = std::int8_t(r - 'R');
    glyph.first = std::uint16_t(used);
    int minX = 127, maxX = -127;
    for (int i = 1; i < pairs; ++i) {
      const char cx = NextChar(p), cy = NextChar(p);
      if (cx == 0 || cy == 0) break;
      if (used == kMaxVertices) continue;
      Vertex& v = font.vertices[used++];
      if (cx == ' ' && cy == 'R') {
        v = {kPenUp, 0};
        continue;
      }
      v = {std::int8_t(cx - 'R'), std::int8_t(cy - 'R')};
      minX = std::min<int>(minX, v.x);
      maxX = std::max<int>(maxX, v.x);
      top = anyStroke ? std::min<int>(top, v.y) : v.y;
      bottom = anyStroke ? std::max<int>(bottom, v.y) : v.y;
      anyStroke = true;
    }
    glyph.count = std::uint16_t(used - glyph.first);
    if (maxX >= minX) {
      glyph.minX = std::int8_t(minX);
      glyph.maxX = std::int8_t(maxX);
    }
  }
  if (anyStroke && bottom > top) {
    font.top = top;
    font.bottom = bottom;
  }
}

const Font& TheFont() {
  static Font font;
  static const bool parsed = (Parse(font), true);
  (void)parsed;
  return font;
}

const Glyph& GlyphOf(const Font& font, char ch) {
  const int code = static_cast<unsigned char>(ch);
  const int index = (code >= kFirstChar && code <= kLastChar) ? code - kFirstChar : 0;
  return font.glyphs[index];
}

// Maps Hershey units to cell pixels at one height; ties round to even.
struct Scale {
  double s;
  int originX, top;
  int Col(int x) const { return int(std::nearbyint((x - originX) * s)); }
  int Row(int y) const { return int(std::nearbyint((y - top) * s)); }
};

Scale ScaleFor(const Font& font, const Glyph& glyph, int height) {
  const bool strokes = glyph.count > 0 && glyph.maxX >= glyph.minX;
  const int originX = strokes ? std::min<int>(glyph.left, glyph.minX) : glyph.left;
  return {double(height - 1) / double(font.bottom - font.top), originX, font.top};
}

}  // namespace

int Advance(char ch, int height) {
  if (height < 1) return 0;
  const Font& font = TheFont();
  const Glyph& glyph = GlyphOf(font, ch);
  const Scale sc = ScaleFor(font, glyph, height);
  int advance = sc.Col(glyph.right);
  if (glyph.count > 0 && glyph.maxX >= glyph.minX) advance = std::max(advance, sc.Col(glyph.maxX) + 1);
  return std::max(advance, 0);
}

int ForEachSegment(char ch, int height, void (*draw)(void* ctx, const Segment&), void* ctx) {
  if (height < 1) return 0;
  const Font& font = TheFont();
  const Glyph& glyph = GlyphOf(font, ch);
  const Scale sc = ScaleFor(font, glyph, height);
  int segments = 0;
  bool inStroke = false, strokeDrawn = false;
  int px = 0, py = 0;
  auto endStroke = [&] {
    // A stroke that shrank to one pixel still leaves that pixel.
    if (inStroke && !strokeDrawn) {
      draw(ctx, Segment{px, py, px, py});
      ++segments;
    }
    inStroke = false;
  };
  for (int i = 0; i < glyph.count; ++i) {
    const Vertex& v = font.vertices[glyph.first + i];
    if (v.x == kPenUp) {
      endStroke();
      continue;
    }
    const int x = sc.Col(v.x), y = sc.Row(v.y);
    if (!inStroke) {
      inStroke = true;
      strokeDrawn = false;
    } else if (x != px || y != py) {
      draw(ctx, Segment{px, py, x, y});
      ++segments;
      strokeDrawn = true;
    }
    px = x;
    py = y;
  }
  endStroke();
  return segments;
}

}  // namespace strokefont
