// The pixel rules of the canvas, checked on tiny bitmaps drawn out as grids, on the shapes the
// machine artwork draws, and against the definitions pixel by pixel.
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "panel/MotorBoxes.h"
#include "platform/Bitmap.h"

namespace {

using Grid = std::vector<std::string>;

constexpr TColor kPaper = clWhite;  // '.'
constexpr TColor kPen = clBlack;    // 'X'
constexpr TColor kFill = clRed;     // 'o'

// The bitmap as one character per pixel: '.' paper, 'X' pen, 'o' brush, 'r' clRed... by legend;
// any other colour shows as '?'.
Grid Picture(const TBitmap& bm,
             std::vector<std::pair<char, TColor>> legend = {{'.', kPaper}, {'X', kPen}, {'o', kFill}}) {
  Grid g;
  for (int y = 0; y < bm.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bm.Width(); ++x) {
      char ch = '?';
      for (auto [c, color] : legend)
        if (bm.GetPixel(x, y) == color) ch = c;
      row += ch;
    }
    g.push_back(row);
  }
  return g;
}

void Prepare(TBitmap& bm, int penWidth = 1) {
  bm.Canvas.Brush.Color = kPaper;
  bm.Canvas.FillRect({0, 0, bm.Width(), bm.Height()});
  bm.Canvas.Pen.Width = penWidth;
  bm.Canvas.Pen.Color = kPen;
  bm.Canvas.Brush.Color = kFill;
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

TEST(CanvasLine, WidthOneLeavesTheEndPixelOut) {
  TBitmap bm(10, 4);
  Prepare(bm);
  Line(bm.Canvas, 1, 1, 8, 3);  // nearest pixel per column, (8, 3) left out
  Line(bm.Canvas, 5, 0, 5, 0);  // to the start point: nothing
  EXPECT_EQ(Picture(bm), (Grid{
                             "..........",
                             ".XX.......",
                             "...XXXX...",
                             ".......X..",
                         }));
  EXPECT_EQ(bm.Canvas.PenPos, (TPoint{5, 0}));
}

TEST(CanvasLine, BevelRingsAreClosedOutlines) {
  // A control at (2, 2) of 4 x 3 with two rings: the outer one from (0, 0) to (7, 6).
  TBitmap bm(8, 7);
  Prepare(bm);
  DrawBevel(bm.Canvas, TRect{2, 2, 6, 5}, 2, clRed, clBlue);
  EXPECT_EQ(Picture(bm, {{'.', kPaper}, {'r', clRed}, {'b', clBlue}}), (Grid{
                                                                           "rrrrrrrr",
                                                                           "rrrrrrrb",
                                                                           "rr....bb",
                                                                           "rr....bb",
                                                                           "rr....bb",
                                                                           "rbbbbbbb",
                                                                           "bbbbbbbb",
                                                                       }));
}

TEST(CanvasLine, BevelOfTheFirstMotorBox) {
  TBitmap bm(950, 465);
  Prepare(bm);
  DrawBevel(bm.Canvas, TRect{920, 400, 945, 460}, 2, clBlack, clWhite - 1);  // MLbox1's bounds
  const TColor c1 = clBlack, c2 = clWhite - 1;
  static const struct {
    int x, y;
    TColor want;
    // clang-format off
  } probes[] = {
      {918, 398, c1}, {946, 398, c1}, {918, 461, c2}, {946, 461, c2},  // ring 0 corners
      {919, 399, c1}, {945, 399, c1}, {919, 460, c2}, {945, 460, c2},  // ring 1 corners
      {918, 430, c1}, {946, 430, c2}, {930, 398, c1}, {930, 461, c2},  // sides
      {920, 400, kPaper}, {917, 398, kPaper}, {947, 461, kPaper}, {930, 462, kPaper},
  };
  // clang-format on
  for (const auto& p : probes) {
    SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
    EXPECT_EQ(bm.GetPixel(p.x, p.y), p.want);
  }
}

TEST(CanvasLine, WideLinesAreCentredWithRoundEnds) {
  static const struct {
    const char* name;
    int width, x1, y1, x2, y2;
    Grid want;
    // clang-format off
  } cases[] = {
      {"odd width: centre line through pixel centres, caps take the diagonal neighbours", 3, 3, 3, 7, 3,
       {
           "..........",
           "..........",
           "..XXXXXXX.",
           "..XXXXXXX.",
           "..XXXXXXX.",
           "..........",
       }},
      {"even width: centre line between pixel corners (3,3)-(7,3)", 2, 3, 3, 7, 3,
       {
           "..........",
           "..........",
           "..XXXXXX..",
           "..XXXXXX..",
           "..........",
           "..........",
       }},
      {"vertical, both end points drawn", 3, 4, 2, 4, 3,
       {
           "..........",
           "...XXX....",
           "...XXX....",
           "...XXX....",
           "...XXX....",
           "..........",
       }},
      {"a wide dot", 4, 5, 3, 5, 3,
       {
           "..........",
           "....XX....",
           "...XXXX...",
           "...XXXX...",
           "....XX....",
           "..........",
       }},
      {"diagonal", 2, 2, 1, 6, 5,
       {
           ".XX.......",
           ".XXX......",
           "..XXX.....",
           "...XXX....",
           "....XXX...",
           ".....XX...",
       }},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bm(10, 6);
    Prepare(bm, c.width);
    Line(bm.Canvas, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Picture(bm), c.want);
    EXPECT_EQ(bm.Canvas.PenPos, (TPoint{c.x2, c.y2}));
  }
}

// Twice the squared distance, in half pixels, from the centre (X, Y) to the segment A-B; the
// comparison against r^2 is done on exact integers.
bool CloserThan(int64_t X, int64_t Y, int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t r) {
  const int64_t dx = bx - ax, dy = by - ay, qx = X - ax, qy = Y - ay;
  const int64_t len2 = dx * dx + dy * dy, t = qx * dx + qy * dy;
  if (len2 == 0 || t <= 0) return qx * qx + qy * qy < r * r;
  if (t >= len2) return (X - bx) * (X - bx) + (Y - by) * (Y - by) < r * r;
  const int64_t cross = qx * dy - qy * dx;
  return cross * cross < r * r * len2;
}

TEST(CanvasLine, WideLinesMatchTheDistanceRuleEverywhere) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-6, 30), width(2, 9);
  TBitmap bm(24, 24);
  for (int n = 0; n < 400; ++n) {
    const int w = width(rng), x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
    SCOPED_TRACE(testing::Message() << "width " << w << " (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")");
    Prepare(bm, w);
    Line(bm.Canvas, x1, y1, x2, y2);
    const int e = w % 2;
    int wrong = 0;
    for (int y = 0; y < bm.Height(); ++y)
      for (int x = 0; x < bm.Width(); ++x) {
        const bool in = CloserThan(2 * x + 1, 2 * y + 1, 2 * x1 + e, 2 * y1 + e, 2 * x2 + e, 2 * y2 + e, w);
        wrong += in != (bm.GetPixel(x, y) == kPen);
      }
    ASSERT_EQ(wrong, 0);
  }
}

