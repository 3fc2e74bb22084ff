/*
 * Reads lengths and angles from text and turns relative lengths into user units. ScanLength and
 * ScanAngle read a number with its unit at a position and move that position only when they
 * succeed; the Parse functions run them through Whole, so that nothing but blanks may stand around
 * the value. Absolute units become px during the scan, which leaves Resolve just em, ex and
 * percentages to work out against a basis.
 */
#include "drawing/svg/SvgLength.h"

#include <cmath>
#include <numbers>

#include "drawing/svg/SvgNumbers.h"

namespace {

struct UnitEntry {
  std::string_view name;
  SvgUnit unit;
  double px;  // for the absolute ones; relative units keep the number
};

// The factor turns one unit into px: 18pt is 18 * 96 / 72 = 24.
constexpr UnitEntry kUnits[] = {
    {"px", SvgUnit::Px, 1},         {"pt", SvgUnit::Px, 96.0 / 72}, {"pc", SvgUnit::Px, 16},
    {"mm", SvgUnit::Px, 96 / 25.4}, {"cm", SvgUnit::Px, 96 / 2.54}, {"in", SvgUnit::Px, 96},
    {"q", SvgUnit::Px, 96 / 101.6}, {"em", SvgUnit::Em, 1},         {"ex", SvgUnit::Ex, 1},
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view Word(std::string_view s, std::size_t pos) {
  std::size_t end = pos;
  while (end < s.size() && IsLetter(s[end])) ++end;
  return s.substr(pos, end - pos);
}

// The result goes through an untyped pointer so that one function serves lengths and angles; a
// caller's lambda must cast it back to the type it passed. With text left over, as in "5px;", this
// returns false although out has been written.
bool Whole(std::string_view s, bool (*scan)(std::string_view, std::size_t&, void*), void* out) {
  std::size_t pos = 0;
  SkipSpaces(s, pos);
  if (!scan(s, pos, out)) return false;
  SkipSpaces(s, pos);
  return pos == s.size();
}

}  // namespace

bool ScanLength(std::string_view s, std::size_t& pos, SvgLength& out) {
  std::size_t i = pos;
  double v;
  if (!ScanSvgNumber(s, i, v)) return false;
  if (i < s.size() && s[i] == '%') {
    out = {v, SvgUnit::Percent};
    pos = i + 1;
    return true;
  }
  const std::string_view unit = Word(s, i);
  if (unit.empty()) {
    out = {v, SvgUnit::Px};
    pos = i;
    return true;
  }
  // The whole run of letters must match, so "10pxx" is no length instead of 10px with a rest.
  for (const UnitEntry& u : kUnits)
    if (EqualsIgnoringCase(unit, u.name)) {
      out = {u.unit == SvgUnit::Px ? v * u.px : v, u.unit};
      pos = i + unit.size();
      return true;
    }
  return false;
}

bool ParseLength(std::string_view s, SvgLength& out) {
  return Whole(
      s, [](std::string_view t, std::size_t& p, void* o) { return ScanLength(t, p, *static_cast<SvgLength*>(o)); },
      &out);
}

double Resolve(const SvgLength& length, const SvgLengthBasis& basis, SvgAxis axis) {
  switch (length.unit) {
    case SvgUnit::Px: return length.value;
    case SvgUnit::Em: return length.value * basis.fontSize;
    case SvgUnit::Ex: return length.value * basis.fontSize / 2;
    case SvgUnit::Percent: break;
  }
  // For 300 by 400 the diagonal is 500 / 1.414 = 353.6, so 10% of it is 35.36; in a square it
  // equals the side.
  const double of = axis == SvgAxis::X   ? basis.width
                    : axis == SvgAxis::Y ? basis.height
                                         : std::hypot(basis.width, basis.height) / std::numbers::sqrt2;
  return length.value / 100 * of;
}

double LengthOr(std::string_view text, double fallback, const SvgLengthBasis& basis, SvgAxis axis) {
  SvgLength l;
  return ParseLength(text, l) ? Resolve(l, basis, axis) : fallback;
}

bool ScanAngle(std::string_view s, std::size_t& pos, double& degrees) {
  std::size_t i = pos;
  double v;
  if (!ScanSvgNumber(s, i, v)) return false;
  const std::string_view unit = Word(s, i);
  // The scale is degrees per unit: 100grad is 100 * 0.9 = 90.
  double scale = 1;
  if (unit.empty() || EqualsIgnoringCase(unit, "deg")) scale = 1;
  else if (EqualsIgnoringCase(unit, "rad")) scale = 180 / std::numbers::pi;
  else if (EqualsIgnoringCase(unit, "grad")) scale = 0.9;
  else if (EqualsIgnoringCase(unit, "turn")) scale = 360;
  else return false;
  degrees = v * scale;
  pos = i + unit.size();
  return true;
}

bool ParseAngle(std::string_view s, double& degrees) {
  return Whole(
      s, [](std::string_view t, std::size_t& p, void* o) { return ScanAngle(t, p, *static_cast<double*>(o)); },
      &degrees);
}
