#include "app/PlanPreview.h"

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/SheetRender.h"
#include "drawing/InfoText.h"
#include "view/Artwork.h"
#include "view/Scene.h"

namespace {

// The pen point of a carriage position within the machine picture (view/Scene.h), and so within
// the sheet cut out of it.
int PictureX(StepPoint p) { return p.x + 450 - sheetRect.Left; }
int PictureY(StepPoint p) { return p.y + 460 - sheetRect.Top; }

// The 2 x 2 dot of PenDot (view/Scene.h) at p.
TRect Dot(TBitmap& b, StepPoint p, TColor c) {
  const int x = PictureX(p), y = PictureY(p);
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) b.SetPixel(x + dx, y + dy, c);
  return {x, y, x + 2, y + 2};
}

// The travel's thin line: the pen point's pixel of each step.
TRect TravelPixel(TBitmap& b, StepPoint p, TColor c) {
  const int x = PictureX(p), y = PictureY(p);
  b.SetPixel(x, y, c);
  return {x, y, x + 1, y + 1};
}

// Around the dot at p, two pixels wide, clear of it.
void Ring(TBitmap& b, StepPoint p) {
  TCanvas& c = b.Canvas;
  c.Pen.Color = kFirstPointColor;
  c.Pen.Width = 2;
  const int x = PictureX(p), y = PictureY(p);
  c.Arc(x - 6, y - 6, x + 8, y + 8, x + 8, y, x + 8, y);
}

void DrawSheet(TBitmap& picture) {
  Scene s;
  s.baseMap = std::make_unique<TBitmap>(900, 940);
  BuildBaseMap(s);
  picture.Canvas.CopyRect({0, 0, kPreviewWidth, kPreviewSheetHeight}, s.baseMap->Canvas, sheetRect);
}

void DrawFigures(TBitmap& picture, std::string_view name, const PlanStats& stats) {
  TCanvas& c = picture.Canvas;
  c.Font.Height = 16;
  c.Font.Color = clBlack;
  c.Brush.Color = clWhite;
  std::istringstream lines(InfoFigures(name, stats));
  int y = kPreviewSheetHeight + 8;
  for (std::string line; std::getline(lines, line); y += kPreviewLineHeight) c.TextOut(10, y, line);
}

// Beside the figures, for a plan of several pens: each pen's colour and name, in the order they
// are plotted, two columns of eight.
void DrawKey(TBitmap& picture, const Plan& plan) {
  TCanvas& c = picture.Canvas;
  c.Font.Height = 16;
  c.Font.Color = clBlack;
  for (std::size_t i = 0; i < plan.pens.size(); ++i) {
    const int x = 330 + int(i / 8) * 156, y = kPreviewSheetHeight + 8 + int(i % 8) * kPreviewLineHeight;
    c.Brush.Color = plan.pens[i].ink.colour;
    c.FillRect({x, y + 3, x + 12, y + 15});
    c.Brush.Color = clWhite;
    c.TextOut(x + 18, y, std::to_string(i + 1) + " " + plan.pens[i].ink.name);
  }
}

// The colour of the pen plotting at the walk's place: the machine's for a plan of one pen.
TColor StrokeColorAt(const Plan& plan, PlanPlace place, bool done) {
  if (plan.pens.empty()) return done ? kStrokeDoneColor : kStrokeColor;
  const TColor c = plan.pens[PenPartAt(plan, place.action == 0 ? 0 : place.action - 1)].ink.colour;
  if (!done) return c;
  return RGBColor(RedOf(c) / 2, GreenOf(c) / 2, BlueOf(c) / 2);
}

}  // namespace

PlanPreview::PlanPreview(const Plan& plan, StepPoint start, std::string_view name)
    : picture_(kPreviewWidth, kPreviewHeight), done_(plan, start) {
  DrawSheet(picture_);
  std::optional<StepPoint> first;
  PlanWalk(plan, start).To(plan, EndOf(plan), [&](PlanOp op, StepPoint p) {
    if (op == PlanOp::Travel) TravelPixel(picture_, p, kTravelColor);
    if (op == PlanOp::PenDown && !first) first = p;
  });
  // The ring goes under the strokes, so that every dot of the pen shows as --render draws it.
  if (first) Ring(picture_, *first);
  PlanWalk strokes(plan, start);
  strokes.To(plan, EndOf(plan), [&](PlanOp op, StepPoint p) {
    if (op != PlanOp::Travel) Dot(picture_, p, StrokeColorAt(plan, strokes.Place(), false));
  });
  DrawFigures(picture_, name, plan.stats);
  DrawKey(picture_, plan);
}

TRect PlanPreview::ShowDone(const Plan& plan, PlanPlace to) {
  TRect changed{};
  done_.To(plan, to, [&](PlanOp op, StepPoint p) {
    if (op != PlanOp::Travel) {
      changed = Union(changed, Dot(picture_, p, StrokeColorAt(plan, done_.Place(), true)));
    } else if (picture_.GetPixel(PictureX(p), PictureY(p)) == kTravelColor) {
      changed = Union(changed, TravelPixel(picture_, p, kTravelDoneColor));
    }
  });
  return changed;
}
