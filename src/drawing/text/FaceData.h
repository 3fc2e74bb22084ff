#pragma once
// The faces' glyphs as compiled in, parsed once on first use, with what placing marks on them
// needs to know of each face.
#include "drawing/text/Faces.h"
#include "hershey/Jhf.h"

// Where a character's glyph is: the text's own face, the face of its alphabet, or for the Latin
// letters that Cyrillic writes too (Ukrainian i, Serbian j) the serif face, which the Cyrillic
// face was drawn after (its A, M, O, T, X, digits and stops are the serif face's).
enum class Alphabet : std::uint8_t { Latin, Greek, Cyrillic, CyrillicLatin };

struct FaceData {
  HersheyFont font;
  double slant = 0;    // an italic face's lean: x units per unit of height, upward to the right
  bool heavy = false;  // a bold face: marks of this program's own are drawn twice, side by side
};

const FaceData& DataOf(Face face);
// The face that draws the alphabet's ASCII slots when the text is in `face`.
const FaceData& DataOf(Face face, Alphabet alphabet);
