#include "view/Scene.h"

#include <algorithm>
#include <cstring>

#include "mechanics/Carriage.h"
#include "platform/Bitmap.h"
#include "view/Artwork.h"
#include "view/BeltAnimation.h"
#include "view/Palette.h"

namespace {

// The same pixels as a transparent Draw of the picture the runs were found in, at (x, y), in the
// rows of clip. The runs go row by row, so the first one in the clip's rows is searched for.
void DrawRuns(TBitmap& dst, const TRect& clip, const std::vector<OpaqueRun>& runs, const TBitmap& src, int x, int y) {
  const int top = std::max(clip.Top, 0), bottom = std::min(clip.Bottom, dst.Height());
  const int minX = std::max(clip.Left, 0), maxX = std::min(clip.Right, dst.Width());
  if (top >= bottom || minX >= maxX) return;
  auto r = std::lower_bound(runs.begin(), runs.end(), std::int64_t(top) - y,
                            [](const OpaqueRun& run, std::int64_t row) { return run.y < row; });
  for (; r != runs.end() && std::int64_t(r->y) + y < bottom; ++r) {
    const int row = y + r->y;
    const int left = std::max(x + r->x, minX), right = std::min(x + r->x + r->length, maxX);
    if (left >= right) continue;
    std::memcpy(dst.scanline(row) + left, src.scanline(r->y) + (left - x), std::size_t(right - left) * sizeof(TColor));
  }
}

// Rows of a step's redraw in one block: small enough that baseMap's, frameMap's and the screen's
// rows of a block stay in the cache from the restore through the drawing to the show. Rows of the
// band are 900 pixels wide, the others only the two belt rectangles.
constexpr int kBandBlockRows = 32;
constexpr int kBeltBlockRows = 64;

// The parts of r in rows outside band.
template <typename F>
void OutsideRows(const TRect& r, const TRect& band, F&& f) {
  f(TRect{r.Left, r.Top, r.Right, std::min(r.Bottom, band.Top)});
  f(TRect{r.Left, std::max(r.Top, band.Bottom), r.Right, r.Bottom});
}

struct StepRedraw {
  Scene& s;
  const Carriage& c;
  const BeltParts parts;
  TRect oldBand, shownBand;

  void Block(int top, int bottom) {
    const TRect rows{0, top, s.frameMap->Width(), bottom};
    // Restore: the old band whole, the belt rectangles where the band left them out.
    const TRect band = Intersect(oldBand, rows);
    if (!band.IsEmpty()) RestoreRect(s, band);
    for (const TRect& belt : {leftBeltRect, rightBeltRect})
      OutsideRows(Intersect(belt, rows), oldBand, [&](const TRect& r) {
        if (!r.IsEmpty()) RestoreRect(s, r);
      });
    TCanvas& frame = s.frameMap->Canvas;
    frame.ClipRect = rows;
    DrawMovingParts(s, c, parts);
    frame.ClipRect = kNoClip;
    if (!s.screen) return;
    const TRect shown = Intersect(shownBand, rows);
    if (!shown.IsEmpty()) s.screen->CopyRect(shown, frame, shown);
    for (const TRect& belt : {leftBeltRect, rightBeltRect})
      OutsideRows(Intersect(belt, rows), shownBand, [&](const TRect& r) {
        if (!r.IsEmpty()) s.screen->CopyRect(r, frame, r);
      });
  }

  void Blocks(int top, int bottom, int step) {
    for (int y = top; y < bottom; y += step) Block(y, std::min(y + step, bottom));
  }
};

// The band of the new position widened by a row on each side also holds the old band.
TRect ShownBandRect(const Carriage& c) { return {0, c.posY + 399, 900, c.posY + 541}; }

}  // namespace

std::vector<OpaqueRun> FindOpaqueRuns(const TBitmap& b) {
  std::vector<OpaqueRun> runs;
  for (int y = 0; y < b.Height(); ++y) {
    const TColor* row = b.scanline(y);
    for (int x = 0; x < b.Width();) {
      if (row[x] == b.TransparentColor) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < b.Width() && row[x] != b.TransparentColor) ++x;
      runs.push_back({y, start, x - start});
    }
  }
  return runs;
}

void Scene::PenDot(const Carriage& c) { ::PenDot(*this, c); }

void Scene::RedrawAfterStep(const Carriage& from, const Carriage& to) {
  ::RedrawAfterStep(*this, to, GantryBandRect(from));
}

void Scene::RedrawAfterSteps(const Carriage& from, const Carriage& to, const TRect& dots) {
  const TRect dotRect = dots.IsEmpty() ? TRect{}
                                       : TRect{dots.Left + 450, dots.Top + 460, dots.Right + 451, dots.Bottom + 461};
  ::RedrawAfterSteps(*this, from, to, dotRect);
}

