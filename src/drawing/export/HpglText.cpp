/*
 * Appends HP-GL for each call of the walk. Down writes nothing and only resets drawn_, from which
 * Draw picks the separator and Up tells a dot from a stroke.
 */
#include "drawing/export/HpglText.h"

#include "drawing/export/NumberText.h"

namespace {

constexpr double kUnitsPerMm = 40;
// A PD takes this many points at most, for plotters with small command buffers.
constexpr int kPointsPerCommand = 128;

}  // namespace

HpglText::HpglText(TextTarget target) : t_(target), decimals_(DecimalsFor(target.sheet.stepMm * kUnitsPerMm, 0)) {}

void HpglText::Point(PointMm p) {
  char text[2 * kNumberChars + 2];
  char* end = WriteNumber(text, p.x * kUnitsPerMm, decimals_);
  *end++ = ',';
  // On a sheet 100 mm high, y 10 becomes 90 mm or 3600 units.
  end = WriteNumber(end, (t_.sheet.heightMm - p.y) * kUnitsPerMm, decimals_);
  t_.out.append(text, end);
}

void HpglText::Begin() { t_.out += "IN;\n"; }

void HpglText::Pen(const ExportPen& pen) { t_.out += "SP" + std::to_string(pen.number) + ";\n"; }

void HpglText::Travel(PointMm to) {
  t_.out += "PU";
  Point(to);
  t_.out += ';';
}

void HpglText::Down() { drawn_ = 0; }

void HpglText::Draw(PointMm to) {
  // Points 0 and 128 open a PD, the second after closing the one before; point 1 takes a comma.
  if (drawn_ % kPointsPerCommand == 0) {
    t_.out += drawn_ == 0 ? "PD" : ";PD";
  } else {
    t_.out += ',';
  }
  Point(to);
  ++drawn_;
}

void HpglText::Up() { t_.out += drawn_ == 0 ? "PD;PU;\n" : ";\n"; }

void HpglText::End() { t_.out += "PU;SP0;\n"; }
