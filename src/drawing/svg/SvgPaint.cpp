/*
 * Reads CSS and SVG colours, paints, url() references and opacities from attribute text.
 * ParsePaint tries keywords, then ParseUrl, then ParseColor, which hands trimmed text to
 * PlainColor to be sorted into hex, function, keyword or named colour. Each parser returns false
 * for text it can't read in full and writes its result only once the text is accepted, so a
 * caller's earlier value survives a refusal. References are views into the text passed in, which
 * must outlive them.
 */
#include "drawing/svg/SvgPaint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/svg/SvgNumbers.h"

namespace {

// CSS's named colours.
constexpr std::string_view kColorNames[] = {
    "aliceblue",
    "antiquewhite",
    "aqua",
    "aquamarine",
    "azure",
    "beige",
    "bisque",
    "black",
    "blanchedalmond",
    "blue",
    "blueviolet",
    "brown",
    "burlywood",
    "cadetblue",
    "chartreuse",
    "chocolate",
    "coral",
    "cornflowerblue",
    "cornsilk",
    "crimson",
    "cyan",
    "darkblue",
    "darkcyan",
    "darkgoldenrod",
    "darkgray",
    "darkgreen",
    "darkgrey",
    "darkkhaki",
    "darkmagenta",
    "darkolivegreen",
    "darkorange",
    "darkorchid",
    "darkred",
    "darksalmon",
    "darkseagreen",
    "darkslateblue",
    "darkslategray",
    "darkslategrey",
    "darkturquoise",
    "darkviolet",
    "deeppink",
    "deepskyblue",
    "dimgray",
    "dimgrey",
    "dodgerblue",
    "firebrick",
    "floralwhite",
    "forestgreen",
    "fuchsia",
    "gainsboro",
    "ghostwhite",
    "gold",
    "goldenrod",
    "gray",
    "green",
    "greenyellow",
    "grey",
    "honeydew",
    "hotpink",
    "indianred",
    "indigo",
    "ivory",
    "khaki",
    "lavender",
    "lavenderblush",
    "lawngreen",
    "lemonchiffon",
    "lightblue",
    "lightcoral",
    "lightcyan",
    "lightgoldenrodyellow",
    "lightgray",
    "lightgreen",
    "lightgrey",
    "lightpink",
    "lightsalmon",
    "lightseagreen",
    "lightskyblue",
    "lightslategray",
    "lightslategrey",
    "lightsteelblue",
    "lightyellow",
    "lime",
    "limegreen",
    "linen",
    "magenta",
    "maroon",
    "mediumaquamarine",
    "mediumblue",
    "mediumorchid",
    "mediumpurple",
    "mediumseagreen",
    "mediumslateblue",
    "mediumspringgreen",
    "mediumturquoise",
    "mediumvioletred",
    "midnightblue",
    "mintcream",
    "mistyrose",
    "moccasin",
    "navajowhite",
    "navy",
    "oldlace",
    "olive",
    "olivedrab",
    "orange",
    "orangered",
    "orchid",
    "palegoldenrod",
    "palegreen",
    "paleturquoise",
    "palevioletred",
    "papayawhip",
    "peachpuff",
    "peru",
    "pink",
    "plum",
    "powderblue",
    "purple",
    "rebeccapurple",
    "red",
    "rosybrown",
    "royalblue",
    "saddlebrown",
    "salmon",
    "sandybrown",
    "seagreen",
    "seashell",
    "sienna",
    "silver",
    "skyblue",
    "slateblue",
    "slategray",
    "slategrey",
    "snow",
    "springgreen",
    "steelblue",
    "tan",
    "teal",
    "thistle",
    "tomato",
    "turquoise",
    "violet",
    "wheat",
    "white",
    "whitesmoke",
    "yellow",
    "yellowgreen",
};

// Their values, in the same order.
constexpr std::uint32_t kColorValues[] = {
    0xF0F8FF, 0xFAEBD7, 0x00FFFF, 0x7FFFD4, 0xF0FFFF, 0xF5F5DC, 0xFFE4C4, 0x000000, 0xFFEBCD, 0x0000FF, 0x8A2BE2,
    0xA52A2A, 0xDEB887, 0x5F9EA0, 0x7FFF00, 0xD2691E, 0xFF7F50, 0x6495ED, 0xFFF8DC, 0xDC143C, 0x00FFFF, 0x00008B,
    0x008B8B, 0xB8860B, 0xA9A9A9, 0x006400, 0xA9A9A9, 0xBDB76B, 0x8B008B, 0x556B2F, 0xFF8C00, 0x9932CC, 0x8B0000,
    0xE9967A, 0x8FBC8F, 0x483D8B, 0x2F4F4F, 0x2F4F4F, 0x00CED1, 0x9400D3, 0xFF1493, 0x00BFFF, 0x696969, 0x696969,
    0x1E90FF, 0xB22222, 0xFFFAF0, 0x228B22, 0xFF00FF, 0xDCDCDC, 0xF8F8FF, 0xFFD700, 0xDAA520, 0x808080, 0x008000,
    0xADFF2F, 0x808080, 0xF0FFF0, 0xFF69B4, 0xCD5C5C, 0x4B0082, 0xFFFFF0, 0xF0E68C, 0xE6E6FA, 0xFFF0F5, 0x7CFC00,
    0xFFFACD, 0xADD8E6, 0xF08080, 0xE0FFFF, 0xFAFAD2, 0xD3D3D3, 0x90EE90, 0xD3D3D3, 0xFFB6C1, 0xFFA07A, 0x20B2AA,
    0x87CEFA, 0x778899, 0x778899, 0xB0C4DE, 0xFFFFE0, 0x00FF00, 0x32CD32, 0xFAF0E6, 0xFF00FF, 0x800000, 0x66CDAA,
    0x0000CD, 0xBA55D3, 0x9370DB, 0x3CB371, 0x7B68EE, 0x00FA9A, 0x48D1CC, 0xC71585, 0x191970, 0xF5FFFA, 0xFFE4E1,
    0xFFE4B5, 0xFFDEAD, 0x000080, 0xFDF5E6, 0x808000, 0x6B8E23, 0xFFA500, 0xFF4500, 0xDA70D6, 0xEEE8AA, 0x98FB98,
    0xAFEEEE, 0xDB7093, 0xFFEFD5, 0xFFDAB9, 0xCD853F, 0xFFC0CB, 0xDDA0DD, 0xB0E0E6, 0x800080, 0x663399, 0xFF0000,
    0xBC8F8F, 0x4169E1, 0x8B4513, 0xFA8072, 0xF4A460, 0x2E8B57, 0xFFF5EE, 0xA0522D, 0xC0C0C0, 0x87CEEB, 0x6A5ACD,
    0x708090, 0x708090, 0xFFFAFA, 0x00FF7F, 0x4682B4, 0xD2B48C, 0x008080, 0xD8BFD8, 0xFF6347, 0x40E0D0, 0xEE82EE,
    0xF5DEB3, 0xFFFFFF, 0xF5F5F5, 0xFFFF00, 0x9ACD32,
};
// The lookup uses one index for both tables. This checks their lengths but not their order, so a
// new name needs its value at the same position.
static_assert(std::size(kColorValues) == std::size(kColorNames));

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Valid only for characters IsHex accepts. Setting bit 0x20 folds capitals to small letters, so
// 'B' and 'b' both give 11.
int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// Expects s to begin with '#', which PlainColor has checked. A bare "#" passes the digit test,
// having no digits, and is refused by the switch.
bool HexColor(std::string_view s, SvgColor& out) {
  const std::string_view digits = s.substr(1);
  if (!std::all_of(digits.begin(), digits.end(), IsHex)) return false;
  // In the short forms a digit stands for itself doubled: 8 becomes 8 * 17 = 136, the same as
  // "88". Called only after the switch has limited the length, so the indexes stay in range.
  auto channel = [&](std::size_t i) {
    return digits.size() <= 4 ? std::uint32_t(HexValue(digits[i]) * 17)
                              : std::uint32_t(HexValue(digits[2 * i]) * 16 + HexValue(digits[2 * i + 1]));
  };
  switch (digits.size()) {
    case 3:
    case 6: out = {1, false}; break;
    // The fourth digit is alpha: "#f008" has 8 * 17 / 255, about 0.53.
    case 4: out = {HexValue(digits[3]) * 17 / 255.0, false}; break;
    case 8: out = {(HexValue(digits[6]) * 16 + HexValue(digits[7])) / 255.0, false}; break;
    default: return false;
  }
  out.rgb = channel(0) << 16 | channel(1) << 8 | channel(2);
  return true;
}

// Packs red into the high byte and blue into the low one. Clamping comes before the cast because
// converting a negative or huge double to an unsigned integer is undefined; 300 becomes 255 and -5
// becomes 0.
std::uint32_t RgbValue(double r, double g, double b) {
  auto channel = [](double v) { return std::uint32_t(std::clamp(std::nearbyint(v), 0.0, 255.0)); };
  return channel(r) << 16 | channel(g) << 8 | channel(b);
}

// CSS's hsl(): hue in degrees, saturation and lightness from 0 to 1 (values above 1 read as per cent).
std::uint32_t HslValue(double h, double s, double l) {
  if (s > 1) s /= 100;
  if (l > 1) l /= 100;
  s = std::clamp(s, 0.0, 1.0), l = std::clamp(l, 0.0, 1.0);
  // An infinite hue would make fmod return NaN, so it counts as 0. The remainder keeps the sign of
  // h, so -30 needs a full turn added to become 330.
  h = std::fmod(std::isfinite(h) ? h : 0, 360.0);
  if (h < 0) h += 360;
  // One formula serves the three channels, with n shifting the hue for each. For h = 120, s = 1, l
  // = 0.5, a is 0.5 and k is 4, 0 and 8 for red, green and blue, which gives 0, 255 and 0: pure
  // green.
  auto f = [&](double n) {
    const double k = std::fmod(n + h / 30, 12.0), a = s * std::min(l, 1 - l);
    return 255 * (l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0})));
  };
  return RgbValue(f(0), f(8), f(4));
}

