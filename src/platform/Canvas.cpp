// The public canvas operations. Each one starts with the same clip prologue: the box the
// operation may touch, cut to the bitmap, and a return when nothing is left; then an unclipped
// helper (CanvasRaster.h) draws inside that box, and Changed reports what was touched.
#include "platform/Canvas.h"

#include <cstring>

#include "platform/Bitmap.h"
#include "platform/CanvasRaster.h"
#include "platform/StrokeFont.h"

using raster::i64;

namespace {

i64 PenWidthOf(const TPen& pen) { return std::clamp<i64>(pen.Width, 1, raster::kMaxPenWidth); }

int FontHeightOf(const TFont& font) {
  if (font.Height >= 0) return font.Height;
  return font.Height == INT_MIN ? INT_MAX : -font.Height;
}

int SaturateInt(i64 v) { return int(std::clamp<i64>(v, INT_MIN, INT_MAX)); }

// Rows of src (columns sx.., rows sy..) onto dst's rectangle r; callers clip. A copy within one
// bitmap runs the rows in the order that reads each before it is overwritten. The rows are found
// by offsets that step by the pitch: read from the bitmaps again after every row, as each call of
// memcpy forces, they cost a fifth of a step's narrow belt copies. (Offsets, not pointers, so that
// the step after the last row never forms a pointer outside the pixels.)
void CopyRows(TBitmap& dst, const TRect& r, const TBitmap& src, int sx, int sy) {
  const std::size_t bytes = std::size_t(r.Width()) * sizeof(TColor);
  const int rows = r.Height();
  TColor* const d = dst.data();
  const TColor* const s = src.data();
  const std::ptrdiff_t dPitch = dst.pitch(), sPitch = src.pitch();
  std::ptrdiff_t dOff = std::ptrdiff_t(r.Top) * dPitch + r.Left, sOff = std::ptrdiff_t(sy) * sPitch + sx;
  if (&dst == &src && sy < r.Top) {
    dOff += (rows - 1) * dPitch;
    sOff += (rows - 1) * sPitch;
    for (int i = 0; i < rows; ++i, dOff -= dPitch, sOff -= sPitch) std::memmove(d + dOff, s + sOff, bytes);
  } else if (&dst == &src) {
    for (int i = 0; i < rows; ++i, dOff += dPitch, sOff += sPitch) std::memmove(d + dOff, s + sOff, bytes);
  } else {
    for (int i = 0; i < rows; ++i, dOff += dPitch, sOff += sPitch) std::memcpy(d + dOff, s + sOff, bytes);
  }
}

// One row of a transparent blit: a select per pixel, in blocks of eight that the compiler turns
// into vector compares and blends.
void BlendRow(TColor* __restrict d, const TColor* __restrict s, int n, TColor key) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    for (int k = 0; k < 8; ++k) {
      const TColor v = s[i + k];
      d[i + k] = v == key ? d[i + k] : v;
    }
  }
  for (; i < n; ++i) {
    const TColor v = s[i];
    if (v != key) d[i] = v;
  }
}

// Transparent rows onto dst's rectangle r from src at (sx, sy); callers clip. Within one bitmap
// the pixels go one by one in the order that reads each before it is overwritten.
void BlendRows(TBitmap& dst, const TRect& r, const TBitmap& src, int sx, int sy, TColor key) {
  if (&dst != &src) {
    for (int y = r.Top; y < r.Bottom; ++y)
      BlendRow(dst.scanline(y) + r.Left, src.scanline(sy + y - r.Top) + sx, r.Width(), key);
    return;
  }
  const bool down = sy < r.Top || (sy == r.Top && sx < r.Left);
  for (int j = 0; j < r.Height(); ++j) {
    const int y = down ? r.Bottom - 1 - j : r.Top + j;
    TColor* d = dst.scanline(y) + r.Left;
    const TColor* s = src.scanline(sy + y - r.Top) + sx;
    for (int k = 0; k < r.Width(); ++k) {
      const int i = down ? r.Width() - 1 - k : k;
      if (s[i] != key) d[i] = s[i];
    }
  }
}

struct StrokeTarget {
  TBitmap* bm;
  TRect clip;
  i64 x, y;
  TColor color;
  raster::DirtyBox* dirty;
};

void DrawStroke(void* ctx, const strokefont::Segment& s) {
  const auto& t = *static_cast<const StrokeTarget*>(ctx);
  raster::ThinLine(*t.bm, t.clip, t.x + s.x1, t.y + s.y1, t.x + s.x2, t.y + s.y2, true, t.color, *t.dirty);
}

}  // namespace

void TCanvas::Changed(const TRect& r) {
  if (Listener && !r.IsEmpty()) Listener->CanvasChanged(r);
}

TRect TCanvas::Clip(i64 l, i64 t, i64 r, i64 b) const {
  return raster::ClipToBitmap(*target_, std::max<i64>(l, ClipRect.Left), std::max<i64>(t, ClipRect.Top),
                              std::min<i64>(r, ClipRect.Right), std::min<i64>(b, ClipRect.Bottom));
}

void TCanvas::FillRect(const TRect& r) {
  const TRect clip = Clip(r.Left, r.Top, r.Right, r.Bottom);
  if (clip.IsEmpty()) return;
  for (int y = clip.Top; y < clip.Bottom; ++y) raster::FillSpan(*target_, y, clip.Left, clip.Right - 1, Brush.Color);
  Changed(clip);
}

