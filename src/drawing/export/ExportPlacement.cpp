#include "drawing/export/ExportPlacement.h"

#include <algorithm>
#include <cmath>

double OwnStepMm(const Drawing& drawing) {
  const double k = drawing.unitMm / drawing.fit.s;
  return drawing.fit.s > 0 && std::isfinite(k) ? k : 0.0;
}

std::optional<PageSize> OrientedPage(const ExportOptions& options) {
  if (!options.page) return std::nullopt;
  PageSize p = *options.page;
  if (options.landscape && p.widthMm < p.heightMm) std::swap(p.widthMm, p.heightMm);
  return p;
}

Placement PlaceOnSheet(const StepBounds& bounds, double ownStepMm, const ExportOptions& options) {
  const int w = bounds.x1 - bounds.x0, h = bounds.y1 - bounds.y0;
  const std::optional<PageSize> page = OrientedPage(options);
  Placement p;
  if (!page) {
    const double m = options.marginMm;
    p.stepMm = ownStepMm;
    p.widthMm = w * ownStepMm + 2 * m, p.heightMm = h * ownStepMm + 2 * m;
    p.originX = m - bounds.x0 * ownStepMm, p.originY = m - bounds.y0 * ownStepMm;
    return p;
  }
  const double roomW = page->widthMm - 2 * options.marginMm, roomH = page->heightMm - 2 * options.marginMm;
  double k = 0;
  if (w > 0) k = roomW / w;
  if (h > 0) k = w > 0 ? std::min(k, roomH / h) : roomH / h;
  p.stepMm = k;
  p.widthMm = page->widthMm, p.heightMm = page->heightMm;
  // The centre of the extent, in steps, at the page's centre.
  p.originX = page->widthMm / 2 - k * (bounds.x0 + bounds.x1) / 2.0;
  p.originY = page->heightMm / 2 - k * (bounds.y0 + bounds.y1) / 2.0;
  return p;
}