// rgb(), rgba(), hsl(), hsla(): three components and an optional alpha after a comma or a slash.
bool FunctionColor(std::string_view s, SvgColor& out) {
  const std::size_t open = s.find('(');
  // A ')' at the end with a '(' before it also guarantees that the length computed for args can't
  // go below zero.
  if (open == std::string_view::npos || s.back() != ')') return false;
  const std::string_view name = Trimmed(s.substr(0, open));
  // The forms with and without the final "a" are treated alike, and alpha is optional in both.
  const bool hsl = EqualsIgnoringCase(name, "hsl") || EqualsIgnoringCase(name, "hsla");
  if (!hsl && !EqualsIgnoringCase(name, "rgb") && !EqualsIgnoringCase(name, "rgba")) return false;
  const std::string_view args = s.substr(open + 1, s.size() - open - 2);
  std::size_t pos = 0;
  int n = 0;
  double alpha = 1, c[3] = {};
  SkipSpaces(args, pos);
  while (pos < args.size()) {
    // A slash is accepted only ahead of the fourth value; elsewhere the number scan fails on it.
    // "255 0 0 / 50%" gives red with alpha 0.5.
    if (n == 3 && args[pos] == '/') {
      ++pos;
      SkipSpaces(args, pos);
    }
    double v;
    // Refuses a fifth value as well as anything that is not a number.
    if (n == 4 || !ScanSvgNumber(args, pos, v)) return false;
    const bool percent = pos < args.size() && args[pos] == '%';
    if (percent) ++pos;
    else if (hsl && n == 0) {
      // The hue may carry an angle unit.
      while (pos < args.size() && ((args[pos] >= 'a' && args[pos] <= 'z') || (args[pos] >= 'A' && args[pos] <= 'Z')))
        ++pos;
    }
    // The fourth value is alpha, the others go to c, so the index into c stays below 3. An rgb()
    // percentage is scaled to 255 (100 * 2.55) and an hsl() one to a fraction, 50% becoming 0.5.
    if (n == 3) alpha = std::clamp(percent ? v / 100 : v, 0.0, 1.0);
    else c[n] = percent && !(hsl && n == 0) ? (hsl ? v / 100 : v * 2.55) : v;
    ++n;
    SkipSeparator(args, pos);
  }
  if (n < 3) return false;
  out = {alpha, false, hsl ? HslValue(c[0], c[1], c[2]) : RgbValue(c[0], c[1], c[2])};
  return true;
}

