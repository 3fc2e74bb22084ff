#pragma once
// Private to the canvas: the unclipped drawing helpers behind TCanvas's public operations. Callers
// clip: every helper takes `clip`, a non-empty rectangle inside the bitmap, and writes only pixels
// inside it. Coordinates arrive as 64-bit values so that no sum or difference of int arguments
// overflows; products that can exceed 64 bits are taken in 128 bits.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Rect.h"

namespace raster {

using i64 = std::int64_t;
using i128 = __int128;

// Pen widths are clamped to this: a wider pen already covers every bitmap from far outside it, and
// the bound keeps the wide-line and ring arithmetic exact.
constexpr i64 kMaxPenWidth = i64(1) << 20;

constexpr i64 kFar = i64(1) << 62;  // stands for "unbounded" in column and row ranges

inline i64 Clamp64(i128 v) { return v < -kFar ? -kFar : v > kFar ? kFar : i64(v); }
// Division rounding toward minus / plus infinity; b > 0.
inline i64 FloorDiv(i128 a, i128 b) {
  i128 q = a / b;
  if (a % b != 0 && a < 0) --q;
  return Clamp64(q);
}
inline i64 CeilDiv(i128 a, i128 b) {
  i128 q = a / b;
  if (a % b != 0 && a > 0) ++q;
  return Clamp64(q);
}

// The rectangle (l, t, r, b) of 64-bit coordinates cut to the bitmap: the clip prologue of every
// public operation. Empty when nothing of it lies on the bitmap.
inline TRect ClipToBitmap(const TBitmap& bm, i64 l, i64 t, i64 r, i64 b) {
  const i64 w = bm.Width(), h = bm.Height();
  return {int(std::clamp<i64>(l, 0, w)), int(std::clamp<i64>(t, 0, h)), int(std::clamp<i64>(r, 0, w)),
          int(std::clamp<i64>(b, 0, h))};
}

// The box of the pixels an operation actually wrote.
struct DirtyBox {
  int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
  void Add(int x0, int x1, int y) {  // columns x0..x1 of row y
    l = std::min(l, x0);
    r = std::max(r, x1 + 1);
    t = std::min(t, y);
    b = std::max(b, y + 1);
  }
  TRect Rect() const { return l < r ? TRect{l, t, r, b} : TRect{}; }
};

// Columns x0..x1 (inclusive, clipped by the caller) of row y.
inline void FillSpan(TBitmap& bm, int y, int x0, int x1, TColor c) {
  TColor* row = bm.scanline(y);
  std::fill(row + x0, row + x1 + 1, c);
}
// The span cut to the clip's columns; returns whether anything was left.
inline bool ClipSpan(const TRect& clip, i64& x0, i64& x1) {
  x0 = std::max<i64>(x0, clip.Left);
  x1 = std::min<i64>(x1, clip.Right - 1);
  return x0 <= x1;
}

// One-pixel Bresenham line from (x0, y0) to (x1, y1), the end pixel drawn only when withEnd.
// Only the part inside clip is walked, pixel for pixel the same as the unclipped line.
void ThinLine(TBitmap& bm, const TRect& clip, i64 x0, i64 y0, i64 x1, i64 y1, bool withEnd, TColor c, DirtyBox& dirty);

// The pixels whose centres lie closer than width/2 to the segment (between pixel centres for an
// odd width, between pixel corners (x, y) for an even one). width >= 2. A segment of huge
// coordinates is first cut to the part near `reach` (the line's box on the bitmap, which holds
// clip), so that a smaller clip never changes where the cut falls.
void WideLine(TBitmap& bm, const TRect& clip, const TRect& reach, i64 x0, i64 y0, i64 x1, i64 y1, i64 width, TColor c,
              DirtyBox& dirty);
// The box that holds every pixel of WideLine, possibly a little more.
void WideLineBounds(i64 x0, i64 y0, i64 x1, i64 y1, i64 width, i64& l, i64& t, i64& r, i64& b);

// The outline ring of a pen of width penWidth on the box (x1, y1, x2, y2) rounded by a cw x ch
// ellipse (cw = box width and ch = box height for an ellipse), and its interior. See Canvas.h.
struct RingShape {
  i64 E = 0, F = 0;  // half of the straight part of each side, in half pixels
  i64 P = 0, Q = 0;  // semi-axes of the corner ellipse, in half pixels
  bool empty = true;
};
struct Ring {
  i64 sx = 0, sy = 0;  // x1 + x2, y1 + y2: twice the centre
  RingShape outer, inner;
  // Bounds of the outer shape, in pixels (right and bottom exclusive).
  i64 left = 0, top = 0, right = 0, bottom = 0;
};
Ring MakeRing(i64 x1, i64 y1, i64 x2, i64 y2, i64 cw, i64 ch, i64 penWidth);

// Interior in brush, outline in pen.
void FillRing(TBitmap& bm, const TRect& clip, const Ring& ring, TColor pen, TColor brush);
// The outline pixels whose centre's angle about the centre lies counter-clockwise (on the screen)
// from the ray towards pixel centre (x3, y3) to the ray towards (x4, y4), both rays included.
void ArcRing(TBitmap& bm, const TRect& clip, const Ring& ring, i64 x3, i64 y3, i64 x4, i64 y4, TColor pen,
             DirtyBox& dirty);

}  // namespace raster