void TCanvas::MoveTo(int x, int y) { PenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  const i64 x0 = PenPos.x, y0 = PenPos.y, w = PenWidthOf(Pen);
  PenPos = {x, y};
  i64 l, t, r, b;
  if (w == 1) {
    l = std::min<i64>(x0, x), t = std::min<i64>(y0, y);
    r = std::max<i64>(x0, x) + 1, b = std::max<i64>(y0, y) + 1;
  } else {
    raster::WideLineBounds(x0, y0, x, y, w, l, t, r, b);
  }
  const TRect clip = Clip(l, t, r, b);
  if (clip.IsEmpty()) return;
  raster::DirtyBox dirty;
  if (w > 1) {
    const TRect reach = raster::ClipToBitmap(*target_, l, t, r, b);
    raster::WideLine(*target_, clip, reach, x0, y0, x, y, w, Pen.Color, dirty);
  } else if (y0 == y && x0 != x) {  // a row span without its end pixel
    i64 c0 = x > x0 ? x0 : x + 1, c1 = x > x0 ? x - 1 : x0;
    if (raster::ClipSpan(clip, c0, c1)) {
      raster::FillSpan(*target_, y, int(c0), int(c1), Pen.Color);
      dirty.Add(int(c0), int(c1), y);
    }
  } else if (x0 == x && y0 != y) {  // a column without its end pixel
    const i64 r0 = std::max<i64>(y > y0 ? y0 : y + 1, clip.Top);
    const i64 r1 = std::min<i64>(y > y0 ? y - 1 : y0, clip.Bottom - 1);
    for (i64 row = r0; row <= r1; ++row) target_->scanline(int(row))[x] = Pen.Color;
    if (r0 <= r1) {
      dirty.Add(x, x, int(r0));
      dirty.Add(x, x, int(r1));
    }
  } else {
    raster::ThinLine(*target_, clip, x0, y0, x, y, false, Pen.Color, dirty);
  }
  Changed(dirty.Rect());
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const raster::Ring ring = raster::MakeRing(x1, y1, x2, y2, i64(x2) - x1, i64(y2) - y1, PenWidthOf(Pen));
  const TRect clip = Clip(ring.left, ring.top, ring.right, ring.bottom);
  if (clip.IsEmpty()) return;
  raster::FillRing(*target_, clip, ring, Pen.Color, Brush.Color);
  Changed(clip);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
  const raster::Ring ring = raster::MakeRing(x1, y1, x2, y2, w, h, PenWidthOf(Pen));
  const TRect clip = Clip(ring.left, ring.top, ring.right, ring.bottom);
  if (clip.IsEmpty()) return;
  raster::FillRing(*target_, clip, ring, Pen.Color, Brush.Color);
  Changed(clip);
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const raster::Ring ring = raster::MakeRing(x1, y1, x2, y2, i64(x2) - x1, i64(y2) - y1, PenWidthOf(Pen));
  const TRect clip = Clip(ring.left, ring.top, ring.right, ring.bottom);
  if (clip.IsEmpty()) return;
  raster::DirtyBox dirty;
  raster::ArcRing(*target_, clip, ring, x3, y3, x4, y4, Pen.Color, dirty);
  Changed(dirty.Rect());
}

TColor TCanvas::GetPixel(int x, int y) const { return target_->GetPixel(x, y); }

void TCanvas::SetPixel(int x, int y, TColor c) {
  const TRect clip = Clip(x, y, i64(x) + 1, i64(y) + 1);
  if (clip.IsEmpty()) return;
  target_->scanline(y)[x] = c;
  Changed(clip);
}

void TCanvas::Draw(int x, int y, const TBitmap& src) {
  const TRect clip = Clip(x, y, i64(x) + src.Width(), i64(y) + src.Height());
  if (clip.IsEmpty()) return;
  const int sx = clip.Left - x, sy = clip.Top - y;
  if (src.Transparent) BlendRows(*target_, clip, src, sx, sy, src.TransparentColor);
  else CopyRows(*target_, clip, src, sx, sy);
  Changed(clip);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& srcRect) {
  const TBitmap& src = source.Target();
  const i64 w = std::min<i64>(i64(dest.Right) - dest.Left, i64(srcRect.Right) - srcRect.Left);
  const i64 h = std::min<i64>(i64(dest.Bottom) - dest.Top, i64(srcRect.Bottom) - srcRect.Top);
  // Source pixel = destination pixel + (ox, oy); both bitmaps cut the destination box.
  const i64 ox = i64(srcRect.Left) - dest.Left, oy = i64(srcRect.Top) - dest.Top;
  const TRect clip = Clip(std::max<i64>(dest.Left, -ox), std::max<i64>(dest.Top, -oy),
                          std::min<i64>(dest.Left + w, src.Width() - ox),
                          std::min<i64>(dest.Top + h, src.Height() - oy));
  if (clip.IsEmpty()) return;
  CopyRows(*target_, clip, src, int(clip.Left + ox), int(clip.Top + oy));
  Changed(clip);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  const int h = FontHeightOf(Font);
  const i64 width = TextWidth(text);
  PenPos = {SaturateInt(x + width), y};
  const TRect clip = Clip(x, y, x + width, i64(y) + h);
  if (clip.IsEmpty()) return;
  for (int row = clip.Top; row < clip.Bottom; ++row)
    raster::FillSpan(*target_, row, clip.Left, clip.Right - 1, Brush.Color);
  raster::DirtyBox dirty;
  StrokeTarget t{target_, clip, x, y, Font.Color, &dirty};
  for (char ch : text) {
    const int advance = strokefont::Advance(ch, h);
    if (t.x < clip.Right && t.x + advance > clip.Left) strokefont::ForEachSegment(ch, h, DrawStroke, &t);
    t.x += advance;
  }
  Changed(clip);
}

int TCanvas::TextWidth(std::string_view text) const {
  const int h = FontHeightOf(Font);
  i64 width = 0;
  for (char ch : text) width += strokefont::Advance(ch, h);
  return SaturateInt(width);
}