// Tells the forms apart by their first character or a parenthesis before trying words, so a failed
// hex or function colour is refused at once and not looked up as a name.
bool PlainColor(std::string_view s, SvgColor& out) {
  if (s.empty()) return false;
  if (s[0] == '#') return HexColor(s, out);
  if (s.find('(') != std::string_view::npos) return FunctionColor(s, out);
  if (EqualsIgnoringCase(s, "currentcolor")) {
    // The second field is true only for this keyword; no rgb is given, as the colour isn't known
    // here.
    out = {1, true};
    return true;
  }
  if (EqualsIgnoringCase(s, "transparent")) {
    out = {0, false};
    return true;
  }
  // The position of the matching name picks the value, so "Red" finds "red" and takes 0xFF0000.
  for (std::size_t i = 0; i < std::size(kColorNames); ++i)
    if (EqualsIgnoringCase(s, kColorNames[i])) {
      out = {1, false, kColorValues[i]};
      return true;
    }
  return false;
}

}  // namespace

bool ParseColor(std::string_view text, SvgColor& out) {
  std::string_view s = Trimmed(text);
  // SVG 1.1's ICC colour after the sRGB one changes nothing here.
  const std::size_t icc = s.find("icc-color(");
  // "#ff0000 icc-color(p, 1)" is cut to "#ff0000"; left whole, the tail would fail the hex test.
  // With nothing before it the text is kept, and FunctionColor refuses the unknown name.
  if (icc != std::string_view::npos && icc > 0) s = Trimmed(s.substr(0, icc));
  return PlainColor(s, out);
}

