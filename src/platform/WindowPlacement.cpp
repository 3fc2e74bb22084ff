#include "platform/WindowPlacement.h"

#include <algorithm>

namespace {

// The start of a span of the given size within [first, end): the wanted start when it fits, else
// the nearest start that fits, and first when the span is longer than the room.
int PlaceSpan(int first, int end, int size, int wanted) {
  return std::max(first, std::min(wanted, end - size));
}

}  // namespace

TPoint PlaceFrame(const TRect& available, int frameWidth, int frameHeight, TPoint wanted) {
  return {PlaceSpan(available.Left, available.Right, frameWidth, wanted.x),
          PlaceSpan(available.Top, available.Bottom, frameHeight, wanted.y)};
}