void PenDot(Scene& s, const Carriage& c) {
  TBitmap& base = *s.baseMap;
  const int px = c.posX + 450;
  const int py = c.posY + 460;
  base.SetPixel(px, py, c.penColor);
  base.SetPixel(px + 1, py, c.penColor);
  base.SetPixel(px, py + 1, c.penColor);
  base.SetPixel(px + 1, py + 1, c.penColor);
}

void CopyBaseToFrame(Scene& s) { s.frameMap->Canvas.Draw(0, 0, *s.baseMap); }

void ShowFrame(Scene& s) {
  if (s.screen) s.screen->Draw(0, 0, *s.frameMap);
}

void DrawGantry(Scene& s, const Carriage& c) {
  TCanvas& frame = s.frameMap->Canvas;
  if (s.gantryRuns.empty()) frame.Draw(0, c.posY + 400, *s.gantryMap);
  else DrawRuns(*s.frameMap, frame.ClipRect, s.gantryRuns, *s.gantryMap, 0, c.posY + 400);
  // The two runs from the upper gantry pulleys to the carriage's clamps, 3 pixels wide.
  const int row = c.posY + 460;
  frame.Pen.Color = kBeltColor;
  frame.Pen.Width = 3;
  if (row + 2 <= frame.ClipRect.Top || row - 1 >= frame.ClipRect.Bottom) return;
  Line(frame, 68, row, c.posX + 430, row);
  Line(frame, c.posX + 470, row, 832, row);
}

void DrawCarriage(Scene& s, const Carriage& c) {
  TCanvas& frame = s.frameMap->Canvas;
  const int top = c.posY + 420;
  if (top >= frame.ClipRect.Bottom || top + s.carriageMap->Height() <= frame.ClipRect.Top) return;
  frame.Draw(c.posX + 410, top, *s.carriageMap);
}

TRect GantryBandRect(const Carriage& c) { return {0, c.posY + 400, 900, c.posY + 540}; }

void RestoreRect(Scene& s, const TRect& r) { s.frameMap->Canvas.CopyRect(r, s.baseMap->Canvas, r); }

void ShowChangedRects(Scene& s, const Carriage& c) {
  if (!s.screen) return;
  const TCanvas& frame = s.frameMap->Canvas;
  for (const TRect& r : {leftBeltRect, rightBeltRect, ShownBandRect(c)}) s.screen->CopyRect(r, frame, r);
}

void DrawMovingParts(Scene& s, const Carriage& c, const BeltParts& parts) {
  DrawGantry(s, c);
  DrawCarriage(s, c);
  TCanvas& frame = s.frameMap->Canvas;
  DrawCornerSpokes(frame, parts, s.pulleySprites);
  DrawGantrySpokes(frame, parts, s.pulleySprites);
  DrawBeltMarks(frame, *s.markMap, parts);
}

void DrawMovingParts(Scene& s, const Carriage& c) { DrawMovingParts(s, c, BeltPartsAt(c)); }

void ComposeFrame(Scene& s, const Carriage& c) {
  CopyBaseToFrame(s);
  DrawMovingParts(s, c);
}

// The same pixels as restoring the old band and both belt rectangles, drawing the moving parts
// and showing the changed rectangles one after the other, taken in blocks of rows: each block is
// restored, drawn and shown while its rows are still in the cache.
void RedrawAfterStep(Scene& s, const Carriage& c, const TRect& oldBand) {
  StepRedraw r{s, c, BeltPartsAt(c), oldBand, ShownBandRect(c)};
  const int height = s.frameMap->Height();
  const int bandTop = std::clamp(r.shownBand.Top, 0, height);
  const int bandBottom = std::clamp(r.shownBand.Bottom, bandTop, height);
  r.Blocks(0, bandTop, kBeltBlockRows);
  r.Blocks(bandTop, bandBottom, kBandBlockRows);
  r.Blocks(bandBottom, height, kBeltBlockRows);
}

// Outside the old band and the belt rectangles frameMap held baseMap as it was, so restoring
// them and the new dots leaves it baseMap as it is; the new band's rows outside the old one get
// the moving parts drawn over them.
void RedrawAfterSteps(Scene& s, const Carriage& from, const Carriage& c, const TRect& dotRect) {
  const TRect oldBand = GantryBandRect(from);
  for (const TRect& r : {oldBand, leftBeltRect, rightBeltRect, dotRect})
    if (!r.IsEmpty()) RestoreRect(s, r);
  DrawMovingParts(s, c);
  if (!s.screen) return;
  const TCanvas& frame = s.frameMap->Canvas;
  for (const TRect& r : {oldBand, GantryBandRect(c), leftBeltRect, rightBeltRect, dotRect})
    if (!r.IsEmpty()) s.screen->CopyRect(r, frame, r);
}

void eraseBtnClick(Scene& s, const Carriage& c) {
  DrawPaper(*s.baseMap);
  ComposeFrame(s, c);
  ShowFrame(s);
}
