#include "drawing/svg/SvgPaint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "drawing/svg/SvgNumbers.h"

namespace {

// CSS's named colours, as 0xRRGGBB.
struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};
constexpr NamedColor kColorNames[] = {
    {"aliceblue", 0xf0f8ff}, {"antiquewhite", 0xfaebd7}, {"aqua", 0x00ffff}, {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff}, {"beige", 0xf5f5dc}, {"bisque", 0xffe4c4}, {"black", 0x000000},
    {"blanchedalmond", 0xffebcd}, {"blue", 0x0000ff}, {"blueviolet", 0x8a2be2}, {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887}, {"cadetblue", 0x5f9ea0}, {"chartreuse", 0x7fff00}, {"chocolate", 0xd2691e},
    {"coral", 0xff7f50}, {"cornflowerblue", 0x6495ed}, {"cornsilk", 0xfff8dc}, {"crimson", 0xdc143c},
    {"cyan", 0x00ffff}, {"darkblue", 0x00008b}, {"darkcyan", 0x008b8b}, {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9}, {"darkgreen", 0x006400}, {"darkgrey", 0xa9a9a9}, {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b}, {"darkolivegreen", 0x556b2f}, {"darkorange", 0xff8c00},
    {"darkorchid", 0x9932cc}, {"darkred", 0x8b0000}, {"darksalmon", 0xe9967a}, {"darkseagreen", 0x8fbc8f},
    {"darkslateblue", 0x483d8b}, {"darkslategray", 0x2f4f4f}, {"darkslategrey", 0x2f4f4f},
    {"darkturquoise", 0x00ced1}, {"darkviolet", 0x9400d3}, {"deeppink", 0xff1493}, {"deepskyblue", 0x00bfff},
    {"dimgray", 0x696969}, {"dimgrey", 0x696969}, {"dodgerblue", 0x1e90ff}, {"firebrick", 0xb22222},
    {"floralwhite", 0xfffaf0}, {"forestgreen", 0x228b22}, {"fuchsia", 0xff00ff}, {"gainsboro", 0xdcdcdc},
    {"ghostwhite", 0xf8f8ff}, {"gold", 0xffd700}, {"goldenrod", 0xdaa520}, {"gray", 0x808080},
    {"green", 0x008000}, {"greenyellow", 0xadff2f}, {"grey", 0x808080}, {"honeydew", 0xf0fff0},
    {"hotpink", 0xff69b4}, {"indianred", 0xcd5c5c}, {"indigo", 0x4b0082}, {"ivory", 0xfffff0},
    {"khaki", 0xf0e68c}, {"lavender", 0xe6e6fa}, {"lavenderblush", 0xfff0f5}, {"lawngreen", 0x7cfc00},
    {"lemonchiffon", 0xfffacd}, {"lightblue", 0xadd8e6}, {"lightcoral", 0xf08080}, {"lightcyan", 0xe0ffff},
    {"lightgoldenrodyellow", 0xfafad2}, {"lightgray", 0xd3d3d3}, {"lightgreen", 0x90ee90},
    {"lightgrey", 0xd3d3d3}, {"lightpink", 0xffb6c1}, {"lightsalmon", 0xffa07a}, {"lightseagreen", 0x20b2aa},
    {"lightskyblue", 0x87cefa}, {"lightslategray", 0x778899}, {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xb0c4de}, {"lightyellow", 0xffffe0}, {"lime", 0x00ff00}, {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6}, {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"mediumaquamarine", 0x66cdaa},
    {"mediumblue", 0x0000cd}, {"mediumorchid", 0xba55d3}, {"mediumpurple", 0x9370db},
    {"mediumseagreen", 0x3cb371}, {"mediumslateblue", 0x7b68ee}, {"mediumspringgreen", 0x00fa9a},
    {"mediumturquoise", 0x48d1cc}, {"mediumvioletred", 0xc71585}, {"midnightblue", 0x191970},
    {"mintcream", 0xf5fffa}, {"mistyrose", 0xffe4e1}, {"moccasin", 0xffe4b5}, {"navajowhite", 0xffdead},
    {"navy", 0x000080}, {"oldlace", 0xfdf5e6}, {"olive", 0x808000}, {"olivedrab", 0x6b8e23},
    {"orange", 0xffa500}, {"orangered", 0xff4500}, {"orchid", 0xda70d6}, {"palegoldenrod", 0xeee8aa},
    {"palegreen", 0x98fb98}, {"paleturquoise", 0xafeeee}, {"palevioletred", 0xdb7093},
    {"papayawhip", 0xffefd5}, {"peachpuff", 0xffdab9}, {"peru", 0xcd853f}, {"pink", 0xffc0cb},
    {"plum", 0xdda0dd}, {"powderblue", 0xb0e0e6}, {"purple", 0x800080}, {"rebeccapurple", 0x663399},
    {"red", 0xff0000}, {"rosybrown", 0xbc8f8f}, {"royalblue", 0x4169e1}, {"saddlebrown", 0x8b4513},
    {"salmon", 0xfa8072}, {"sandybrown", 0xf4a460}, {"seagreen", 0x2e8b57}, {"seashell", 0xfff5ee},
    {"sienna", 0xa0522d}, {"silver", 0xc0c0c0}, {"skyblue", 0x87ceeb}, {"slateblue", 0x6a5acd},
    {"slategray", 0x708090}, {"slategrey", 0x708090}, {"snow", 0xfffafa}, {"springgreen", 0x00ff7f},
    {"steelblue", 0x4682b4}, {"tan", 0xd2b48c}, {"teal", 0x008080}, {"thistle", 0xd8bfd8},
    {"tomato", 0xff6347}, {"turquoise", 0x40e0d0}, {"violet", 0xee82ee}, {"wheat", 0xf5deb3},
    {"white", 0xffffff}, {"whitesmoke", 0xf5f5f5}, {"yellow", 0xffff00}, {"yellowgreen", 0x9acd32},
};

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// $00BBGGRR.
std::uint32_t Bgr(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | g << 8 | b << 16; }