// A null rest means nothing may follow the closing parenthesis; otherwise rest receives the
// trimmed remainder, possibly empty, for the caller to judge.
bool ParseUrl(std::string_view text, std::string_view& reference, std::string_view* rest) {
  const std::string_view s = Trimmed(text);
  if (!s.starts_with("url(")) return false;
  const std::size_t close = s.find(')');
  if (close == std::string_view::npos) return false;
  std::string_view inner = Trimmed(s.substr(4, close - 4));
  // Quotes come off only as a matching pair, and the length test keeps a lone quote from counting
  // as both ends.
  if (inner.size() >= 2 && (inner[0] == '"' || inner[0] == '\'') && inner.back() == inner[0])
    inner = inner.substr(1, inner.size() - 2);
  const std::string_view after = Trimmed(s.substr(close + 1));
  // An empty reference is refused, so a successful call always yields at least one character.
  if (inner.empty() || (!rest && !after.empty())) return false;
  reference = inner;
  if (rest) *rest = after;
  return true;
}

bool ParsePaint(std::string_view text, SvgPaint& out) {
  const std::string_view s = Trimmed(text);
  // Filled in separately because ParseUrl may set the reference before a bad fallback refuses the
  // whole paint; out is then left alone.
  SvgPaint p;
  std::string_view rest;
  if (EqualsIgnoringCase(s, "none")) {
    p.kind = SvgPaint::Kind::None;
  } else if (EqualsIgnoringCase(s, "context-fill") || EqualsIgnoringCase(s, "context-stroke")) {
    p.kind = SvgPaint::Kind::Context;
  } else if (ParseUrl(s, p.reference, &rest)) {
    p.kind = SvgPaint::Kind::Server;
    // "url(#g) red" keeps "#g" as the reference with red as the fallback colour. With nothing
    // after the parenthesis the fallback is None, the same as writing "none".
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

// "50%" gives 0.5 and "1.5" is clamped to 1. The sign must touch the number: in "50 %" the blank
// stops the reading and the text is refused.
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
