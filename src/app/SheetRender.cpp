#include "app/SheetRender.h"

#include <QSaveFile>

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
  RunActions(
      plan, [] { return true; }, [&](bool down) { SetPen(s, c, down); },
      [&](std::int16_t x, std::int16_t y) { WalkLine(s, c, x, y); });
  return std::move(s.baseMap);
}

QImage SheetImage(const TBitmap& baseMap) {
  const TRect r = sheetRect;
  QImage image(r.Width(), r.Height(), QImage::Format_RGB32);
  for (int y = 0; y < r.Height(); ++y) {
    const TColor* src = baseMap.scanline(r.Top + y) + r.Left;
    auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < r.Width(); ++x) dst[x] = qRgb(RedOf(src[x]), GreenOf(src[x]), BlueOf(src[x]));
  }
  return image;
}

std::string WriteSheetPng(const TBitmap& baseMap, const std::string& path) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return "cannot be written: " + file.errorString().toStdString();
  if (!SheetImage(baseMap).save(&file, "PNG")) {
    const std::string reason = file.error() != QFileDevice::NoError ? file.errorString().toStdString() : "the image could not be encoded";
    file.cancelWriting();
    return "cannot be written: " + reason;
  }
  if (!file.commit()) return "cannot be written: " + file.errorString().toStdString();
  return {};
}
