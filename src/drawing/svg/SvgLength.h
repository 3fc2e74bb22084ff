#pragma once
// Lengths and angles: px, pt, pc, mm, cm, in at CSS's 96 per inch; em the font size, ex half of
// it; percentages of the nearest viewport's width, height or normalised diagonal.
#include <cstddef>
#include <string_view>

enum class SvgUnit : unsigned char { Px, Em, Ex, Percent };

// A length with its absolute units already turned into px.
struct SvgLength {
  double value = 0;
  SvgUnit unit = SvgUnit::Px;
  bool operator==(const SvgLength&) const = default;
};

// Which size of the viewport a percentage is of.
enum class SvgAxis : unsigned char { X, Y, Diagonal };

// What relative lengths are measured against.
struct SvgLengthBasis {
  double fontSize = 16;
  double width = 0, height = 0;  // the nearest viewport, in user units
};

// A length at pos (a number and a unit or none); pos is moved past it.
bool ScanLength(std::string_view s, std::size_t& pos, SvgLength& out);
// A whole string that is one length, blanks around it allowed.
bool ParseLength(std::string_view s, SvgLength& out);
double Resolve(const SvgLength& length, const SvgLengthBasis& basis, SvgAxis axis);
// A length attribute of an element, or its default when absent or not a length.
double LengthOr(std::string_view text, double fallback, const SvgLengthBasis& basis, SvgAxis axis);

// An angle in degrees: a number with deg, rad, grad, turn or no unit.
bool ParseAngle(std::string_view s, double& degrees);
bool ScanAngle(std::string_view s, std::size_t& pos, double& degrees);
