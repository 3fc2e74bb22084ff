// Hershey Roman Simplex (rowmans.jhf from the hershey-fonts-data package, compiled in with the
// drawing's faces and read by the same parser), put once, on first use, into fixed tables.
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

#include "hershey/Jhf.h"
#include "hershey/JhfTexts.h"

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
  std::int8_t left = -8, right = 8;    // bounds; a missing glyph is a space
  std::int8_t minX = 0, maxX = 0;      // extent of the strokes (meaningful when count > 0)
  std::uint16_t first = 0, count = 0;  // vertices[first .. first + count)
};

struct Font {
  Glyph glyphs[kGlyphCount];
  Vertex vertices[kMaxVertices];
  int top = -16, bottom = 16;  // vertical extent of all strokes
};

// The glyphs of the characters 32..126 as vertex runs, a pen lift between strokes.
void Fill(Font& font, const HersheyFont& roman) {
  int used = 0;
  int top = 0, bottom = 0;
  bool anyStroke = false;
  const int glyphs = std::min<int>(kGlyphCount, int(roman.glyphs.size()));
  for (int g = 0; g < glyphs; ++g) {
    const HersheyGlyph& source = roman.glyphs[std::size_t(g)];
    Glyph& glyph = font.glyphs[g];
    glyph.left = source.left;
    glyph.right = source.right;
    glyph.first = std::uint16_t(used);
    int minX = 127, maxX = -127;
    for (std::size_t s = 0; s < source.strokes.size(); ++s) {
      if (s > 0 && used < kMaxVertices) font.vertices[used++] = {kPenUp, 0};
      for (const HersheyPoint& p : source.strokes[s]) {
        if (used == kMaxVertices) continue;
        font.vertices[used++] = {p.x, p.y};
        minX = std::min<int>(minX, p.x);
        maxX = std::max<int>(maxX, p.x);
        top = anyStroke ? std::min<int>(top, p.y) : p.y;
        bottom = anyStroke ? std::max<int>(bottom, p.y) : p.y;
        anyStroke = true;
      }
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
  static const bool parsed = (Fill(font, ParseJhf(kJhf_rowmans)), true);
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
