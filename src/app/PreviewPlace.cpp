/*
 * Tries the main frame's four sides in turn and takes the first place that leaves that frame
 * uncovered, or else the one that covers least of it.
 */
#include "app/PreviewPlace.h"

#include <algorithm>
#include <cstdint>

#include "platform/WindowPlacement.h"

namespace {

std::int64_t Overlap(const TRect& a, const TRect& b) {
  const std::int64_t w = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
  const std::int64_t h = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
  // Rectangles apart on both axes make w and h negative, and their product alone would pass for an
  // overlap. Touching edges give 0.
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

TPoint PlaceBeside(const TRect& free, const TRect& mainFrame, int width, int height) {
  const TPoint sides[] = {{mainFrame.Right, mainFrame.Top},
                          {mainFrame.Left - width, mainFrame.Top},
                          {mainFrame.Left, mainFrame.Bottom},
                          {mainFrame.Left, mainFrame.Top - height}};
  TPoint best{};
  std::int64_t least = -1;
  for (const TPoint side : sides) {
    const TPoint p = PlaceFrame(free, width, height, side);
    const std::int64_t covered = Overlap({p.x, p.y, p.x + width, p.y + height}, mainFrame);
    if (covered == 0) return p;
    // The -1 stands for no candidate yet; the strict comparison keeps the earlier side on a tie.
    if (least < 0 || covered < least) {
      least = covered;
      best = p;
    }
  }
  return best;
}
