#pragma once
// SVG by Qt's renderer, painted on a recording engine: every shape's outline once, filled or
// stroked alike; each subpath one stroke, a closed one ending at its first point; hidden elements
// skipped. Text, images and clip paths are not plotted, each kind named in one warning.
// Needs a QGuiApplication (on any platform, "offscreen" will do).
#include <string_view>

#include "drawing/ReadOutcome.h"

ReadOutcome ReadSvg(std::string_view bytes);
