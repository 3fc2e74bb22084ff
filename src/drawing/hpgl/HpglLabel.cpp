#include "drawing/hpgl/HpglLabel.h"

#include <cmath>

namespace {

constexpr double kUnitsPerCm = 10 * kUnitsPerMm;
constexpr double kUnitsPerPoint = 25.4 / 72 * kUnitsPerMm;
constexpr double kUnitsPerInch = 25.4 * kUnitsPerMm;
// HP-GL's default size, in percent of P2-P1.
constexpr PointF kDefaultRelative{0.75, 1.5};
// The stick font's capitals are two thirds of its point size high, and its characters two
// thirds of their cell wide: its default of 11.5 points at 9 characters an inch is the SR 0.75,
// 1.5 of an A4 plot.
constexpr double kCapitalOfPoints = 2.0 / 3;
constexpr double kCellOfWidth = 1.5;
constexpr double kLineOfHeight = 2;
// Width over height of a proportional font's characters: the stick font's default.
constexpr double kProportionalAspect = (kUnitsPerInch / 9 / kCellOfWidth) / (11.5 * kUnitsPerPoint * kCapitalOfPoints);
// The lean of an italic posture.
constexpr double kItalicSlant = 0.2;

PointF Span(const HpglState& s) { return {s.p2.x - s.p1.x, s.p2.y - s.p1.y}; }

PointF FontSize(const HpglFont& f) {
  const double h = f.points * kUnitsPerPoint * kCapitalOfPoints;
  const double w = f.proportional || !(f.pitch > 0) ? h * kProportionalAspect : kUnitsPerInch / f.pitch / kCellOfWidth;
  return {w, h};
}

PointF CharacterSize(const HpglState& s, bool hpgl2) {
  const HpglLabelState& l = s.label;
  const PointF span = Span(s);
  switch (l.size.kind) {
    case HpglCharacterSize::Absolute: return {l.size.width * kUnitsPerCm, l.size.height * kUnitsPerCm};
    case HpglCharacterSize::Relative: return {l.size.width / 100 * span.x, l.size.height / 100 * span.y};
    default: break;
  }
  if (hpgl2 || l.fontDefined) return FontSize(l.fonts[std::size_t(l.font)]);
  return {kDefaultRelative.x / 100 * span.x, kDefaultRelative.y / 100 * span.y};
}

PointF Direction(const HpglState& s) {
  PointF d = s.label.direction;
  if (s.label.relativeDirection) d = {d.x / 100 * Span(s).x, d.y / 100 * Span(s).y};
  const double n = std::hypot(d.x, d.y);
  if (!(n > 0) || !std::isfinite(n)) return {1, 0};
  return {d.x / n, d.y / n};
}

}  // namespace

LabelFrame FrameOf(const HpglState& s, bool hpgl2) {
  const HpglLabelState& l = s.label;
  LabelFrame f;
  f.along = Direction(s);
  f.up = {-f.along.y, f.along.x};
  const PointF size = CharacterSize(s, hpgl2);
  f.width = size.x;
  f.height = size.y;
  f.advance = kCellOfWidth * f.width * (1 + l.extra.x);
  f.line = kLineOfHeight * f.height * (1 + l.extra.y);
  f.slant = l.slant + (l.fonts[std::size_t(l.font)].italic ? kItalicSlant : 0);
  return f;
}

PointF OriginShift(const LabelFrame& f, int origin, double cells) {
  const int position = origin % 10;
  const bool offset = origin > 10;
  const double length = cells > 0 ? (cells - 1) * f.advance + f.width : 0;
  const int column = (position - 1) / 3;  // 0 left, 1 centre, 2 right
  const int row = (position - 1) % 3;     // 0 bottom, 1 middle, 2 top
  double x = column == 0 ? 0 : column == 1 ? -length / 2 : -length;
  double y = row == 0 ? 0 : row == 1 ? -f.height / 2 : -f.height;
  if (offset) {
    x += column == 0 ? f.width / 2 : column == 2 ? -f.width / 2 : 0;
    y += row == 0 ? f.height / 2 : row == 2 ? -f.height / 2 : 0;
  }
  return {x, y};
}

bool ValidOrigin(long origin) { return (origin >= 1 && origin <= 9) || (origin >= 11 && origin <= 19); }
