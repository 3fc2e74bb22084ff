#pragma once
// A drawing surface on one bitmap, with the surface state (pen, brush, font, current point) kept
// until changed. Every operation clips to the bitmap: no coordinate, however large or negative,
// writes outside it, and no operation's cost grows with the part that lies outside.
//
// Pixel model: pixel (x, y) is the unit square [x, x+1) x [y, y+1); its centre is (x+0.5, y+0.5).
// A box (x1, y1, x2, y2) covers columns x1..x2-1 and rows y1..y2-1.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/Rect.h"

class TBitmap;

struct TPen {
  int Width = 1;  // values below 1 draw as 1
  TColor Color = clBlack;
};

struct TBrush {
  TColor Color = clWhite;  // always solid
};

struct TFont {
  std::string Name = "Arial";
  int Height = 13;  // a positive height is the cell height in pixels
  TColor Color = clBlack;
};

// Told of every rectangle an operation may have changed (already clipped to the bitmap).
class TCanvasListener {
public:
  virtual void CanvasChanged(const TRect& r) = 0;

protected:
  ~TCanvasListener() = default;
};

class TCanvas {
public:
  explicit TCanvas(TBitmap* target) : target_(target) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint PenPos;
  TCanvasListener* Listener = nullptr;

  TBitmap& Target() const { return *target_; }

  // The box filled with the brush colour; no outline.
  void FillRect(const TRect& r);

  // MoveTo sets the current point. LineTo draws from it to (x, y) and moves it there.
  // Width 1: Bresenham, the end pixel left out (a line to the start point draws nothing).
  // Width w > 1: every pixel whose centre lies closer than w/2 to the segment, the segment
  // running between pixel centres for odd w and between pixel corners (x, y) for even w, so the
  // line is w pixels wide, centred, with round ends that include both end points.
  void MoveTo(int x, int y);
  void LineTo(int x, int y);

  // The ellipse inscribed in the box: interior in the brush colour, outline in the pen.
  // Outline of width w: the pixels whose centres lie between the ellipses with semi-axes
  // (A - 0.5 - w/2, B - 0.5 - w/2) and (A - 0.5 + w/2, B - 0.5 + w/2), A and B being half the
  // box's width and height; for w = 1 that is the box's outermost ring of the shape.
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }

  // The box with its corners rounded by a w x h ellipse, pen outline and brush inside, the
  // outline following the same rule as Ellipse.
  void RoundRect(int x1, int y1, int x2, int y2, int w, int h);

  // Pen only: the part of Ellipse(x1, y1, x2, y2)'s outline that runs counter-clockwise on the
  // screen from the ray centre->(x3, y3) to the ray centre->(x4, y4). Equal rays draw the whole
  // outline.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  // One pixel; a read outside the bitmap gives kOutsideColor, a write outside is dropped.
  TColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);

  // The whole of src with its top left at (x, y); where src is Transparent its pixels equal to
  // src.TransparentColor leave the destination unchanged.
  void Draw(int x, int y, const TBitmap& src);

  // Pixels of srcRect on source copied to dest on this canvas; both boxes have the same size
  // (the smaller size is used otherwise). Pixels outside either bitmap are skipped.
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& srcRect);

  // Text in the font colour with the top left of its cell at (x, y): the brush fills the cell
  // (TextWidth(text) x Font.Height) first. The face "roman" is the built-in stroke font; other
  // faces draw with it too. The current point moves to (x + TextWidth(text), y).
  void TextOut(int x, int y, std::string_view text);
  int TextWidth(std::string_view text) const;

private:
  void Changed(const TRect& r);

  TBitmap* target_;
};
