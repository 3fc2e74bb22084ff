#pragma once
// An off-screen picture of Width x Height 32-bit pixels ($00BBGGRR), allocated once at its full
// size. A bitmap marked Transparent leaves the destination unchanged where its pixel equals
// TransparentColor when it is drawn with TCanvas::Draw.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Color.h"

class TBitmap {
public:
  TBitmap();
  TBitmap(int width, int height);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Sizes are clamped to 0..32767. Resizing keeps no old content; new pixels are white.
  void SetWidth(int w) { SetSize(w, height_); }
  void SetHeight(int h) { SetSize(width_, h); }
  void SetSize(int w, int h);
  // Kept for the program's own record; every bitmap holds 32-bit pixels whatever is set.
  void SetPixelFormat32() { pixelFormat32_ = true; }
  bool PixelFormat32() const { return pixelFormat32_; }

  bool Transparent = false;
  TColor TransparentColor = clWhite;

  // Row access for inner loops: pitch is in pixels. Callers keep y within 0..Height-1.
  TColor* scanline(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  const TColor* scanline(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  int pitch() const { return width_; }
  TColor* data() { return pixels_.data(); }
  const TColor* data() const { return pixels_.data(); }

  // Bounds-checked single pixels: a read outside gives kOutsideColor, a write outside is dropped.
  TColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);

  bool SamePixels(const TBitmap& other) const {
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
  }

  TCanvas Canvas;

private:
  int width_ = 0;
  int height_ = 0;
  bool pixelFormat32_ = false;
  std::vector<TColor> pixels_;
};
