#pragma once
// A glyph while it is being composed: strokes in the faces' units (x from the glyph's left edge,
// y down, the baseline at 9), its advance, and the face its base came from.
#include <algorithm>
#include <vector>

#include "drawing/text/FaceData.h"
#include "drawing/model/Outline.h"

inline constexpr double kBaselineUnits = 9;  // y of the baseline in every face
inline constexpr double kXHeightUnits = -5;  // y of the lower case's top in the faces upright
inline constexpr double kCapTopUnits = -12;  // y of the capitals' top in every face

using GlyphStrokes = std::vector<std::vector<PointF>>;

struct GlyphShape {
  GlyphStrokes strokes;
  double advance = 0;
  const FaceData* face = nullptr;  // whose full stop, comma, apostrophe and lean the marks take
};

// The box of a glyph's ink; a glyph without ink (a space) gives the x-height box at its middle.
struct InkBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  double CentreX() const { return (left + right) / 2; }
  double CentreY() const { return (top + bottom) / 2; }
  double Width() const { return right - left; }
};

inline InkBox InkOf(const GlyphStrokes& strokes, double advance = 0) {
  bool any = false;
  InkBox box;
  for (const auto& stroke : strokes)
    for (const PointF& p : stroke) {
      if (!any) box = {p.x, p.y, p.x, p.y};
      box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
      any = true;
    }
  if (!any) box = {advance / 2, kXHeightUnits, advance / 2, kBaselineUnits};
  return box;
}

inline InkBox InkOf(const GlyphShape& g) { return InkOf(g.strokes, g.advance); }

// Applies f to every point of the strokes.
template <typename F>
void MapPoints(GlyphStrokes& strokes, F f) {
  for (auto& stroke : strokes)
    for (PointF& p : stroke) p = f(p);
}
