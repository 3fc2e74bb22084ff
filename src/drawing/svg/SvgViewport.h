#pragma once
// viewBox and preserveAspectRatio: how a view box is fitted into a viewport.
#include <string_view>

#include "drawing/model/Affine.h"

struct SvgViewBox {
  double x = 0, y = 0, width = 0, height = 0;
};

struct SvgAspectRatio {
  enum class Align : unsigned char { Min, Mid, Max };
  bool none = false;  // stretched to fill, each axis on its own
  Align x = Align::Mid, y = Align::Mid;
  bool slice = false;  // cover the viewport (and overflow it) rather than fit inside
};

// Four numbers; false when malformed or when a size is negative (an invalid view box). A size of
// 0 is valid and disables the element's rendering.
bool ParseViewBox(std::string_view text, SvgViewBox& out);
// "[defer] <align> [meet | slice]"; false when malformed (the default, xMidYMid meet, holds).
bool ParseAspectRatio(std::string_view text, SvgAspectRatio& out);
// The map from view box units to a viewport at (0, 0) of this size.
Affine ViewBoxTransform(const SvgViewBox& box, const SvgAspectRatio& ratio, double width, double height);
