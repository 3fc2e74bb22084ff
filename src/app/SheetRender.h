#pragma once
// A plan plotted without pacing and without a window: a fresh baseMap, the carriage starting at
// the origin, every pen dot placed as SetPen and each pen-down step place it. The fitted drawing
// stays within -300..300, so no step meets a travel limit. And the sheet cut out of a baseMap,
// as --render writes it and the window saves and copies it.
#include <QImage>
#include <memory>
#include <string>

#include "drawing/plan/Plan.h"
#include "platform/Bitmap.h"
#include "platform/Rect.h"

// The sheet with its border within the machine picture: columns 129..771, rows 139..781.
inline constexpr TRect sheetRect{129, 139, 772, 782};

// The 900 x 940 baseMap after the plot.
std::unique_ptr<TBitmap> PlotOnFreshSheet(const Plan& plan);
// r of a bitmap as an image.
QImage BitmapImage(const TBitmap& bitmap, const TRect& r);
// sheetRect of baseMap, 643 x 643.
QImage SheetImage(const TBitmap& baseMap);
// Writes image as a PNG through a temporary file in the same folder, renamed into place once
// complete: a failed write leaves no file. Empty on success, else the reason.
std::string WritePng(const QImage& image, const std::string& path);
// WritePng of SheetImage.
std::string WriteSheetPng(const TBitmap& baseMap, const std::string& path);