TEST(CanvasShape, EllipseOutlineAndFill) {
  TBitmap bm(9, 9);
  Prepare(bm);
  bm.Canvas.Ellipse(0, 0, 7, 7);
  EXPECT_EQ(Picture(bm), (Grid{
                             "..XXX....",
                             ".XoooX...",
                             "XoooooX..",
                             "XoooooX..",
                             "XoooooX..",
                             ".XoooX...",
                             "..XXX....",
                             ".........",
                             ".........",
                         }));
  // Width 2: the ring through the box's outermost pixels and the one inside it.
  Prepare(bm, 2);
  bm.Canvas.Ellipse(1, 1, 8, 8);
  EXPECT_EQ(Picture(bm), (Grid{
                             ".........",
                             "..XXXXX..",
                             ".XXXXXXX.",
                             ".XXoooXX.",
                             ".XXoooXX.",
                             ".XXoooXX.",
                             ".XXXXXXX.",
                             "..XXXXX..",
                             ".........",
                         }));
}

TEST(CanvasShape, EllipseIsInscribedInItsBox) {
  TBitmap bm(80, 80);
  Prepare(bm);
  bm.Canvas.Ellipse(22, 22, 59, 59);
  EXPECT_EQ(bm.GetPixel(40, 40), kFill);
  for (int edge : {22, 58}) {
    EXPECT_EQ(bm.GetPixel(edge, 40), kPen) << edge;
    EXPECT_EQ(bm.GetPixel(40, edge), kPen) << edge;
  }
  for (int outside : {21, 59}) {
    for (int i = 0; i < 80; ++i) {
      EXPECT_EQ(bm.GetPixel(outside, i), kPaper) << outside << ", " << i;
      EXPECT_EQ(bm.GetPixel(i, outside), kPaper) << i << ", " << outside;
    }
  }
}

