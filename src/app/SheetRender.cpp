#include "app/SheetRender.h"

#include <QSaveFile>

#include "drawing/plan/PlanCursor.h"
#include "mechanics/Carriage.h"
#include "mechanics/MachineCore.h"
#include "view/Artwork.h"
#include "view/Scene.h"

namespace {

// The sheet without the machine over it: the pen's dots, and no redraw of the moving parts.
class SheetPicture final : public IMachinePicture {
public:
  explicit SheetPicture(Scene& s) : s_(s) {}
  void PenDot(const Carriage& c) override { ::PenDot(s_, c); }
  void RedrawAfterStep(const Carriage&, const Carriage&) override {}
  void RedrawAfterSteps(const Carriage&, const Carriage&, const TRect&) override {}

private:
  Scene& s_;
};

}  // namespace

std::unique_ptr<TBitmap> PlotOnFreshSheet(const Plan& plan) {
  Scene s;
  s.baseMap = std::make_unique<TBitmap>(900, 940);
  BuildBaseMap(s);
  SheetPicture sheet(s);
  MachineCore m;
  m.picture = &sheet;
  // The carriage walked step by step as PlotTo walks it, without the pacing; each pen's part in
  // its colour.
  PlanCursor cursor(plan, {m.carriage.posX, m.carriage.posY});
  std::size_t part = 0;
  while (const PlanAction* a = cursor.Next()) {
    for (; part < plan.pens.size() && std::size_t(a - plan.actions.data()) == plan.pens[part].firstAction; ++part)
      m.carriage.penColor = plan.pens[part].ink.colour;
    if (!IsMove(a->op)) {
      SetPen(m, a->op == PlanOp::PenDown);
      continue;
    }
    cursor.From({m.carriage.posX, m.carriage.posY});
    for (std::uint8_t direction; cursor.Step(direction);) MoveStep(m, direction);
  }
  return std::move(s.baseMap);
}

QImage BitmapImage(const TBitmap& bitmap, const TRect& r) {
  QImage image(r.Width(), r.Height(), QImage::Format_RGB32);
  for (int y = 0; y < r.Height(); ++y) {
    const TColor* src = bitmap.scanline(r.Top + y) + r.Left;
    auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < r.Width(); ++x) dst[x] = qRgb(RedOf(src[x]), GreenOf(src[x]), BlueOf(src[x]));
  }
  return image;
}

QImage SheetImage(const TBitmap& baseMap) { return BitmapImage(baseMap, sheetRect); }

std::string WritePng(const QImage& image, const std::string& path) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return "cannot be written: " + file.errorString().toStdString();
  if (!image.save(&file, "PNG")) {
    const std::string reason = file.error() != QFileDevice::NoError ? file.errorString().toStdString()
                                                                    : "the image could not be encoded";
    file.cancelWriting();
    return "cannot be written: " + reason;
  }
  if (!file.commit()) return "cannot be written: " + file.errorString().toStdString();
  return {};
}

std::string WriteSheetPng(const TBitmap& baseMap, const std::string& path) {
  return WritePng(SheetImage(baseMap), path);
}
