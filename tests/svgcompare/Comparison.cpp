#include "Comparison.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Librsvg.h"
#include "ThinOutlines.h"
#include "drawing/svg/SvgReader.h"

namespace {

InkDistances Measure(const InkMap& from, const std::vector<float>& distanceToOther) {
  InkDistances d;
  int beyond = 0;
  for (std::size_t i = 0; i < from.ink.size(); ++i) {
    if (!from.ink[i]) continue;
    ++d.pixels;
    d.worst = std::max(d.worst, double(distanceToOther[i]));
    if (distanceToOther[i] > kTolerance) ++beyond;
  }
  if (d.pixels > 0) d.shareBeyond = double(beyond) / d.pixels;
  return d;
}

}  // namespace

Figures CompareInk(const InkMap& ours, const InkMap& theirs) {
  return {Measure(ours, DistanceToInk(theirs)), Measure(theirs, DistanceToInk(ours))};
}

Comparison LibrsvgSide(std::string_view svg) {
  Comparison c;
  const Result<QByteArray> resolved = LibrsvgResolved(QByteArray(svg.data(), qsizetype(svg.size())));
  const Result<QSizeF> page = resolved ? ResolvedPage(*resolved) : Result<QSizeF>::Refused(resolved.reason());
  if (!page) {
    c.failure = page.reason();
    return c;
  }
  c.zoom = kComparedSide / std::max(page->width(), page->height());
  const Result<QByteArray> outlines = ThinOutlines(*resolved, c.zoom);
  const Result<QImage> picture = outlines ? LibrsvgPicture(*outlines, c.zoom)
                                          : Result<QImage>::Refused(outlines.reason());
  if (!picture) {
    c.failure = picture.reason();
    return c;
  }
  c.theirs = InkOfPicture(*picture, kMargin);
  return c;
}

void AddOurs(Comparison& c, const Outline& ours) {
  if (!c.failure.empty()) return;
  const int m = c.theirs.margin;
  c.ours = InkOfOutline(ours, c.zoom, c.theirs.width - 2 * m, c.theirs.height - 2 * m, m);
  c.figures = CompareInk(c.ours, c.theirs);
}

Comparison CompareWithLibrsvg(std::string_view svg) {
  Comparison c = LibrsvgSide(svg);
  const ReadOutcome read = ReadSvg(svg, HidingOptions{.hide = false});
  if (!read) c.failure = "the reader refused it: " + read.reason();
  else AddOurs(c, read->outline);
  return c;
}

QImage Overlay(const Comparison& c) {
  const InkMap& base = c.theirs.width > 0 ? c.theirs : c.ours;
  QImage image(base.width, base.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  const int m = base.margin;
  for (int x = m - 1; x <= base.width - m; ++x)
    for (int y : {m - 1, base.height - m}) image.setPixel(x, y, qRgb(190, 230, 190));
  for (int y = m - 1; y <= base.height - m; ++y)
    for (int x : {m - 1, base.width - m}) image.setPixel(x, y, qRgb(190, 230, 190));
  const bool both = c.ours.width == base.width && c.theirs.width == base.width;
  const std::vector<float> toOurs = both ? DistanceToInk(c.ours) : std::vector<float>{};
  const std::vector<float> toTheirs = both ? DistanceToInk(c.theirs) : std::vector<float>{};
  for (int y = 0; y < base.height; ++y)
    for (int x = 0; x < base.width; ++x) {
      const std::size_t i = std::size_t(y) * base.width + x;
      if (c.theirs.width == base.width && c.theirs.ink[i])
        image.setPixel(x, y, both && toOurs[i] > kTolerance ? qRgb(40, 90, 255) : qRgb(170, 170, 170));
    }
  for (int y = 0; y < base.height; ++y)
    for (int x = 0; x < base.width; ++x) {
      const std::size_t i = std::size_t(y) * base.width + x;
      if (c.ours.width == base.width && c.ours.ink[i])
        image.setPixel(x, y, both && toTheirs[i] > kTolerance ? qRgb(230, 20, 20) : qRgb(0, 0, 0));
    }
  return image;
}

std::string Summary(const Comparison& c) {
  if (!c.failure.empty()) return c.failure;
  char line[200];
  std::snprintf(line, sizeof line,
                "ours %d px, worst %.1f, %.2f%% beyond %.1f; librsvg's %d px, worst %.1f, %.2f%% beyond (zoom %.3g)",
                c.figures.ours.pixels, c.figures.ours.worst, 100 * c.figures.ours.shareBeyond, kTolerance,
                c.figures.theirs.pixels, c.figures.theirs.worst, 100 * c.figures.theirs.shareBeyond, c.zoom);
  return line;
}
