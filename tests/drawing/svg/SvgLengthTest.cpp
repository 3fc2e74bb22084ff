/*
 * Checks, table by table, how the small pieces of SVG attribute text are read: bare numbers,
 * lengths with units, angles, paints and opacities. A length takes two steps, since parsing keeps
 * the number with its unit and resolving turns it into px once the font size, viewport and axis
 * are known. Numbers are compared exactly, values that went through a unit conversion within 1e-9.
 * Texts that must be refused stand beside those that must be read.
 */
#include "drawing/svg/SvgLength.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "drawing/svg/SvgNumbers.h"
#include "drawing/svg/SvgPaint.h"

namespace {

TEST(SvgNumbers, NumbersAreReadAsSvgWritesThem) {
  static const struct {
    const char* text;
    bool ok;
    double value;
    std::size_t end;  // where the scan stops
  } cases[] = {
      {"12", true, 12, 2},
      {"-1.5", true, -1.5, 4},
      {"+.5", true, 0.5, 3},
      {"5.", true, 5, 2},
      {"1e3", true, 1000, 3},
      {"1.5E-2", true, 0.015, 6},
      {"1em", true, 1, 1},  // an exponent needs digits: the unit stays
      {"1e+", true, 1, 1},
      {".5.5", true, 0.5, 2},  // packed: the second point starts the next number
      {"-.5-.5", true, -0.5, 3},
      {"0.1234567890123456789", true, 0.1234567890123456789, 21},  // past the fast path's digits
      {"1e400", true, HUGE_VAL, 5},  // too large: an infinity, refused later by the 1e9 limit
      {"1e-400", true, 0, 6},
      {".", false, 0, 0},
      {"-", false, 0, 0},
      {"e5", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The scan starts at pos and moves it past what it read, so a packed list can be read by
    // scanning again: ".5.5" stops at 2, where the second number begins.
    std::size_t pos = 0;
    double v = 0;
    ASSERT_EQ(ScanSvgNumber(c.text, pos, v), c.ok);
    // For a refused text the value and end columns are not compared.
    if (!c.ok) continue;
    // Exact equality also holds between two infinities, which the 1e400 row needs; a tolerance
    // would subtract them and get NaN.
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(pos, c.end);
  }
}

// Numbers the fast path takes are the very doubles from_chars gives (strtod would heed the locale).
TEST(SvgNumbers, TheFastPathRoundsAsTheLibraryDoes) {
  // Several of these sit at the edge of exact arithmetic: without its point, 9007199254740.993 is
  // 2^53 + 1, which no double holds, and 1e22 is the largest power of ten that a double holds
  // exactly.
  for (const char* t : {"0.1", "0.3", "123456.789012345", "9007199254740.993", "4.35", "1e22", "2.5e-7", "0.000001"}) {
    SCOPED_TRACE(t);
    std::size_t pos = 0;
    double v = 0;
    ASSERT_TRUE(ScanSvgNumber(t, pos, v));
    double expected = 0;
    // The result code is not needed: a failed conversion would leave expected at 0, which none of
    // these texts stands for.
    std::from_chars(t, t + std::strlen(t), expected);
    EXPECT_EQ(v, expected);
  }
}

TEST(SvgLength, UnitsAreCssOnesAndRelativeOnesFollowTheirBasis) {
  const SvgLengthBasis basis{20, 200, 100};  // font size 20, viewport 200 x 100
  static const struct {
    const char* text;
    SvgAxis axis;
    double px;
  } cases[] = {
      {"10", SvgAxis::X, 10},
      {"10px", SvgAxis::X, 10},
      {"1in", SvgAxis::X, 96},
      {"72pt", SvgAxis::X, 96},
      {"6pc", SvgAxis::X, 96},
      {"25.4mm", SvgAxis::X, 96},
      {"2.54cm", SvgAxis::X, 96},
      {"1IN", SvgAxis::X, 96},  // units in any case, as CSS takes them
      {"2em", SvgAxis::X, 40},
      {"2ex", SvgAxis::X, 20},
      {"10%", SvgAxis::X, 20},
      {"10%", SvgAxis::Y, 10},
      {"10%", SvgAxis::Diagonal, 0.1 * std::sqrt((200.0 * 200 + 100 * 100) / 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SvgLength l;
    ASSERT_TRUE(ParseLength(c.text, l));
    // Percentages depend on the axis: 10% is 20 px of the width and 10 px of the height. On the
    // diagonal it is a tenth of sqrt((200² + 100²) / 2) = 158.11, so 15.811 px. An ex counts as
    // half the font size, so 2ex gives 20.
    EXPECT_NEAR(Resolve(l, basis, c.axis), c.px, 1e-9);
  }
  SvgLength l;
  for (const char* bad : {"", "px", "10 px", "10vw", "10%%", "ten"}) EXPECT_FALSE(ParseLength(bad, l)) << bad;
  // Text that is no length yields the caller's fallback, here 7, instead of an error.
  EXPECT_EQ(LengthOr("bad", 7, basis, SvgAxis::X), 7);
}

TEST(SvgLength, AnglesTakeTheirUnits) {
  static const struct {
    const char* text;
    double degrees;
  } cases[] = {{"90", 90}, {"90deg", 90}, {"100grad", 90}, {"0.25turn", 90}, {"3.14159265358979rad", 180}};
  for (const auto& c : cases) {
    double d = 0;
    ASSERT_TRUE(ParseAngle(c.text, d)) << c.text;
    EXPECT_NEAR(d, c.degrees, 1e-9) << c.text;
  }
  double d;
  // px is a unit of length, so an angle refuses it.
  EXPECT_FALSE(ParseAngle("90px", d));
}

// A plotter asks of a colour only whether it shows.
TEST(SvgPaint, ColoursAndPaintsAreReadForTheirAlpha) {
  static const struct {
    const char* text;
    bool ok;
    SvgPaint::Kind kind;
    double alpha;
  } cases[] = {
      {"none", true, SvgPaint::Kind::None, 0},
      {"black", true, SvgPaint::Kind::Color, 1},
      {"RebeccaPurple", true, SvgPaint::Kind::Color, 1},
      {"#abc", true, SvgPaint::Kind::Color, 1},
      {"#abc0", true, SvgPaint::Kind::Color, 0},
      {"#aabbcc80", true, SvgPaint::Kind::Color, 128 / 255.0},
      {"rgb(1, 2, 3)", true, SvgPaint::Kind::Color, 1},
      {"rgba(1, 2, 3, 0)", true, SvgPaint::Kind::Color, 0},
      {"rgb(1 2 3 / 50%)", true, SvgPaint::Kind::Color, 0.5},
      {"hsla(120deg, 50%, 50%, 0.25)", true, SvgPaint::Kind::Color, 0.25},
      {"transparent", true, SvgPaint::Kind::Color, 0},
      {"#fff icc-color(x, 1)", true, SvgPaint::Kind::Color, 1},
      {"url(#g)", true, SvgPaint::Kind::Server, 0},
      {"url('#g') red", true, SvgPaint::Kind::Server, 0},
      {"context-stroke", true, SvgPaint::Kind::Context, 0},
      {"blurple", false, SvgPaint::Kind::None, 0},
      {"#abcde", false, SvgPaint::Kind::None, 0},
      {"rgb(1, 2)", false, SvgPaint::Kind::None, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SvgPaint p;
    ASSERT_EQ(ParsePaint(c.text, p), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(p.kind, c.kind);
    // Alpha is compared for plain colours alone; for the other kinds the column's 0 is not looked
    // at. In "#aabbcc80" the last two digits are the alpha, 0x80 = 128 of 255.
    if (c.kind == SvgPaint::Kind::Color) {
      EXPECT_NEAR(p.color.alpha, c.alpha, 1e-9);
    }
  }
  SvgPaint p;
  ASSERT_TRUE(ParsePaint("url(#g) currentColor", p));
  EXPECT_EQ(p.reference, "#g");
  EXPECT_EQ(p.fallback, SvgPaint::Kind::Color);
  // currentColor is kept as a flag, since the paint's text alone does not tell the element's
  // colour.
  EXPECT_TRUE(p.fallbackColor.current);
  double o = 0;
  EXPECT_TRUE(ParseOpacity("50%", o));
  EXPECT_EQ(o, 0.5);
  EXPECT_TRUE(ParseOpacity("2", o));
  // Opacities above 1 are held to 1.
  EXPECT_EQ(o, 1);
}

}  // namespace