TEST(CanvasShape, RoundRectCornersAndWidePen) {
  TBitmap bm(8, 6);
  Prepare(bm);
  bm.Canvas.RoundRect(0, 0, 8, 6, 4, 4);
  EXPECT_EQ(Picture(bm), (Grid{
                             ".XXXXXX.",
                             "XooooooX",
                             "XooooooX",
                             "XooooooX",
                             "XooooooX",
                             ".XXXXXX.",
                         }));
  // The carriage body: a pen of 2 on (1, 1, 80, 80) lies on columns and rows 1, 2 and 78, 79.
  TBitmap body(80, 80);
  Prepare(body, 2);
  body.Canvas.RoundRect(1, 1, 80, 80, 10, 10);
  static const struct {
    int x, y;
    TColor want;
    // clang-format off
  } probes[] = {
      {0, 40, kPaper}, {1, 40, kPen}, {2, 40, kPen}, {3, 40, kFill}, {40, 3, kFill},
      {77, 40, kFill}, {78, 40, kPen}, {79, 40, kPen}, {40, 79, kPen}, {40, 0, kPaper},
      {1, 1, kPaper}, {3, 3, kPen}, {40, 40, kFill},
  };
  // clang-format on
  for (const auto& p : probes) EXPECT_EQ(body.GetPixel(p.x, p.y), p.want) << p.x << ", " << p.y;
}

TEST(CanvasShape, EllipseMatchesTheRingRuleEverywhere) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> coord(-4, 24), width(1, 6);
  TBitmap bm(20, 20);
  for (int n = 0; n < 300; ++n) {
    const int w = width(rng), x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
    if (x2 <= x1 || y2 <= y1) continue;
    SCOPED_TRACE(testing::Message() << "width " << w << " box (" << x1 << ", " << y1 << ", " << x2 << ", " << y2
                                    << ")");
    Prepare(bm, w);
    bm.Canvas.Ellipse(x1, y1, x2, y2);
    // In half pixels from the centre: strictly inside the ellipse of doubled semi-axes (p, q).
    auto inside = [](int64_t X, int64_t Y, int64_t p, int64_t q) {
      return p > 0 && q > 0 && X * X * q * q + Y * Y * p * p < p * p * q * q;
    };
    const int64_t p = x2 - x1 - 1, q = y2 - y1 - 1;  // twice (A - 1/2), (B - 1/2)
    int wrong = 0;
    for (int y = 0; y < bm.Height(); ++y)
      for (int x = 0; x < bm.Width(); ++x) {
        const int64_t X = 2 * x + 1 - x1 - x2, Y = 2 * y + 1 - y1 - y2;
        const TColor want = inside(X, Y, p - w, q - w) ? kFill : inside(X, Y, p + w, q + w) ? kPen : kPaper;
        wrong += bm.GetPixel(x, y) != want;
      }
    ASSERT_EQ(wrong, 0);
  }
}

// The pixels of a pen-3 arc about the pixel (cx, cy) at integer distances dmin..dmax: squared
// half-pixel distance in [(2 dmin - 1)^2, (2 dmax + 1)^2).
struct ArcCase {
  const char* name;
  int r;                         // box (cx - r, cy - r, cx + r + 1, cy + r + 1)
  int sx, sy, ex, ey;            // rays, relative to (cx, cy)
  bool (*keep)(int dx, int dy);  // which ring pixels belong to the arc (dy down)
};

