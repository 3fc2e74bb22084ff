#pragma once
// Where a window's frame opens on a screen.
#include "platform/Rect.h"

// The wanted outer top-left corner when the whole frame (frameWidth x frameHeight) fits inside the
// available area; otherwise moved, on each axis apart, just enough to fit. A frame larger than the
// area starts at the area's left or top edge, so its caption bar and top-left stay reachable.
TPoint PlaceFrame(const TRect& available, int frameWidth, int frameHeight, TPoint wanted);