std::uint32_t Channel(double v) { return std::uint32_t(std::lround(std::clamp(v, 0.0, 255.0))); }

// CSS Color 3's HSL to RGB: hue in degrees, saturation and lightness 0..1.
std::uint32_t FromHsl(double h, double sat, double light) {
  h = std::fmod(std::fmod(h, 360) + 360, 360) / 360;
  const double m2 = light <= 0.5 ? light * (sat + 1) : light + sat - light * sat, m1 = light * 2 - m2;
  auto hue = [&](double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t * 6 < 1) return m1 + (m2 - m1) * t * 6;
    if (t * 2 < 1) return m2;
    if (t * 3 < 2) return m1 + (m2 - m1) * (2.0 / 3 - t) * 6;
    return m1;
  };
  return Bgr(Channel(hue(h + 1.0 / 3) * 255), Channel(hue(h) * 255), Channel(hue(h - 1.0 / 3) * 255));
}

bool HexColor(std::string_view s, SvgColor& out) {
  const std::string_view d = s.substr(1);
  if (!std::all_of(d.begin(), d.end(), IsHex)) return false;
  auto one = [&](std::size_t i) { return std::uint32_t(HexValue(d[i]) * 17); };
  auto two = [&](std::size_t i) { return std::uint32_t(HexValue(d[i]) * 16 + HexValue(d[i + 1])); };
  switch (d.size()) {
    case 3: out = {1, false, Bgr(one(0), one(1), one(2))}; return true;
    case 6: out = {1, false, Bgr(two(0), two(2), two(4))}; return true;
    case 4: out = {one(3) / 255.0, false, Bgr(one(0), one(1), one(2))}; return true;
    case 8: out = {two(6) / 255.0, false, Bgr(two(0), two(2), two(4))}; return true;
    default: return false;
  }
}

