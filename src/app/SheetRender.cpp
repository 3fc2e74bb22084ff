#include "app/SheetRender.h"

#include <QImage>

#include "mechanics/Carriage.h"
#include "mechanics/LineSteps.h"
#include "view/Artwork.h"
#include "view/Scene.h"

namespace {

// The carriage walked along the line as MoveStep walks it, with the dot but not the redraw of
// the moving parts, which the sheet does not hold.
void WalkLine(Scene& s, Carriage& c, std::int16_t x, std::int16_t y) {
  LineSteps line(c.posX, c.posY, x, y);
  for (std::uint16_t i = line.Count(); i > 0; --i) {
    const DirectionStep d = directionSteps[line.Next()];
    c.posX = std::int16_t(c.posX + d.dx);
    c.posY = std::int16_t(c.posY + d.dy);
    if (c.penDown) PenDot(s, c);
  }
}

}  // namespace

std::unique_ptr<TBitmap> PlotOnFreshSheet(const Plan& plan) {
  Scene s;
  Carriage c;
  s.baseMap = std::make_unique<TBitmap>(900, 940);
  BuildBaseMap(s);
  for (const PlanAction& a : plan.actions) {
    switch (a.op) {
      case PlanOp::PenUp: SetPen(s, c, false); break;
      case PlanOp::PenDown: SetPen(s, c, true); break;
      case PlanOp::Travel:
      case PlanOp::Draw: WalkLine(s, c, a.x, a.y); break;
    }
  }
  return std::move(s.baseMap);
}

std::string WriteSheetPng(const TBitmap& baseMap, const std::string& path) {
  const TRect r = sheetRect;
  QImage image(r.Width(), r.Height(), QImage::Format_RGB32);
  for (int y = 0; y < r.Height(); ++y) {
    const TColor* src = baseMap.scanline(r.Top + y) + r.Left;
    auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < r.Width(); ++x) dst[x] = qRgb(RedOf(src[x]), GreenOf(src[x]), BlueOf(src[x]));
  }
  if (!image.save(QString::fromStdString(path), "PNG")) return "the sheet could not be written";
  return {};
}