TEST(CanvasShape, ArcsRunCounterClockwise) {
  // clang-format off
  static const ArcCase cases[] = {
      {"corner pulley, upper half", 19, 20, 0, -20, 0, [](int, int dy) { return dy <= 0; }},
      {"corner pulley, lower half", 19, -20, 0, 20, 0, [](int, int dy) { return dy >= 0; }},
      {"gantry pulley kind 1, upper right", 9, 10, 0, 0, -10, [](int dx, int dy) { return dx >= 0 && dy <= 0; }},
      {"kind 2, upper left", 9, 0, -10, -10, 0, [](int dx, int dy) { return dx <= 0 && dy <= 0; }},
      {"kind 3, lower left", 9, -10, 0, 0, 10, [](int dx, int dy) { return dx <= 0 && dy >= 0; }},
      {"kind 4, lower right", 9, 0, 10, 10, 0, [](int dx, int dy) { return dx >= 0 && dy >= 0; }},
      {"three quarters, all but the open upper right", 9, 0, -10, 10, 0,
       [](int dx, int dy) { return !(dx > 0 && dy < 0); }},
      {"equal rays: the whole ring", 9, 10, 0, 10, 0, [](int, int) { return true; }},
  };
  // clang-format on
  const int cx = 25, cy = 25;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bm(51, 51);
    Prepare(bm, 3);
    bm.Canvas.Arc(cx - c.r, cy - c.r, cx + c.r + 1, cy + c.r + 1, cx + c.sx, cy + c.sy, cx + c.ex, cy + c.ey);
    const int dmin = c.r - 1, dmax = c.r + 1;  // 18..20 for the corner pulley
    int wrong = 0;
    for (int y = 0; y < 51; ++y)
      for (int x = 0; x < 51; ++x) {
        const int dx = x - cx, dy = y - cy, d2 = 4 * (dx * dx + dy * dy);
        const bool ring = d2 >= (2 * dmin - 1) * (2 * dmin - 1) && d2 < (2 * dmax + 1) * (2 * dmax + 1);
        wrong += (ring && c.keep(dx, dy)) != (bm.GetPixel(x, y) == kPen);
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(bm.GetPixel(cx, cy), kPaper);  // pen only
  }
}

TEST(CanvasBlit, DrawSkipsTheTransparentColour) {
  TBitmap src(3, 2);
  src.Canvas.Brush.Color = clBlue;
  src.Canvas.FillRect({0, 0, 3, 2});
  src.SetPixel(1, 0, clWhite);
  src.SetPixel(0, 1, clWhite);
  TBitmap bm(5, 3);
  bm.Canvas.Brush.Color = clRed;
  bm.Canvas.FillRect({0, 0, 5, 3});
  const std::vector<std::pair<char, TColor>> legend{{'r', clRed}, {'b', clBlue}, {'w', clWhite}};

  src.Transparent = true;
  src.TransparentColor = clWhite;
  bm.Canvas.Draw(1, 1, src);
  bm.Canvas.Draw(-2, -1, src);  // only its bottom right pixel lands
  EXPECT_EQ(Picture(bm, legend), (Grid{
                                     "brrrr",
                                     "rbrbr",
                                     "rrbbr",
                                 }));
  src.Transparent = false;
  bm.Canvas.Draw(3, 1, src);  // opaque, cut at the right edge
  EXPECT_EQ(Picture(bm, legend), (Grid{
                                     "brrrr",
                                     "rbrbw",
                                     "rrbwb",
                                 }));
}

TEST(CanvasBlit, CopyRectCopiesRowsAndSkipsWhatLiesOutside) {
  TBitmap src(4, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) src.SetPixel(x, y, TColor(10 * y + x));
  TBitmap dst(4, 3);
  dst.Canvas.Brush.Color = clRed;
  dst.Canvas.FillRect({0, 0, 4, 3});
  // 3 x 2 wanted from (2, 1): the source's column 4 does not exist; the smaller size is used.
  dst.Canvas.CopyRect({0, 0, 3, 5}, src.Canvas, {2, 1, 5, 3});
  EXPECT_EQ(dst.GetPixel(0, 0), TColor(12));
  EXPECT_EQ(dst.GetPixel(1, 0), TColor(13));
  EXPECT_EQ(dst.GetPixel(2, 0), clRed);  // from outside the source
  EXPECT_EQ(dst.GetPixel(0, 1), TColor(22));
  EXPECT_EQ(dst.GetPixel(0, 2), clRed);  // the source box is 2 rows high

  // Within one bitmap, overlapping: the result is that of copying from an untouched source.
  src.Canvas.CopyRect({1, 1, 4, 3}, src.Canvas, {0, 0, 3, 2});
  EXPECT_EQ(src.GetPixel(1, 1), TColor(0));
  EXPECT_EQ(src.GetPixel(3, 2), TColor(12));
  EXPECT_EQ(src.GetPixel(0, 1), TColor(10));
}