// rgb(), rgba(), hsl(), hsla(): three components and an optional alpha after a comma or a slash.
bool FunctionColor(std::string_view s, SvgColor& out) {
  const std::size_t open = s.find('(');
  if (open == std::string_view::npos || s.back() != ')') return false;
  const std::string_view name = Trimmed(s.substr(0, open));
  const bool hsl = EqualsIgnoringCase(name, "hsl") || EqualsIgnoringCase(name, "hsla");
  if (!hsl && !EqualsIgnoringCase(name, "rgb") && !EqualsIgnoringCase(name, "rgba")) return false;
  const std::string_view args = s.substr(open + 1, s.size() - open - 2);
  std::size_t pos = 0;
  int n = 0;
  double alpha = 1;
  double c[3] = {};
  SkipSpaces(args, pos);
  while (pos < args.size()) {
    if (n == 3 && args[pos] == '/') {
      ++pos;
      SkipSpaces(args, pos);
    }
    double v;
    if (n == 4 || !ScanSvgNumber(args, pos, v)) return false;
    const bool percent = pos < args.size() && args[pos] == '%';
    if (percent) ++pos;
    else if (hsl && n == 0) {
      // The hue may carry an angle unit.
      while (pos < args.size() && ((args[pos] >= 'a' && args[pos] <= 'z') || (args[pos] >= 'A' && args[pos] <= 'Z'))) ++pos;
    }
    if (n == 3) alpha = std::clamp(percent ? v / 100 : v, 0.0, 1.0);
    else c[n] = hsl ? (n == 0 ? v : v / 100) : (percent ? v * 2.55 : v);
    ++n;
    SkipSeparator(args, pos);
  }
  if (n < 3) return false;
  const std::uint32_t rgb = hsl ? FromHsl(c[0], std::clamp(c[1], 0.0, 1.0), std::clamp(c[2], 0.0, 1.0))
                                : Bgr(Channel(c[0]), Channel(c[1]), Channel(c[2]));
  out = {alpha, false, rgb};
  return true;
}

bool PlainColor(std::string_view s, SvgColor& out) {
  if (s.empty()) return false;
  if (s[0] == '#') return HexColor(s, out);
  if (s.find('(') != std::string_view::npos) return FunctionColor(s, out);
  if (EqualsIgnoringCase(s, "currentcolor")) {
    out = {1, true};
    return true;
  }
  if (EqualsIgnoringCase(s, "transparent")) {
    out = {0, false};
    return true;
  }
  for (const NamedColor& n : kColorNames)
    if (EqualsIgnoringCase(s, n.name)) {
      out = {1, false, Bgr(n.rgb >> 16, (n.rgb >> 8) & 0xff, n.rgb & 0xff)};
      return true;
    }
  return false;
}

}  // namespace

bool ParseColor(std::string_view text, SvgColor& out) {
  std::string_view s = Trimmed(text);
  // SVG 1.1's ICC colour after the sRGB one changes nothing here.
  const std::size_t icc = s.find("icc-color(");
  if (icc != std::string_view::npos && icc > 0) s = Trimmed(s.substr(0, icc));
  return PlainColor(s, out);
}

bool ParseUrl(std::string_view text, std::string_view& reference, std::string_view* rest) {
  const std::string_view s = Trimmed(text);
  if (!s.starts_with("url(")) return false;
  const std::size_t close = s.find(')');
  if (close == std::string_view::npos) return false;
  std::string_view inner = Trimmed(s.substr(4, close - 4));
  if (inner.size() >= 2 && (inner[0] == '"' || inner[0] == '\'') && inner.back() == inner[0])
    inner = inner.substr(1, inner.size() - 2);
  const std::string_view after = Trimmed(s.substr(close + 1));
  if (inner.empty() || (!rest && !after.empty())) return false;
  reference = inner;
  if (rest) *rest = after;
  return true;
}

bool ParsePaint(std::string_view text, SvgPaint& out) {
  const std::string_view s = Trimmed(text);
  SvgPaint p;
  std::string_view rest;
  if (EqualsIgnoringCase(s, "none")) {
    p.kind = SvgPaint::Kind::None;
  } else if (EqualsIgnoringCase(s, "context-fill") || EqualsIgnoringCase(s, "context-stroke")) {
    p.kind = SvgPaint::Kind::Context;
  } else if (ParseUrl(s, p.reference, &rest)) {
    p.kind = SvgPaint::Kind::Server;
    if (EqualsIgnoringCase(rest, "none") || rest.empty()) p.fallback = SvgPaint::Kind::None;
    else if (ParseColor(rest, p.fallbackColor)) p.fallback = SvgPaint::Kind::Color;
    else return false;
  } else if (ParseColor(s, p.color)) {
    p.kind = SvgPaint::Kind::Color;
  } else {
    return false;
  }
  out = p;
  return true;
}

bool ParseOpacity(std::string_view text, double& out) {
  const std::string_view s = Trimmed(text);
  std::size_t pos = 0;
  double v;
  if (!ScanSvgNumber(s, pos, v)) return false;
  if (pos < s.size() && s[pos] == '%') {
    v /= 100;
    ++pos;
  }
  if (pos != s.size()) return false;
  out = std::clamp(v, 0.0, 1.0);
  return true;
}
