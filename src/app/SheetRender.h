#pragma once
// A plan plotted without pacing and without a window: a fresh baseMap, the carriage starting at
// the origin, every pen dot placed as SetPen and each pen-down step place it. The fitted drawing
// stays within -300..300, so no step meets a travel limit.
#include <memory>
#include <string>

#include "drawing/Plan.h"
#include "platform/Bitmap.h"
#include "platform/Rect.h"

// The sheet with its border within the machine picture: columns 129..771, rows 139..781.
inline constexpr TRect sheetRect{129, 139, 772, 782};

// The 900 x 940 baseMap after the plot.
std::unique_ptr<TBitmap> PlotOnFreshSheet(const Plan& plan);
// Writes sheetRect of baseMap as a PNG; empty on success, else the reason.
std::string WriteSheetPng(const TBitmap& baseMap, const std::string& path);