TEST(CanvasPixel, OutsideReadsGiveTheOutsideColour) {
  TBitmap bm(3, 2);
  bm.Canvas.SetPixel(2, 1, clNavy);
  bm.Canvas.SetPixel(3, 1, clNavy);  // dropped
  bm.Canvas.SetPixel(-1, 0, clNavy);
  EXPECT_EQ(bm.Canvas.GetPixel(2, 1), clNavy);
  EXPECT_EQ(bm.Canvas.GetPixel(0, 0), clWhite);
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {INT_MIN, INT_MAX}})
    EXPECT_EQ(bm.Canvas.GetPixel(x, y), kOutsideColor) << x << ", " << y;
}

TEST(CanvasText, BrushFillsTheCellAndThePenPosMoves) {
  TBitmap bm(60, 30);
  Prepare(bm);
  TCanvas& c = bm.Canvas;
  c.Font.Height = 13;
  c.Font.Color = clNavy;
  c.Brush.Color = clCream;
  const int w = c.TextWidth("Hi");
  ASSERT_GT(w, 0);
  c.TextOut(5, 4, "Hi");
  EXPECT_EQ(c.PenPos, (TPoint{5 + w, 4}));
  int wrong = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) {
      const bool cell = x >= 5 && x < 5 + w && y >= 4 && y < 17;
      const TColor p = bm.GetPixel(x, y);
      wrong += cell ? (p != clCream && p != clNavy) : p != kPaper;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(c.TextWidth(""), 0);
}

// Records every rectangle an operation reports.
struct Recorder : TCanvasListener {
  std::vector<TRect> rects;
  void CanvasChanged(const TRect& r) override { rects.push_back(r); }
};

