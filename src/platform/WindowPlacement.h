#pragma once
// Where a window's frame opens on a screen, and how large its client area is there.
#include "platform/Rect.h"

// The wanted outer top-left corner when the whole frame (frameWidth x frameHeight) fits inside the
// available area; otherwise moved, on each axis apart, just enough to fit. A frame larger than the
// area starts at the area's left or top edge, so its caption bar and top-left stay reachable.
TPoint PlaceFrame(const TRect& available, int frameWidth, int frameHeight, TPoint wanted);

// A window's client area: the content's own size, or smaller and scrolling it.
struct TWindowFit {
  int width = 0;
  int height = 0;
  bool scrolls = false;
  friend bool operator==(const TWindowFit&, const TWindowFit&) = default;
};

// The client area for content of content.x x content.y pixels, shown 1:1, in a window whose frame
// adds frame.x x frame.y round it: the content's size when the whole frame fits in the available
// area; else the room the area leaves inside the frame, on each axis no more than the content
// and the scroll bar (bars.x wide, bars.y high) that the other axis's overrun puts beside it.
TWindowFit FitWindow(const TRect& available, TPoint frame, TPoint content, TPoint bars);
