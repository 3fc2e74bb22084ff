#pragma once
// A surface's copy in the screen's pixel format, and which of its parts a drawing changed.
#include <QImage>
#include <QRect>
#include <QRegion>

#include "platform/Bitmap.h"
#include "platform/Rect.h"

// The parts that ChangedParts reports: tiles of this many rows and columns, counted from the
// image's corner, those next to each other in a row of tiles joined. A step changes few of the
// pixels it redraws (the belts' marks, the edges of what moved): of the 190,000 that the fast
// steps of one presentation redraw, some 28,000. Tiles this small hand on about 50,000 pixels
// in some 80 rectangles.
inline constexpr int kChangeTileRows = 4;
inline constexpr int kChangeTileColumns = 16;

// Converts r of surface into screen (Format_RGB32, the surface's size): $00BBGGRR to 0xFFRRGGBB.
void ToScreenFormat(const TBitmap& surface, const QRect& r, QImage& screen);

// Converts r of surface (clipped to it) into screen as ToScreenFormat does and adds to changed
// the tiles in which screen held another pixel before.
void ChangedParts(const TBitmap& surface, const TRect& r, QImage& screen, QRegion& changed);