TEST(CanvasClip, FarCoordinatesDrawOnlyTheirVisiblePart) {
  constexpr int N = 16;
  struct Case {
    const char* name;
    void (*draw)(TCanvas&);
    std::vector<std::pair<int, int>> drawn, untouched;
  };
  // clang-format off
  const Case cases[] = {
      {"row across", [](TCanvas& c) { Line(c, INT_MIN, 5, INT_MAX, 5); }, {{0, 5}, {15, 5}}, {{0, 4}}},
      {"row back", [](TCanvas& c) { Line(c, INT_MAX, 5, INT_MIN, 5); }, {{0, 5}, {15, 5}}, {{0, 6}}},
      {"column", [](TCanvas& c) { Line(c, 3, INT_MAX, 3, INT_MIN); }, {{3, 0}, {3, 15}}, {{4, 0}}},
      {"diagonal", [](TCanvas& c) { Line(c, INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, {{0, 0}, {9, 9}, {15, 15}}, {{1, 0}}},
      {"anti-diagonal", [](TCanvas& c) { Line(c, INT_MAX, INT_MIN + 16, INT_MIN + 16, INT_MAX); }, {{15, 0}, {0, 15}}, {{0, 0}}},
      {"steep, from far above", [](TCanvas& c) { Line(c, 0, INT_MIN, 1, 10); }, {{1, 0}, {1, 9}}, {{0, 0}, {1, 10}}},
      {"far off the side", [](TCanvas& c) { Line(c, INT_MIN, INT_MIN, INT_MIN, INT_MAX); }, {}, {{0, 0}}},
      {"wide row", [](TCanvas& c) { c.Pen.Width = 5; Line(c, INT_MIN, 8, INT_MAX, 8); }, {{0, 6}, {15, 10}}, {{0, 5}, {0, 11}}},
      {"wide diagonal", [](TCanvas& c) { c.Pen.Width = 3; Line(c, INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, {{8, 8}, {9, 8}}, {{0, 15}, {15, 0}}},
      {"huge pen", [](TCanvas& c) { c.Pen.Width = INT_MAX; Line(c, INT_MIN, 0, INT_MAX, 0); }, {{0, 0}, {15, 15}}, {}},
      {"huge pen far away", [](TCanvas& c) { c.Pen.Width = INT_MAX; Line(c, INT_MIN, INT_MIN, INT_MAX, INT_MIN); }, {}, {{0, 0}}},
      {"fill", [](TCanvas& c) { c.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}); }, {{0, 0}, {15, 15}}, {}},
      {"huge ellipse", [](TCanvas& c) { c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, {{0, 0}, {15, 15}}, {}},
      {"ellipse edge through the bitmap", [](TCanvas& c) { c.Ellipse(8, INT_MIN, INT_MAX, INT_MAX); }, {{8, 0}, {8, 15}}, {{7, 7}}},
      {"huge round rect", [](TCanvas& c) { c.RoundRect(-5, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MIN); }, {{0, 0}}, {}},
      {"arc far away", [](TCanvas& c) { c.Arc(INT_MAX - 9, INT_MAX - 9, INT_MAX, INT_MAX, 0, 0, 0, 0); }, {}, {{15, 15}}},
      {"huge arc, upper half", [](TCanvas& c) { c.Pen.Width = 3; c.Arc(INT_MIN, 5, INT_MAX, INT_MAX, INT_MAX, 0, INT_MIN, 0); }, {{8, 5}}, {{8, 15}}},
      {"text far left", [](TCanvas& c) { c.TextOut(INT_MIN, 0, std::string(50, 'W')); }, {}, {{0, 0}}},
      {"text far right", [](TCanvas& c) { c.TextOut(INT_MAX - 3, 0, "WW"); }, {}, {{15, 0}}},
      {"draw", [](TCanvas& c) { TBitmap b(3, 3); b.Canvas.Brush.Color = clBlack; b.Canvas.FillRect({0, 0, 3, 3}); c.Draw(INT_MAX, INT_MIN, b); c.Draw(-2, 14, b); }, {{0, 15}}, {{1, 13}}},
      {"copy", [](TCanvas& c) { TBitmap b(3, 3); b.Canvas.Brush.Color = clBlack; b.Canvas.FillRect({0, 0, 3, 3}); c.CopyRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, b.Canvas, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}); c.CopyRect({14, 14, INT_MAX, INT_MAX}, b.Canvas, {0, 0, 3, 3}); }, {{15, 15}}, {{13, 13}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bm(N, N);
    Prepare(bm);
    bm.Canvas.Brush.Color = kPen;
    Recorder rec;
    bm.Canvas.Listener = &rec;
    c.draw(bm.Canvas);
    for (auto [x, y] : c.drawn) EXPECT_EQ(bm.GetPixel(x, y), kPen) << x << ", " << y;
    for (auto [x, y] : c.untouched) EXPECT_EQ(bm.GetPixel(x, y), kPaper) << x << ", " << y;
    // Every changed pixel was reported, inside the bitmap.
    for (const TRect& r : rec.rects) {
      EXPECT_FALSE(r.IsEmpty());
      EXPECT_EQ(Intersect(r, {0, 0, N, N}), r);
    }
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        if (bm.GetPixel(x, y) == kPaper) continue;
        bool reported = false;
        for (const TRect& r : rec.rects) reported |= r.Contains(x, y);
        EXPECT_TRUE(reported) << x << ", " << y;
      }
  }
}

TEST(CanvasClip, RandomExtremeCoordinatesStayInsideAndAreReported) {
  static const int values[] = {INT_MIN, INT_MIN + 1, -(1 << 30), -100, -1,      0,           1,
                               7,       15,          16,         100,  1 << 30, INT_MAX - 1, INT_MAX};
  static const int widths[] = {1, 2, 3, 7, 1000, INT_MAX};
  std::mt19937 rng(5);
  auto pick = [&] { return values[rng() % std::size(values)]; };
  constexpr int N = 16;
  TBitmap bm(N, N), before(N, N), other(5, 4);
  Recorder rec;
  bm.Canvas.Listener = &rec;
  for (int n = 0; n < 3000; ++n) {
    const int op = int(rng() % 8), x1 = pick(), y1 = pick(), x2 = pick(), y2 = pick(), x3 = pick(), y3 = pick();
    SCOPED_TRACE(testing::Message() << "op " << op << " " << x1 << " " << y1 << " " << x2 << " " << y2 << " " << x3
                                    << " " << y3);
    before.Canvas.CopyRect({0, 0, N, N}, bm.Canvas, {0, 0, N, N});
    rec.rects.clear();
    TCanvas& c = bm.Canvas;
    c.Pen.Width = widths[rng() % std::size(widths)];
    c.Pen.Color = TColor(n);
    c.Brush.Color = TColor(n + 1);
    switch (op) {
      case 0: Line(c, x1, y1, x2, y2); break;
      case 1: c.Ellipse(x1, y1, x2, y2); break;
      case 2: c.RoundRect(x1, y1, x2, y2, x3, y3); break;
      case 3: c.Arc(x1, y1, x2, y2, x3, y3, pick(), pick()); break;
      case 4: c.FillRect({x1, y1, x2, y2}); break;
      case 5: c.Draw(x1, y1, other); break;
      case 6: c.CopyRect({x1, y1, x2, y2}, other.Canvas, {x3, y3, pick(), pick()}); break;
      case 7: c.TextOut(x1, y1, "Ax"); break;
    }
    int unreported = 0;
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        if (bm.GetPixel(x, y) == before.GetPixel(x, y)) continue;
        bool reported = false;
        for (const TRect& r : rec.rects) reported |= r.Contains(x, y);
        unreported += !reported;
      }
    ASSERT_EQ(unreported, 0);
    for (const TRect& r : rec.rects) ASSERT_EQ(Intersect(r, {0, 0, N, N}), r);
  }
}

TEST(CanvasClip, ClippedLinesKeepTheirPixels) {
  // A line cut by the bitmap's edges has the same pixels as the whole line on a larger bitmap.
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> coord(-40, 60);
  TBitmap big(120, 120), small(20, 20);
  for (int n = 0; n < 500; ++n) {
    const int x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
    SCOPED_TRACE(testing::Message() << "(" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")");
    Prepare(big);
    Prepare(small);
    Line(big.Canvas, x1 + 50, y1 + 50, x2 + 50, y2 + 50);
    Line(small.Canvas, x1, y1, x2, y2);
    int wrong = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) wrong += small.GetPixel(x, y) != big.GetPixel(x + 50, y + 50);
    ASSERT_EQ(wrong, 0);
  }
}

