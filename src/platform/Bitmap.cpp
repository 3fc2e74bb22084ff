#include "platform/Bitmap.h"

#include <algorithm>

TBitmap::TBitmap() : Canvas(this) {}

TBitmap::TBitmap(int width, int height) : Canvas(this) { SetSize(width, height); }

void TBitmap::SetSize(int w, int h) {
  w = std::clamp(w, 0, 32767);
  h = std::clamp(h, 0, 32767);
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  pixels_.assign(std::size_t(w) * std::size_t(h), clWhite);
}

TColor TBitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kOutsideColor;
  return scanline(y)[x];
}

void TBitmap::SetPixel(int x, int y, TColor c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  scanline(y)[x] = c;
}
