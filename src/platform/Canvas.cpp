// STUB: to be replaced by the rasterizer.
#include "platform/Canvas.h"

#include "platform/Bitmap.h"

void TCanvas::Changed(const TRect& r) {
  if (Listener && !r.IsEmpty()) Listener->CanvasChanged(r);
}
void TCanvas::FillRect(const TRect& r) {
  TRect c = Intersect(r, {0, 0, target_->Width(), target_->Height()});
  if (c.IsEmpty()) return;
  for (int y = c.Top; y < c.Bottom; ++y) std::fill(target_->scanline(y) + c.Left, target_->scanline(y) + c.Right, Brush.Color);
  Changed(c);
}
void TCanvas::MoveTo(int x, int y) { PenPos = {x, y}; }
void TCanvas::LineTo(int x, int y) { PenPos = {x, y}; }
void TCanvas::Ellipse(int, int, int, int) {}
void TCanvas::RoundRect(int, int, int, int, int, int) {}
void TCanvas::Arc(int, int, int, int, int, int, int, int) {}
TColor TCanvas::GetPixel(int x, int y) const { return target_->GetPixel(x, y); }
void TCanvas::SetPixel(int x, int y, TColor c) { target_->SetPixel(x, y, c); Changed({x, y, x + 1, y + 1}); }
void TCanvas::Draw(int x, int y, const TBitmap& src) {
  for (int sy = 0; sy < src.Height(); ++sy)
    for (int sx = 0; sx < src.Width(); ++sx) {
      TColor c = src.GetPixel(sx, sy);
      if (src.Transparent && c == src.TransparentColor) continue;
      target_->SetPixel(x + sx, y + sy, c);
    }
  Changed(Intersect({x, y, x + src.Width(), y + src.Height()}, {0, 0, target_->Width(), target_->Height()}));
}
void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& srcRect) {
  int w = std::min(dest.Width(), srcRect.Width()), h = std::min(dest.Height(), srcRect.Height());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      TColor c = source.GetPixel(srcRect.Left + x, srcRect.Top + y);
      if (c != kOutsideColor) target_->SetPixel(dest.Left + x, dest.Top + y, c);
    }
  Changed(Intersect({dest.Left, dest.Top, dest.Left + w, dest.Top + h}, {0, 0, target_->Width(), target_->Height()}));
}
void TCanvas::TextOut(int x, int y, std::string_view text) { PenPos = {x + TextWidth(text), y}; }
int TCanvas::TextWidth(std::string_view text) const { return int(text.size()) * Font.Height / 2; }