// Drawn in row blocks with ClipRect, every operation gives exactly the pixels it gives drawn whole;
// drawn with one clip rectangle it changes nothing outside it.
TEST(CanvasClip, AClipRectangleCutsAnOperationWithoutChangingItsPixels) {
  struct Case {
    const char* name;
    void (*draw)(TCanvas&);
  };
  // clang-format off
  static const Case cases[] = {
      {"thin slanted line", [](TCanvas& c) { Line(c, 2, 37, 45, 3); }},
      {"wide short slanted line", [](TCanvas& c) { c.Pen.Width = 2; Line(c, 24, 8, 9, 38); }},
      {"wide long line", [](TCanvas& c) { c.Pen.Width = 3; Line(c, -200, 41, 400, -3); }},
      {"wide row", [](TCanvas& c) { c.Pen.Width = 3; Line(c, 4, 20, 44, 20); }},
      {"huge wide line", [](TCanvas& c) { c.Pen.Width = 4; Line(c, INT_MIN, INT_MIN + 3, INT_MAX, INT_MAX - 9); }},
      {"ellipse", [](TCanvas& c) { c.Pen.Width = 2; c.Ellipse(3, 4, 44, 37); }},
      {"round rect", [](TCanvas& c) { c.Pen.Width = 3; c.RoundRect(1, 2, 40, 39, 15, 9); }},
      {"arc", [](TCanvas& c) { c.Pen.Width = 3; c.Arc(5, 1, 45, 41, 45, 21, 5, 21); }},
      {"fill", [](TCanvas& c) { c.FillRect({7, 5, 30, 33}); }},
      {"text", [](TCanvas& c) { c.TextOut(2, 9, "Hx"); }},
      {"transparent draw", [](TCanvas& c) {
         TBitmap b(30, 30);
         b.Canvas.Brush.Color = clNavy;
         b.Canvas.Ellipse(0, 0, 30, 30);
         b.Transparent = true;
         c.Draw(9, 6, b);
       }},
      {"copy", [](TCanvas& c) {
         TBitmap b(30, 30);
         b.Canvas.Brush.Color = clNavy;
         b.Canvas.Ellipse(0, 0, 30, 30);
         c.CopyRect({6, 3, 40, 40}, b.Canvas, {-4, 0, 30, 37});
       }},
  };
  // clang-format on
  static const TRect clips[] = {{0, 13, 48, 14}, {10, 5, 31, 26}, {-9, -9, 5, 60}, {20, 20, 20, 30}, {0, 35, 48, 90}};
  constexpr int W = 48, H = 42;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap whole(W, H), blocks(W, H), clipped(W, H);
    Prepare(whole);
    c.draw(whole.Canvas);
    for (int rows : {1, 3, 16}) {
      SCOPED_TRACE("blocks of " + std::to_string(rows) + " rows");
      Prepare(blocks);
      for (int top = 0; top < H; top += rows) {
        blocks.Canvas.ClipRect = {0, top, W, top + rows};
        c.draw(blocks.Canvas);
      }
      blocks.Canvas.ClipRect = kNoClip;
      EXPECT_TRUE(blocks.SamePixels(whole));
    }
    for (const TRect& clip : clips) {
      SCOPED_TRACE(testing::Message() << "clip " << clip.Left << ", " << clip.Top << ", " << clip.Right << ", "
                                      << clip.Bottom);
      Prepare(clipped);
      clipped.Canvas.ClipRect = clip;
      Recorder rec;
      clipped.Canvas.Listener = &rec;
      c.draw(clipped.Canvas);
      clipped.Canvas.ClipRect = kNoClip;
      clipped.Canvas.Listener = nullptr;
      int wrong = 0;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
          wrong += clipped.GetPixel(x, y) != (clip.Contains(x, y) ? whole.GetPixel(x, y) : kPaper);
      EXPECT_EQ(wrong, 0);
      for (const TRect& r : rec.rects) EXPECT_EQ(Intersect(r, clip), r);
    }
  }
}

