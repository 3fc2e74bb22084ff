#include "view/Artwork.h"

#include <cmath>
#include <cstdlib>

#include "platform/Bitmap.h"
#include "view/Palette.h"
#include "view/Scene.h"

namespace {

constexpr TColor kFrameColor = 0xE0E0E0;
constexpr TColor kPulleyColor = 0x606060;
constexpr TColor kCentreLineColor = 0xC00000;
constexpr TColor kMajorGridColor = 0xFFC0C0;
constexpr TColor kMinorGridColor = 0xFFE0E0;

// Linear shading ramps: brightest on line `bright`, darker by `step` per line on either side.
TColor Ramp(TColor top, std::int32_t bright, std::int32_t step, std::int32_t i) {
  return TColor(std::int32_t(top) - std::abs(bright - i) * step);
}
TColor RailShade(std::int32_t i) { return Ramp(0xA0A0A0, 4, 0x040404, i); }
TColor BeamShade(std::int32_t i) { return Ramp(0xA0A0A0, 2, 0x040404, i); }
TColor MotorShade(std::int32_t i) { return Ramp(0xC0C0C0, 20, 0x020202, i); }

// Half-width of the motor body's elliptic ends (radii 15 and 30) on row i, rounded down.
int MotorRowOffset(int i) { return int(std::sqrt(double(900 - (i - 30) * (i - 30))) * 0.5); }

}  // namespace

void BuildBaseMap(Scene& s) {
  TBitmap& base = *s.baseMap;
  base.Canvas.Brush.Color = kFrameColor;
  base.Canvas.FillRect({0, 0, 900, 940});
  DrawLeftMotor(base, 50, 10);
  DrawRightMotor(base, 730, 10);
  DrawRail(base, 30, 40);
  DrawRail(base, 850, 40);
  DrawPaper(base);
  // After the motors, so that the discs cover the outer ends of the shafts.
  DrawCornerPulley(base, 40, 40, +1);
  DrawCornerPulley(base, 40, 900, -1);
  DrawCornerPulley(base, 860, 40, +1);
  DrawCornerPulley(base, 860, 900, -1);
  // The fixed vertical runs, over the pulley discs.
  DrawBeltLine(base, 21, 40, 21, 900);
  DrawBeltLine(base, 59, 40, 59, 900);
  DrawBeltLine(base, 841, 40, 841, 900);
  DrawBeltLine(base, 879, 40, 879, 900);
}

void DrawLeftMotor(TBitmap& baseMap, std::int16_t x, std::int16_t y) {
  TCanvas& cv = baseMap.Canvas;
  cv.Pen.Width = 1;
  for (int i = 0; i <= 59; ++i) {
    cv.Pen.Color = MotorShade(i);
    const int c = MotorRowOffset(i);
    Line(cv, x + 45 + c, y + i, x + 105 + c, y + i);
  }
  cv.Brush.Color = kBeltColor;
  cv.Pen.Color = kPulleyColor;
  cv.Ellipse(x + 30, y, x + 60, y + 60);                             // near end cap
  cv.Arc(x + 90, y, x + 120, y + 60, x + 105, y + 120, x + 105, y);  // far end, right half
  Line(cv, x + 45, y, x + 105, y);
  Line(cv, x + 45, y + 59, x + 105, y + 59);
  cv.Pen.Color = clBlack;
  cv.Pen.Width = 4;
  cv.Ellipse(x + 38, y + 21, x + 50, y + 39);  // shaft boss
  cv.Brush.Color = clGray;
  cv.Pen.Color = clGray;
  cv.Pen.Width = 1;
  cv.Ellipse(x + 42, y + 25, x + 48, y + 35);  // shaft end
  cv.FillRect({x, y + 25, x + 45, y + 35});    // shaft, out to the left
}

// The left motor mirrored within the box x..x+119, but with a boss 14 pixels wide, not 12.
void DrawRightMotor(TBitmap& baseMap, std::int16_t x, std::int16_t y) {
  TCanvas& cv = baseMap.Canvas;
  cv.Pen.Width = 1;
  for (int i = 0; i <= 59; ++i) {
    cv.Pen.Color = MotorShade(i);
    const int c = MotorRowOffset(i);
    Line(cv, x + 15 - c, y + i, x + 75 - c, y + i);
  }
  cv.Brush.Color = kBeltColor;
  cv.Pen.Color = kPulleyColor;
  cv.Ellipse(x + 60, y, x + 90, y + 60);
  cv.Arc(x, y, x + 30, y + 60, x + 15, y, x + 15, y + 60);  // far end, left half
  Line(cv, x + 15, y, x + 75, y);
  Line(cv, x + 15, y + 59, x + 75, y + 59);
  cv.Pen.Color = clBlack;
  cv.Pen.Width = 4;
  cv.Ellipse(x + 68, y + 21, x + 82, y + 39);
  cv.Pen.Width = 1;
  cv.Brush.Color = clGray;
  cv.Pen.Color = clGray;
  cv.Ellipse(x + 72, y + 25, x + 78, y + 35);
  cv.FillRect({x + 75, y + 25, x + 120, y + 35});
}

void DrawRail(TBitmap& baseMap, std::int16_t x, std::int16_t y) {
  TCanvas& cv = baseMap.Canvas;
  cv.Pen.Width = 1;
  for (int i = 0; i <= 19; ++i) {
    cv.Pen.Color = RailShade(i);
    Line(cv, x + i, y, x + i, y + 860);
  }
}

