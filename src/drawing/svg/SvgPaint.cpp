#include "drawing/svg/SvgPaint.h"

#include <algorithm>
#include <vector>

#include "drawing/svg/SvgNumbers.h"

namespace {

// CSS's named colours.
constexpr std::string_view kColorNames[] = {
    "aliceblue", "antiquewhite", "aqua", "aquamarine", "azure", "beige", "bisque", "black", "blanchedalmond",
    "blue", "blueviolet", "brown", "burlywood", "cadetblue", "chartreuse", "chocolate", "coral", "cornflowerblue",
    "cornsilk", "crimson", "cyan", "darkblue", "darkcyan", "darkgoldenrod", "darkgray", "darkgreen", "darkgrey",
    "darkkhaki", "darkmagenta", "darkolivegreen", "darkorange", "darkorchid", "darkred", "darksalmon",
    "darkseagreen", "darkslateblue", "darkslategray", "darkslategrey", "darkturquoise", "darkviolet", "deeppink",
    "deepskyblue", "dimgray", "dimgrey", "dodgerblue", "firebrick", "floralwhite", "forestgreen", "fuchsia",
    "gainsboro", "ghostwhite", "gold", "goldenrod", "gray", "green", "greenyellow", "grey", "honeydew", "hotpink",
    "indianred", "indigo", "ivory", "khaki", "lavender", "lavenderblush", "lawngreen", "lemonchiffon", "lightblue",
    "lightcoral", "lightcyan", "lightgoldenrodyellow", "lightgray", "lightgreen", "lightgrey", "lightpink",
    "lightsalmon", "lightseagreen", "lightskyblue", "lightslategray", "lightslategrey", "lightsteelblue",
    "lightyellow", "lime", "limegreen", "linen", "magenta", "maroon", "mediumaquamarine", "mediumblue",
    "mediumorchid", "mediumpurple", "mediumseagreen", "mediumslateblue", "mediumspringgreen", "mediumturquoise",
    "mediumvioletred", "midnightblue", "mintcream", "mistyrose", "moccasin", "navajowhite", "navy", "oldlace",
    "olive", "olivedrab", "orange", "orangered", "orchid", "palegoldenrod", "palegreen", "paleturquoise",
    "palevioletred", "papayawhip", "peachpuff", "peru", "pink", "plum", "powderblue", "purple", "rebeccapurple",
    "red", "rosybrown", "royalblue", "saddlebrown", "salmon", "sandybrown", "seagreen", "seashell", "sienna",
    "silver", "skyblue", "slateblue", "slategray", "slategrey", "snow", "springgreen", "steelblue", "tan", "teal",
    "thistle", "tomato", "turquoise", "violet", "wheat", "white", "whitesmoke", "yellow", "yellowgreen",
};

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

bool HexColor(std::string_view s, SvgColor& out) {
  const std::string_view digits = s.substr(1);
  if (!std::all_of(digits.begin(), digits.end(), IsHex)) return false;
  switch (digits.size()) {
    case 3:
    case 6: out = {1, false}; return true;
    case 4: out = {HexValue(digits[3]) * 17 / 255.0, false}; return true;
    case 8: out = {(HexValue(digits[6]) * 16 + HexValue(digits[7])) / 255.0, false}; return true;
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
    ++n;
    SkipSeparator(args, pos);
  }
  if (n < 3) return false;
  out = {alpha, false};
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
  for (std::string_view n : kColorNames)
    if (EqualsIgnoringCase(s, n)) {
      out = {1, false};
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
