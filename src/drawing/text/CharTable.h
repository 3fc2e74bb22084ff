#pragma once
// How each character beyond ASCII is drawn from the faces' ASCII glyphs: a slot of the Greek or
// Cyrillic face, a base letter with a mark, or a run of stand-ins. Plain data, looked up by code.
#include <cstdint>
#include <span>
#include <string_view>

#include "drawing/text/FaceData.h"

// A mark, or a change of the base, that a composed character adds to its base's glyph.
enum class Mark : std::uint8_t {
  None,
  // Above the base's ink (smaller over capitals and ascenders), leaning with an italic face.
  Acute,
  Grave,
  Circumflex,
  Caron,
  Macron,
  Breve,
  Tilde,
  Ring,
  DoubleAcute,
  Diaeresis,
  DotAbove,
  DiaeresisAcute,  // the dots are the face's own full stop
  CommaAbove,      // the face's comma turned, as over a Latvian g
  // Below the baseline.
  Cedilla,
  CommaBelow,
  Ogonek,
  Hook,        // the hook hangs from the right stem (eng)
  Apostrophe,  // the face's apostrophe after an ascender, as Czech and Slovak write a caron there
  Slash,       // across the whole ink, corner to corner (o with stroke)
  UnderBar,    // a line under the ink (plus-minus)
  DotsAround,  // the face's full stop above and below (division sign)
  // Changes of the base itself.
  Dotless,   // i and j without their dots, for the marks that replace them
  Turned,    // turned half round about the middle of the x-height (inverted ! and ?)
  Mirrored,  // flipped left to right (Ukrainian ye from e)
  Superior,  // three fifths the size, the top at the capitals' top
  Small,     // a capital scaled down to the x-height, standing in for its lower case
  Middle,    // raised so that the ink's middle is at half the x-height (middle dot)
  Diagonal,  // turned an eighth round about the ink's middle (multiplication sign)
};

// The marks that sit above the base, where i and j lose their dots.
constexpr bool Above(Mark m) { return m >= Mark::Acute && m <= Mark::CommaAbove; }

// Where a bar's x is measured from: the base's left or right stem (its long near-vertical
// strokes) at the bar's height, or the base's ink box.
enum class BarFrom : std::uint8_t { None, StemLeft, StemRight, InkLeft, InkRight, InkCentre, InkSpan };

// A straight line added to the base: x0 and x1 from the reference (for InkSpan x0 from the ink's
// left, x1 from its right), y0 and y1 in the faces' units (capitals -12 to the baseline 9).
struct Bar {
  BarFrom from = BarFrom::None;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct CharRecipe {
  char32_t code = 0;
  // The characters drawn one after another: ASCII of the text's face, or others of this table.
  // Where the alphabet is not Latin, the one ASCII slot of the alphabet's face.
  std::u32string_view parts;
  Alphabet alphabet = Alphabet::Latin;
  Mark mark = Mark::None;  // applied to the one part
  Bar bars[2];             // unused ones have from == None
};

// The recipe of a character, or nullptr when no face can draw it. ASCII from the space to the
// tilde needs none.
const CharRecipe* RecipeFor(char32_t code);
// Every recipe, in order of code: for the tests.
std::span<const CharRecipe> AllRecipes();
