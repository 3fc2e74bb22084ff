#pragma once
// Where the preview window opens: beside the main window, so that both show whole.
#include "platform/Rect.h"

// The preview frame's top-left corner: to the right of the main frame, else to its left, else
// below, else above, the first of them that lies inside the free area, tops or left edges lined
// up and moved along the side just enough to fit; where none fits, the place inside the free area
// on any of those sides that covers the least of the main frame.
TPoint PlaceBeside(const TRect& free, const TRect& mainFrame, int width, int height);
