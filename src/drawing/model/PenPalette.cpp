/*
 * Maps colours to a short list of pens. A colour is looked up among those already met, and
 * otherwise compared in Lab with the colour that opened each pen: it joins the nearest if close
 * enough, opens a new pen while there is room, or else takes the nearest at any distance. Pens are
 * only appended, so an index given out keeps its meaning.
 */
#include "drawing/model/PenPalette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct Lab {
  double l, a, b;
};

// Undoes the sRGB transfer curve of one channel, 0..255 to 0..1, since the matrix in ToLab needs
// linear light.
double Linear(std::uint32_t c8) {
  const double c = c8 / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The straight piece near zero meets the cube root at t = 216/24389, where both give 6/29.
double LabF(double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; }

// sRGB to CIE Lab under D65.
Lab ToLab(std::uint32_t colour) {
  const double r = Linear(colour & 0xff), g = Linear((colour >> 8) & 0xff), b = Linear((colour >> 16) & 0xff);
  // Dividing by the white point brings x, y and z to 1 for white, which lands at l = 100, a = b =
  // 0.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

struct NamedColour {
  std::uint32_t colour;
  const char* name;
};
// $00BBGGRR.
constexpr NamedColour kNames[] = {
    {0x000000, "black"},  {0xffffff, "white"},  {0x0000ff, "red"},     {0x008000, "green"}, {0x00ff00, "lime"},
    {0xff0000, "blue"},   {0x00ffff, "yellow"}, {0xff00ff, "magenta"}, {0xffff00, "cyan"},  {0x00a5ff, "orange"},
    {0x800080, "purple"}, {0x808080, "grey"},   {0x000080, "maroon"},  {0x800000, "navy"},  {0x808000, "teal"},
    {0x008080, "olive"},  {0xc0c0c0, "silver"}, {0x2a2aa5, "brown"},
};

// Nearer white than this, a stroke is lost on the paper (#f0f0f0 is, #e0e0e0 is not).
constexpr double kSeenOnPaper = 8;

}  // namespace

double ColourDifference(std::uint32_t a, std::uint32_t b) {
  const Lab p = ToLab(a), q = ToLab(b);
  return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

std::string ColourName(std::uint32_t colour) {
  colour &= 0xffffff;
  for (const NamedColour& n : kNames)
    if (n.colour == colour) return n.name;
  // Room for seven characters and the terminating zero.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
  return hex;
}

std::uint32_t DefaultPenColour(int number) {
  static constexpr std::uint32_t kColours[] = {0x000000, 0x0000ff, 0x008000, 0x00ffff,
                                               0xff0000, 0xff00ff, 0xffff00, 0x00a5ff};
  return kColours[std::size_t(number < 1 ? 0 : (number - 1) % 8)];
}

bool ShowsOnPaper(std::uint32_t colour) { return ColourDifference(colour, 0xffffff) >= kSeenOnPaper; }

std::uint8_t PenPalette::PenFor(std::uint32_t colour, Warnings& warnings) {
  return PenFor(colour, ColourName(colour), warnings);
}

std::uint8_t PenPalette::PenFor(std::uint32_t colour, const std::string& name, Warnings& warnings) {
  colour &= 0xffffff;
  // A remembered colour keeps its pen even if a closer one was added since; the name matters only
  // when a new pen is opened.
  for (const auto& [c, pen] : met_)
    if (c == colour) return pen;
  const std::uint8_t pen = Choose(colour, name, warnings);
  // Colours met are remembered up to a bound, so that a file of endless shades stays linear.
  if (met_.size() < kRemembered) met_.push_back({colour, pen});
  return pen;
}

std::uint8_t PenPalette::Choose(std::uint32_t colour, const std::string& name, Warnings& warnings) {
  std::size_t nearest = 0;
  // With no pens yet, best stays at 1e9, beyond any distance between two colours, so the first
  // colour opens pen 0. On a tie the earlier pen wins.
  double best = 1e9;
  for (std::size_t i = 0; i < pens_.size(); ++i) {
    const double d = ColourDifference(pens_[i].colour, colour);
    if (d < best) best = d, nearest = i;
  }
  if (best < kSameColour) return std::uint8_t(nearest);
  if (pens_.size() < kMaxPens) {
    pens_.push_back({colour, name});
    return std::uint8_t(pens_.size() - 1);
  }
  warnings.Add("more than " + std::to_string(kMaxPens) + " colours: the others are drawn with the nearest pen");
  return std::uint8_t(nearest);
}
