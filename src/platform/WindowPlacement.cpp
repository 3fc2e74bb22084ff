#include "platform/WindowPlacement.h"

#include <algorithm>

namespace {

// The start of a span of the given size within [first, end): the wanted start when it fits, else
// the nearest start that fits, and first when the span is longer than the room.
int PlaceSpan(int first, int end, int size, int wanted) { return std::max(first, std::min(wanted, end - size)); }

}  // namespace

TPoint PlaceFrame(const TRect& available, int frameWidth, int frameHeight, TPoint wanted) {
  return {PlaceSpan(available.Left, available.Right, frameWidth, wanted.x),
          PlaceSpan(available.Top, available.Bottom, frameHeight, wanted.y)};
}

TWindowFit FitWindow(const TRect& available, TPoint frame, TPoint content, TPoint bars) {
  const int roomW = available.Width() - frame.x;
  const int roomH = available.Height() - frame.y;
  if (content.x <= roomW && content.y <= roomH) return {content.x, content.y, false};
  // A bar along one side takes room from the other axis, which may then overrun in turn.
  bool vertical = content.y > roomH;
  const bool horizontal = content.x + (vertical ? bars.x : 0) > roomW;
  vertical = vertical || content.y + (horizontal ? bars.y : 0) > roomH;
  return {std::min(roomW, content.x + (vertical ? bars.x : 0)), std::min(roomH, content.y + (horizontal ? bars.y : 0)),
          true};
}
