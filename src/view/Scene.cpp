#include "view/Scene.h"

#include <algorithm>
#include <cstring>

#include "mechanics/Carriage.h"
#include "platform/Bitmap.h"
#include "view/Artwork.h"
#include "view/BeltAnimation.h"
#include "view/Drawing.h"

namespace {

// The same pixels as a transparent Draw of the picture the runs were found in, at (x, y).
void DrawRuns(TBitmap& dst, const std::vector<OpaqueRun>& runs, const TBitmap& src, int x, int y) {
  for (const OpaqueRun& r : runs) {
    const int row = y + r.y;
    if (row < 0 || row >= dst.Height()) continue;
    const int left = std::max(x + r.x, 0), right = std::min(x + r.x + r.length, dst.Width());
    if (left >= right) continue;
    std::memcpy(dst.scanline(row) + left, src.scanline(r.y) + (left - x),
                std::size_t(right - left) * sizeof(TColor));
  }
}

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

void CopyBaseToFrame(Scene& s) { s.frameMap->Canvas.Draw(0, 0, *s.baseMap); }

void ShowFrame(Scene& s) {
  if (s.screen) s.screen->Draw(0, 0, *s.frameMap);
}

void DrawGantry(Scene& s, const Carriage& c) {
  TCanvas& frame = s.frameMap->Canvas;
  if (s.gantryRuns.empty())
    frame.Draw(0, c.posY + 400, *s.gantryMap);
  else
    DrawRuns(*s.frameMap, s.gantryRuns, *s.gantryMap, 0, c.posY + 400);
  // The two runs from the upper gantry pulleys to the carriage's clamps.
  const int row = c.posY + 460;
  frame.Pen.Color = kBeltColor;
  frame.Pen.Width = 3;
  Line(frame, 68, row, c.posX + 430, row);
  Line(frame, c.posX + 470, row, 832, row);
}

void DrawCarriage(Scene& s, const Carriage& c) {
  s.frameMap->Canvas.Draw(c.posX + 410, c.posY + 420, *s.carriageMap);
}

TRect GantryBandRect(const Carriage& c) { return {0, c.posY + 400, 900, c.posY + 540}; }

void RestoreRect(Scene& s, const TRect& r) { s.frameMap->Canvas.CopyRect(r, s.baseMap->Canvas, r); }

void ShowChangedRects(Scene& s, const Carriage& c) {
  if (!s.screen) return;
  const TCanvas& frame = s.frameMap->Canvas;
  // The band of the new position widened by a row on each side also holds the old band.
  const TRect band{0, c.posY + 399, 900, c.posY + 541};
  for (const TRect& r : {leftBeltRect, rightBeltRect, band}) s.screen->CopyRect(r, frame, r);
}

void DrawMovingParts(Scene& s, const Carriage& c) {
  DrawGantry(s, c);
  DrawCarriage(s, c);
  DrawCornerSpokes(s, c);
  DrawGantrySpokes(s, c);
  DrawBeltMarks(s, c);
}

void ComposeFrame(Scene& s, const Carriage& c) {
  CopyBaseToFrame(s);
  DrawMovingParts(s, c);
}

void RedrawAfterStep(Scene& s, const Carriage& c, const TRect& oldBand) {
  RestoreRect(s, oldBand);
  RestoreRect(s, leftBeltRect);
  RestoreRect(s, rightBeltRect);
  DrawMovingParts(s, c);
  ShowChangedRects(s, c);
}

void eraseBtnClick(Scene& s, const Carriage& c) {
  DrawPaper(*s.baseMap);
  ComposeFrame(s, c);
  ShowFrame(s);
}
