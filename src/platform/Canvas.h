#pragma once
// A drawing surface on one bitmap, with the surface state (pen, brush, font, current point) kept
// until changed. Every operation clips to the bitmap: no coordinate, however large or negative,
// writes outside it, and no operation's cost grows with the part that lies outside.
//
// Pixel model: pixel (x, y) is the unit square [x, x+1) x [y, y+1); its centre is (x+0.5, y+0.5).
// A box (x1, y1, x2, y2) covers columns x1..x2-1 and rows y1..y2-1. Every operation reports the
// clipped rectangle it may have changed to Listener, and none allocates.
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/Rect.h"

class TBitmap;

// A clip rectangle that cuts nothing.
inline constexpr TRect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

struct TPen {
  int Width = 1;  // values below 1 draw as 1, above 2^20 as 2^20
  TColor Color = clBlack;
};

struct TBrush {
  TColor Color = clWhite;  // always solid
};

// One font description for the canvas and the controls.
struct TFont {
  std::string Name = "Arial";
  int Height = 13;  // the cell height in pixels; a negative height counts as its magnitude
  TColor Color = clBlack;
  bool Bold = false;  // controls only: the canvas's stroke font has one weight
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
  // Every operation also keeps inside this rectangle, and writes there exactly the pixels it
  // writes without it, so that a picture can be drawn piece by piece (rows that stay in the
  // cache); only a copy within one bitmap, cut into pieces, reads what earlier pieces wrote.
  // Nothing is cut unless it is set.
  TRect ClipRect = kNoClip;

  TBitmap& Target() const { return *target_; }

  // The box filled with the brush colour; no outline.
  void FillRect(const TRect& r);

  // MoveTo sets the current point. LineTo draws from it to (x, y) and moves it there.
  // Width 1: Bresenham, the end pixel left out (a line to the start point draws nothing); along
  // the longer axis each step takes the nearest pixel, a tie going away from the start point. A
  // line cut by the bitmap keeps exactly the pixels of the whole line.
  // Width w > 1: every pixel whose centre lies closer than w/2 to the segment, the segment
  // running between pixel centres for odd w and between pixel corners (x, y) for even w, so the
  // line is w pixels wide, centred, with round ends that include both end points. (Beyond
  // +-2^29 a wide line is first cut to the part near the bitmap, its new ends rounded to the
  // grid.)
  void MoveTo(int x, int y);
  void LineTo(int x, int y);

  // The ellipse inscribed in the box: interior in the brush colour, outline in the pen.
  // Outline of width w: the pixels whose centres lie strictly inside the ellipse with semi-axes
  // (A - 0.5 + w/2, B - 0.5 + w/2) but not strictly inside the one with (A - 0.5 - w/2,
  // B - 0.5 - w/2), A and B being half the box's width and height, both centred on the box;
  // the interior is what lies strictly inside the inner one. For w = 1 the outline is the box's
  // outermost ring of the shape; an even width adds its extra pixel on the inside. The corners
  // may come in either order.
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }

  // The box with its corners rounded by a w x h ellipse, pen outline and brush inside, the
  // outline following the same rule as Ellipse with the straight parts added between the
  // quarters (w and h count as their magnitudes, at most the box's size; a w x h box is the
  // Ellipse). Where the pen's inner edge leaves no corner ellipse the inside is a plain box.
  void RoundRect(int x1, int y1, int x2, int y2, int w, int h);

  // Pen only: the part of Ellipse(x1, y1, x2, y2)'s outline that runs counter-clockwise on the
  // screen from the ray centre->(x3, y3) to the ray centre->(x4, y4): the outline pixels whose
  // centre's angle about the box centre lies in that sweep, both rays included, (x3, y3) and
  // (x4, y4) taken as pixel centres. Rays of one direction, or a ray point at the centre, draw
  // the whole outline. Arc(x-19, y-19, x+20, y+20, x+20, y, x-20, y) is the upper half (with the
  // centre row) of a ring about the pixel (x, y).
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  // One pixel; a read outside the bitmap gives kOutsideColor, a write outside is dropped.
  TColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);

  // The whole of src with its top left at (x, y); where src is Transparent its pixels equal to
  // src.TransparentColor leave the destination unchanged.
  void Draw(int x, int y, const TBitmap& src);

  // Pixels of srcRect on source copied to dest on this canvas; both boxes have the same size
  // (the smaller size is used otherwise). Pixels outside either bitmap are skipped. Draw and
  // CopyRect within one bitmap give what a copy from an untouched source would.
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& srcRect);

  // Text in the font colour with the top left of its cell at (x, y): the brush fills the cell
  // (TextWidth(text) x Font.Height) first, then each stroke of the font is a one-pixel line with
  // both ends drawn, unsmoothed, kept within the cell. The face "roman" is the built-in stroke
  // font; other faces draw with it too. The current point moves to (x + TextWidth(text), y).
  void TextOut(int x, int y, std::string_view text);
  int TextWidth(std::string_view text) const;

private:
  void Changed(const TRect& r);
  // The box (l, t, r, b) cut to the bitmap and to ClipRect.
  TRect Clip(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) const;

  TBitmap* target_;
};
