/*
 * Checks which Face ChooseFace picks for a family list, a weight and a style, and that FaceName
 * tells the faces apart. Three of the tests are tables of inputs with the face expected, looped
 * over under a trace that identifies the row, and the last one walks the Face values by number.
 * The tests share no state, so rows can be added freely.
 */
#include "drawing/text/Faces.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// An empty weight or style counts as regular. Quotes round a name must not matter, and "DejaVu
// Sans Mono" has to give Mono although "DejaVu Sans" alone is a sans row, so matching by prefix
// would fail here.
TEST(Faces, ChosenFromFamilyWeightAndStyle) {
  static const struct {
    const char* family;
    const char* weight;
    const char* style;
    Face face;
  } cases[] = {
      {"sans-serif", "", "", Face::Sans},
      {"Arial", "", "", Face::Sans},
      {"Helvetica", "bold", "", Face::SansBold},
      {"Verdana", "700", "", Face::SansBold},
      {"'DejaVu Sans'", "", "", Face::Sans},
      {"Liberation Sans", "600", "", Face::SansBold},
      {"Noto Sans", "", "italic", Face::Sans},  // no sans italic: the regular face
      {"serif", "", "", Face::Serif},
      {"Times", "", "italic", Face::SerifItalic},
      {"\"Times New Roman\"", "bold", "", Face::SerifBold},
      {"Georgia", "bolder", "oblique", Face::SerifBoldItalic},
      {"DejaVu Serif", "", "oblique 10deg", Face::SerifItalic},
      {"Liberation Serif", "", "", Face::Serif},
      {"Noto Serif", "900", "italic", Face::SerifBoldItalic},
      {"monospace", "bold", "italic", Face::Mono},  // mono has one variant
      {"Courier", "", "", Face::Mono},
      {"'Courier New'", "", "", Face::Mono},
      {"DejaVu Sans Mono", "", "", Face::Mono},
      {"Liberation Mono", "", "", Face::Mono},
      {"Noto Mono", "", "", Face::Mono},
      {"cursive", "bold", "", Face::Script},
      {"fantasy", "", "", Face::Gothic},
      {"Old English Text MT", "", "", Face::Gothic},
      {"Monotype Corsiva", "", "", Face::Script},  // "Mono" in a name the table knows otherwise
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " / " + c.weight + " / " + c.style);
    // EXPECT does not leave the loop, so one run reports all the wrong rows.
    EXPECT_EQ(ChooseFace(c.family, c.weight, c.style), c.face);
  }
}

TEST(Faces, TheFirstRecognisedFamilyOfTheListWins) {
  static const struct {
    const char* family;
    Face face;
    const char* why;
  } cases[] = {
      {"Unheard Of, Georgia, Arial", Face::Serif, "unknown names are passed over"},
      {"Arial, Georgia", Face::Sans, "the first known one wins"},
      {"'Fira Sans Mono', serif", Face::Mono, "Mono before Sans"},
      {"PT Sans Caption", Face::Sans, "a name containing Sans"},
      {"Source Serif Pro", Face::Serif, "a name containing Serif"},
      {"DejaVuSansMono", Face::Mono, "a name without spaces"},
      {"'Weird, Font', monospace", Face::Mono, "a comma inside quotes belongs to the name"},
      {"  TIMES   NEW\tROMAN  ", Face::Serif, "any case and spacing"},
      {"Unheard Of", Face::Sans, "nothing known: sans"},
      {"", Face::Sans, "no family at all"},
      {",,", Face::Sans, "empty names"},
      {"'unclosed", Face::Sans, "an unclosed quote"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Weight and style keep their defaults here, so the result depends on the family list alone.
    EXPECT_EQ(ChooseFace(c.family), c.face);
  }
}

// Serif has all four mixes of bold and italic, so both inputs show in the result: "700" with
// "oblique" gives SerifBoldItalic. Values that are not understood, such as "heavy", "600px" or
// "slanted", leave the regular face.
TEST(Faces, BoldFromSixHundredOnItalicFromItsKeywords) {
  static const struct {
    const char* weight;
    const char* style;
    Face face;
  } cases[] = {
      {"599", "", Face::Serif},          {"600", "", Face::SerifBold}, {" 650.5 ", "", Face::SerifBold},
      {"normal", "", Face::Serif},       {"lighter", "", Face::Serif}, {"BOLD", "", Face::SerifBold},
      {"heavy", "", Face::Serif},        {"600px", "", Face::Serif},   {"", "normal", Face::Serif},
      {"", "Italic", Face::SerifItalic}, {"", "slanted", Face::Serif}, {"700", "oblique", Face::SerifBoldItalic},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.weight) + " / " + c.style);
    EXPECT_EQ(ChooseFace("serif", c.weight, c.style), c.face);
  }
}

TEST(Faces, EachHasItsOwnName) {
  // The set holds views, not copies, so the text behind each name has to outlive the loop.
  std::set<std::string_view> names;
  for (int f = 0; f < kFaceCount; ++f) names.insert(FaceName(Face(f)));
  // Duplicates collapse in the set, so two faces sharing a name make it smaller than kFaceCount.
  EXPECT_EQ(names.size(), std::size_t(kFaceCount));
  EXPECT_EQ(FaceName(Face::SerifBoldItalic), "serif bold italic");
}

}  // namespace
