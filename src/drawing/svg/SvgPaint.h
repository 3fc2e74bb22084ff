#pragma once
// Paints and colours, as far as a plotter needs them: whether a paint shows at all. A colour is
// only its alpha (named colours, #rgb[a], #rrggbb[aa], rgb(a), hsl(a), transparent, currentColor);
// a paint is none, a colour, a reference to a paint server with an optional fallback, or the
// context's paint of a marker.
#include <cstdint>
#include <string_view>

struct SvgColor {
  double alpha = 1;
  bool current = false;   // currentColor: the alpha of the element's own color property
  std::uint32_t rgb = 0;  // 0xRRGGBB, for what covers what
};

struct SvgPaint {
  enum class Kind : unsigned char { None, Color, Server, Context };
  Kind kind = Kind::None;
  SvgColor color;              // Color
  std::string_view reference;  // Server: what url() names, "#id" for this file's elements
  Kind fallback = Kind::None;  // Server: when the reference names no paint server
  SvgColor fallbackColor;
};

bool ParseColor(std::string_view text, SvgColor& out);
bool ParsePaint(std::string_view text, SvgPaint& out);
// "url(#id)", with or without quotes: what it names. False when the text is not a url().
bool ParseUrl(std::string_view text, std::string_view& reference, std::string_view* rest = nullptr);
// A number or a percentage, clamped to 0..1: opacities.
bool ParseOpacity(std::string_view text, double& out);
