#include "view/PulleySprites.h"

#include <algorithm>

#include "platform/Bitmap.h"
#include "view/BeltAnimation.h"

namespace {

constexpr TColor kUnpainted = 0x123456;  // no pulley part has this colour
constexpr int kReach = 20;               // a spoke's pen reaches 17 pixels from the centre

// The first pulley of each kind lies well inside this corner of the picture, and the others
// outside it, so a drawing of all of them leaves only the first one's pixels here.
constexpr int kScratchWidth = 100, kScratchHeight = 64;
constexpr int kGantryTop = -20;  // puts the first gantry pulley's centre on row 30

// Draws with `draw` on a clean scratch bitmap and keeps the pixels round the centre (x, y).
template <typename Draw>
PulleySprite Capture(TBitmap& scratch, int x, int y, Draw&& draw) {
  TCanvas& cv = scratch.Canvas;
  cv.Brush.Color = kUnpainted;
  cv.FillRect({0, 0, scratch.Width(), scratch.Height()});
  draw(cv);
  PulleySprite sprite;
  for (int dy = -kReach; dy <= kReach; ++dy) {
    const TColor* row = scratch.scanline(y + dy);
    for (int dx = -kReach; dx <= kReach;) {
      const TColor c = row[x + dx];
      const int start = dx;
      while (dx <= kReach && row[x + dx] == c) ++dx;
      if (c != kUnpainted) sprite.spans.push_back({std::int16_t(dy), std::int16_t(start), std::int16_t(dx), c});
    }
  }
  return sprite;
}

}  // namespace

PulleySprites MakePulleySprites() {
  TBitmap scratch(kScratchWidth, kScratchHeight);
  PulleySprites s;
  BeltParts parts{};
  const PulleyCentre corner = cornerPulleys[0];
  for (int m = 0; m < 30; ++m) {
    parts.corner[0] = CornerSpokeOffset(m);
    s.corner.push_back(Capture(scratch, corner.x, corner.y, [&](TCanvas& cv) { DrawCornerSpokes(cv, parts); }));
  }
  parts.gantryTop = kGantryTop;
  const PulleyCentre gantry = gantryPulleys[0];
  for (int m = 0; m < 60; ++m) {
    parts.gantry = GantrySpokeOffset(m);
    s.gantry.push_back(
        Capture(scratch, gantry.x, gantry.y + kGantryTop, [&](TCanvas& cv) { DrawGantrySpokes(cv, parts); }));
  }
  return s;
}

void DrawSprite(TBitmap& dst, const TRect& clip, const PulleySprite& sprite, int x, int y) {
  const int top = std::max(clip.Top, 0), bottom = std::min(clip.Bottom, dst.Height());
  const int left = std::max(clip.Left, 0), right = std::min(clip.Right, dst.Width());
  for (const ColourSpan& s : sprite.spans) {
    const int row = y + s.dy;
    if (row < top) continue;
    if (row >= bottom) break;
    const int x0 = std::max(x + s.x0, left), x1 = std::min(x + s.x1, right);
    if (x0 < x1) std::fill(dst.scanline(row) + x0, dst.scanline(row) + x1, s.colour);
  }
}
