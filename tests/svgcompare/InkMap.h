#pragma once
// Pixels with ink, for comparing two drawings of the same page: ours (the reader's outline) and
// librsvg's. The map is the page at the comparison's scale with a margin round it, so that ink of
// ours off the page still counts: a point beyond the margin lands on the map's border.
#include <cstdint>
#include <vector>

#include "drawing/model/Outline.h"

class QImage;

struct InkMap {
  int width = 0, height = 0;  // margin included
  int margin = 0;             // where the page's (0, 0) pixel is, on both axes
  std::vector<std::uint8_t> ink;

  InkMap(int pageWidth, int pageHeight, int margin);
  bool At(int x, int y) const { return ink[std::size_t(y) * width + x] != 0; }
  // Marks the pixel holding (x, y) in page pixels, clamped to the map.
  void Mark(double x, double y);
  int Count() const;
};

// librsvg's picture: every pixel whose alpha is above 0 is ink.
InkMap InkOfPicture(const QImage& page, int margin);
// The outline in the page's units, scaled by zoom, flattened into chords within a twentieth of a
// pixel and drawn one pixel wide.
InkMap InkOfOutline(const Outline& outline, double zoom, int pageWidth, int pageHeight, int margin);
// Every pixel's Euclidean distance to the nearest ink pixel (exact; infinite without ink).
std::vector<float> DistanceToInk(const InkMap& map);
