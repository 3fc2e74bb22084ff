#pragma once
// Placing text in the single-stroke faces (Faces.h), one character at a time, as plain data.
//
// Glyph space: em units (an em is 32 of the faces' units), x right from the glyph's left edge,
// y down from the baseline, as SVG's user space runs; the caller's Affine maps it into its own.
// The capitals stand on the baseline and are kCapHeightEm high in every face.
// Every face has the same characters: ASCII, Latin-1 (but for ¤ § ¬ ¶), Latin Extended-A, modern
// Greek, Russian and most other Cyrillic, the usual punctuation and spaces; a character none has
// is missing: no advance, no strokes, named by MeasureRun. Combining marks are missing too.
// Mono puts every character, and every stand-in sequence (an ellipsis), in a cell of kMonoCellEm.
#include <string>
#include <string_view>

#include "drawing/model/Affine.h"
#include "drawing/text/Faces.h"
#include "drawing/model/Outline.h"

inline constexpr double kCapHeightEm = 21.0 / 32;
inline constexpr double kMonoCellEm = 0.6;

// Whether the faces can draw the character (in every face alike).
bool HasGlyph(char32_t code);

// How far the pen moves after the character, in em; 0 for a missing character.
double AdvanceEm(Face face, char32_t code);

// Appends the character's strokes (MoveTo, then LineTo) mapped through glyphToUser; nothing for
// a space or a missing character. The outline's point limit is the caller's to check.
void AppendGlyph(Face face, char32_t code, const Affine& glyphToUser, Outline& out);

struct RunMeasure {
  double widthEm = 0;
  std::u32string missing;  // each missing character once, in the order first met
};

// The advance of a run of characters in em, with CSS's letter-spacing added after every
// character drawn (the last one too, so that runs add up) and word-spacing after every space
// and no-break space; both in em, negative allowed. Missing characters add nothing.
RunMeasure MeasureRun(Face face, std::u32string_view text, double letterSpacingEm = 0, double wordSpacingEm = 0);