void DrawPaper(TBitmap& baseMap) {
  TCanvas& cv = baseMap.Canvas;
  cv.Brush.Color = clWhite;
  cv.FillRect({130, 140, 771, 781});
  cv.Pen.Width = 1;
  for (int off = 0; off <= 640; off += 20) {
    cv.Pen.Color = off == 320 ? kCentreLineColor : off % 40 == 0 ? kMajorGridColor : kMinorGridColor;
    Line(cv, 130, 140 + off, 770, 140 + off);
    Line(cv, 130 + off, 140, 130 + off, 780);
  }
  // The border, one pixel outside the sheet.
  cv.Pen.Color = clBlack;
  cv.MoveTo(129, 139);
  cv.LineTo(129, 781);
  cv.LineTo(771, 781);
  cv.LineTo(771, 139);
  cv.LineTo(129, 139);
}

// sense > 0: the belt wraps over the top of the pulley, otherwise under the bottom.
void DrawCornerPulley(TBitmap& baseMap, std::int16_t x, std::int16_t y, std::int16_t sense) {
  TCanvas& cv = baseMap.Canvas;
  cv.Pen.Width = 1;
  cv.Pen.Color = clBlack;
  cv.Brush.Color = kPulleyColor;
  cv.Ellipse(x - 18, y - 18, x + 19, y + 19);
  cv.Pen.Color = kBeltColor;
  cv.Pen.Width = 3;
  if (sense > 0) cv.Arc(x - 19, y - 19, x + 20, y + 20, x + 20, y, x - 20, y);
  else cv.Arc(x - 19, y - 19, x + 20, y + 20, x - 20, y, x + 20, y);
}

void DrawBeltLine(TBitmap& bitmap, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  TCanvas& cv = bitmap.Canvas;
  cv.Pen.Width = 3;
  cv.Pen.Color = kBeltColor;
  Line(cv, x1, y1, x2, y2);
}

// A moving part's picture starts white (its see-through colour) and draws orange with black edges.
static void StartMovingPart(TCanvas& cv, int width, int height) {
  cv.Brush.Color = clWhite;
  cv.FillRect({0, 0, width, height});
  cv.Brush.Color = kOrange;
  cv.Pen.Width = 2;
  cv.Pen.Color = clBlack;
}

void BuildGantryMap(Scene& s) {
  TBitmap& gantry = *s.gantryMap;
  TCanvas& cv = gantry.Canvas;
  StartMovingPart(cv, 900, 140);
  cv.RoundRect(11, 1, 90, 140, 10, 10);  // end blocks over the rails
  cv.RoundRect(811, 1, 890, 140, 10, 10);
  DrawGantryPulley(gantry, 68, 50, 3);
  DrawGantryPulley(gantry, 68, 119, 2);
  DrawGantryPulley(gantry, 832, 50, 4);
  DrawGantryPulley(gantry, 832, 119, 1);
  cv.Pen.Width = 1;
  for (int i = 0; i <= 11; ++i) {
    cv.Pen.Color = BeamShade(i);
    Line(cv, 90, 30 + i, 810, 30 + i);
    Line(cv, 90, 80 + i, 810, 80 + i);
  }
  // The belt over the end blocks: outer runs straight through, inner runs to the pulleys, and
  // the lower cross run.
  DrawBeltLine(gantry, 21, 0, 21, 140);
  DrawBeltLine(gantry, 59, 0, 59, 50);
  DrawBeltLine(gantry, 59, 120, 59, 140);
  DrawBeltLine(gantry, 879, 0, 879, 140);
  DrawBeltLine(gantry, 841, 0, 841, 50);
  DrawBeltLine(gantry, 841, 120, 841, 140);
  DrawBeltLine(gantry, 68, 109, 832, 109);
  gantry.Transparent = true;
  gantry.TransparentColor = clWhite;
  s.gantryRuns = FindOpaqueRuns(gantry);
}

// kind 1..4 picks the quarter of the wrap: upper right, upper left, lower left, lower right.
// The disc's outline keeps whatever pen colour the canvas holds.
void DrawGantryPulley(TBitmap& gantryMap, std::int16_t x, std::int16_t y, std::uint8_t kind) {
  TCanvas& cv = gantryMap.Canvas;
  cv.Pen.Width = 1;
  cv.Brush.Color = clMaroon;
  cv.Ellipse(x - 8, y - 8, x + 9, y + 9);
  cv.Pen.Width = 3;
  cv.Pen.Color = kBeltColor;
  const TPoint right{x + 10, y}, top{x, y - 10}, left{x - 10, y}, bottom{x, y + 10};
  TPoint start, end;
  switch (kind) {
    case 1: start = right, end = top; break;
    case 2: start = top, end = left; break;
    case 3: start = left, end = bottom; break;
    case 4: start = bottom, end = right; break;
    default: return;
  }
  cv.Arc(x - 9, y - 9, x + 10, y + 10, start.x, start.y, end.x, end.y);
}

void BuildCarriageMap(Scene& s) {
  TBitmap& carriage = *s.carriageMap;
  TCanvas& cv = carriage.Canvas;
  StartMovingPart(cv, 80, 80);
  cv.RoundRect(1, 1, 80, 80, 10, 10);  // body
  cv.Pen.Width = 1;
  cv.Brush.Color = clWhite;
  cv.Ellipse(32, 32, 48, 48);  // pen hole, see-through; its centre (40, 40) is the pen point
  cv.Brush.Color = clBlack;
  cv.FillRect({0, 35, 10, 45});  // belt clamps
  cv.FillRect({70, 35, 80, 45});
  carriage.Transparent = true;
  carriage.TransparentColor = clWhite;
}
