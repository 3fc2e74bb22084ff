#pragma once
// Pens from the colours a file draws in. Colours a person would call one colour are one pen: two
// colours are the same pen when their distance in CIE Lab (CIE76, sRGB under D65) is below
// kSameColour, so that the near-blacks a converter writes (#000000, #1a1a1a, #231f20) are one
// while blue and violet (#0000ff, #8000ff, 17 apart) or black and #262626 (15) are not.
// At most kMaxPens pens: a colour past them is drawn with the nearest pen, with one warning.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drawing/model/Pens.h"
#include "drawing/model/Warnings.h"

inline constexpr double kSameColour = 13;

// CIE76 between two colours $00BBGGRR.
double ColourDifference(std::uint32_t a, std::uint32_t b);
// A colour's name for messages: a common name when it is exactly that colour, else "#rrggbb".
std::string ColourName(std::uint32_t colour);
// Whether white paper would show a stroke in this colour.
bool ShowsOnPaper(std::uint32_t colour);
// The colour of a numbered pen where a file gives none (HP-GL's SP n, G-code's T n): pens 1 to 8
// are black, red, green, yellow, blue, magenta, cyan and orange, and those above go round again
// (9 is black).
std::uint32_t DefaultPenColour(int number);

class PenPalette {
public:
  // The index of the pen that draws in this colour, a new one the first time it is met.
  std::uint8_t PenFor(std::uint32_t colour, Warnings& warnings);
  std::uint8_t PenFor(std::uint32_t colour, const std::string& name, Warnings& warnings);
  // The pens in the order of first use; none when there is only one.
  Pens Taken() const { return pens_.size() > 1 ? pens_ : Pens{}; }
  std::size_t Count() const { return pens_.size(); }

private:
  static constexpr std::size_t kRemembered = 256;
  std::uint8_t Choose(std::uint32_t colour, const std::string& name, Warnings& warnings);
  Pens pens_;
  std::vector<std::pair<std::uint32_t, std::uint8_t>> met_;
};
