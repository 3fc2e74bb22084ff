#include "EdgeShare.h"

#include <QByteArray>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Comparison.h"
#include "Librsvg.h"
#include "ThinOutlines.h"
#include "drawing/svg/SvgReader.h"

namespace {

// The pixel's colour on white paper.
QRgb OnWhite(QRgb c) {
  const int a = qAlpha(c), w = 255 * (255 - a);
  return qRgb((qRed(c) * a + w) / 255, (qGreen(c) * a + w) / 255, (qBlue(c) * a + w) / 255);
}

bool Differ(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) >
         kEdgeContrast;
}

// Our ink pixels within a pixel of the page's border line.
int InkOnFrame(const InkMap& ours, int pageWidth, int pageHeight) {
  int n = 0;
  for (int y = 0; y < ours.height; ++y)
    for (int x = 0; x < ours.width; ++x) {
      const int px = x - ours.margin, py = y - ours.margin;
      const bool inside = px >= -1 && py >= -1 && px <= pageWidth && py <= pageHeight;
      const bool nearBorder = px <= 0 || py <= 0 || px >= pageWidth - 1 || py >= pageHeight - 1;
      if (ours.At(x, y) && inside && nearBorder) ++n;
    }
  return n;
}

}  // namespace

InkMap EdgesOfPicture(const QImage& page, int margin) {
  const QImage argb = page.convertToFormat(QImage::Format_ARGB32);
  InkMap map(argb.width(), argb.height(), margin);
  std::vector<QRgb> colour(map.ink.size(), qRgb(255, 255, 255));
  for (int y = 0; y < argb.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) colour[std::size_t(y + margin) * map.width + x + margin] = OnWhite(row[x]);
  }
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x) {
      const std::size_t i = std::size_t(y) * map.width + x;
      if (x + 1 < map.width && Differ(colour[i], colour[i + 1])) map.ink[i] = map.ink[i + 1] = 1;
      if (y + 1 < map.height && Differ(colour[i], colour[i + map.width])) map.ink[i] = map.ink[i + map.width] = 1;
    }
  return map;
}

EdgeShare InkOffEdges(std::string_view svg) {
  EdgeShare s;
  const QByteArray bytes(svg.data(), qsizetype(svg.size()));
  const Result<QByteArray> resolved = LibrsvgResolved(bytes);
  const Result<QSizeF> page = resolved ? ResolvedPage(*resolved) : Result<QSizeF>::Refused(resolved.reason());
  const double zoom = page ? kComparedSide / std::max(page->width(), page->height()) : 0;
  const Result<QImage> picture = page ? LibrsvgPicture(bytes, zoom) : Result<QImage>::Refused(page.reason());
  if (!picture) {
    s.failure = picture.reason();
    return s;
  }
  const ReadOutcome read = ReadSvg(svg, SvgReadOptions{});
  if (!read) {
    s.failure = "the reader refused it: " + read.reason();
    return s;
  }
  const InkMap edges = EdgesOfPicture(*picture, kMargin);
  const int w = picture->width(), h = picture->height();
  const InkMap ours = InkOfOutline(read->outline, zoom, w, h, kMargin);
  const std::vector<float> toEdges = DistanceToInk(edges);
  for (std::size_t i = 0; i < ours.ink.size(); ++i) {
    if (!ours.ink[i]) continue;
    ++s.pixels;
    if (toEdges[i] > kEdgeNear) ++s.offEdges;
  }
  s.onFrame = InkOnFrame(ours, w, h);
  return s;
}