// Short slanted wide lines (the pulley spokes) take a 64-bit path of their own: over a table of
// angles, lengths about the limit of that path and widths, whole and in row blocks, they keep
// the distance rule.
TEST(CanvasLine, ShortWideLinesMatchTheDistanceRuleAtEveryAngle) {
  static const int lengths[] = {1, 2, 7, 16, 63, 64, 65, 130};
  static const int widths[] = {2, 3, 4, 7, 16};
  for (int length : lengths)
    for (int width : widths)
      for (int a = 0; a < 360; a += 13) {
        const double t = a * 3.14159265358979 / 180;
        const int dx = int(std::lround(length * std::cos(t))), dy = int(std::lround(length * std::sin(t)));
        const int n = 2 * (length + width) + 6, x1 = n / 2 - dx / 2, y1 = n / 2 - dy / 2;
        SCOPED_TRACE(testing::Message() << "width " << width << " (" << x1 << ", " << y1 << ") by (" << dx << ", " << dy
                                        << ")");
        TBitmap bm(n, n);
        for (int rows : {n, 5}) {
          bm.Canvas.ClipRect = kNoClip;
          Prepare(bm, width);
          for (int top = 0; top < n; top += rows) {
            bm.Canvas.ClipRect = {0, top, n, top + rows};
            Line(bm.Canvas, x1, y1, x1 + dx, y1 + dy);
          }
          const int e = width % 2;
          int wrong = 0;
          for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
              const bool in =
                  CloserThan(2 * x + 1, 2 * y + 1, 2 * x1 + e, 2 * y1 + e, 2 * (x1 + dx) + e, 2 * (y1 + dy) + e, width);
              wrong += in != (bm.GetPixel(x, y) == kPen);
            }
          ASSERT_EQ(wrong, 0) << "rows per block " << rows;
        }
      }
}

}  // namespace
