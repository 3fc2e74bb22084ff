#pragma once
// The single-stroke faces that plotted text is drawn in (Hershey faces compiled into the
// program), and the choice of one from CSS font properties.
//
// Every face has the same characters (see Glyphs.h): Greek and Cyrillic letters come from the
// Greek and Cyrillic faces whatever the text's face, the rest from the text's face.
#include <cstdint>
#include <string_view>

enum class Face : std::uint8_t {
  Sans,             // futural
  SansBold,         // futuram
  Serif,            // timesr
  SerifItalic,      // timesi
  SerifBold,        // timesrb
  SerifBoldItalic,  // timesib
  Script,           // scripts
  Gothic,           // gothiceng
  Mono,             // rowmans, every character in a cell of 0.6 em
};
inline constexpr int kFaceCount = 9;

// "sans", "sans bold", "serif italic", ..., "mono": for tests and messages.
std::string_view FaceName(Face face);

// The face for the CSS values of font-family (a list), font-weight and font-style, as written.
// The first family of the list that is known wins: a generic family, a common font's name, else
// a name containing "Mono", then "Sans", then "Serif" (any case). Bold is 600 and up, "bold" or
// "bolder"; italic is "italic" or "oblique". Families without that variant give their regular
// face; no known family gives the sans face.
Face ChooseFace(std::string_view fontFamily, std::string_view fontWeight = {}, std::string_view fontStyle = {});
