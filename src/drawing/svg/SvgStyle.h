#pragma once
// The computed style of an element: its declared values (SvgCascade) over its parent's computed
// style. Inherited properties take the parent's value unless declared, the others their initial
// value; "inherit" takes the parent's for any property. Lengths in em and ex are turned into px
// by the element's font size (font-size's own by its parent's); percentages stay, for the
// viewport where they are used. currentColor stays, for the element's own color.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "drawing/model/Affine.h"
#include "drawing/svg/SvgCascade.h"
#include "drawing/svg/SvgLength.h"
#include "drawing/svg/SvgPaint.h"

enum class SvgTextAnchor : std::uint8_t { Start, Middle, End };
// The baseline a text's characters stand on at its y (dominant-baseline, alignment-baseline).
enum class SvgBaseline : std::uint8_t { Alphabetic, Middle, Central, Hanging, Mathematical, TextTop, TextBottom };
enum class SvgLineJoin : std::uint8_t { Miter, Round, Bevel };
enum class SvgLineCap : std::uint8_t { Butt, Round, Square };
// text-decoration's lines.
enum SvgDecoration : std::uint8_t { kUnderline = 1, kOverline = 2, kLineThrough = 4 };

struct SvgStyle {
  // Inherited.
  SvgPaint fill{SvgPaint::Kind::Color, {1, false}, {}, SvgPaint::Kind::None, {}};
  SvgPaint stroke;
  double fillOpacity = 1, strokeOpacity = 1;
  SvgLength strokeWidth{1, SvgUnit::Px};
  std::vector<SvgLength> dashArray;  // empty: none
  SvgLength dashOffset;
  bool visible = true;  // visibility: hidden and collapse are not
  double colorAlpha = 1;
  std::uint32_t colorRgb = 0;  // the color property's, for currentColor
  // How a fill and a stroke cover what lies under them.
  bool fillEvenOdd = false;
  SvgLineJoin lineJoin = SvgLineJoin::Miter;
  SvgLineCap lineCap = SvgLineCap::Butt;
  double miterLimit = 4;
  double fontSize = 16;
  std::string_view fontFamily, fontWeight, fontStyle;  // for text
  bool clipEvenOdd = false;
  std::string_view markerStart, markerMid, markerEnd;  // what url() names; empty: none
  SvgTextAnchor textAnchor = SvgTextAnchor::Start;
  double letterSpacing = 0, wordSpacing = 0;       // px; normal is 0
  SvgBaseline baseline = SvgBaseline::Alphabetic;  // dominant-baseline, inherited as in SVG 2
  bool verticalWriting = false;                    // a writing-mode of vertical lines
  // Not inherited.
  double opacity = 1;
  bool displayNone = false;
  bool overflowVisible = false;  // visible or auto; viewports cut otherwise
  std::string_view clipPath;     // what url() names; empty: none
  bool clipPathShape = false;    // a CSS shape rather than a reference
  bool mask = false, filter = false;
  std::optional<Affine> transform;  // the CSS property, over the attribute
  double baselineShift = 0;         // px up from the parent's baseline; percentages of the font size
  std::uint8_t decoration = 0;      // SvgDecoration flags; they reach the text inside too
  // alignment-baseline, other than auto: the baseline of this element's text and what it holds.
  std::optional<SvgBaseline> alignmentBaseline;
  SvgColor stopColor;  // a gradient stop's
  double stopOpacity = 1;
};

SvgStyle ComputeStyle(std::span<const SvgDeclared> declared, const SvgStyle& parent);
// The alpha a paint shows with: its colour's (currentColor's from color), 1 for paint servers.
double PaintAlpha(const SvgPaint& paint, const SvgStyle& style);
// A colour paint's 0xRRGGBB (currentColor's from color); 0 for the others.
std::uint32_t PaintRgb(const SvgPaint& paint, const SvgStyle& style);
