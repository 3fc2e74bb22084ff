#pragma once
// Where each character of a text element goes, as SVG lays text out, in the text's user units.
//
// The characters belong to spans: the text element, and the tspans, textPaths and links inside
// it, numbered in document order (a span's parent comes before it). A span's x, y, dx, dy and
// rotate lists give values to its characters in order, those of the spans inside it included; a
// span's own list wins over its parent's for its characters, and past the end of its rotate list
// a span's characters keep its last value. An absolute x or y, a textPath's start and the first
// character after a textPath begin a text chunk, which text-anchor (its first character's) moves
// as a whole: start, middle or end at the chunk's first position, its extent taken without the
// letter-spacing after its last character (none at the end of a line, as CSS has it). The pen
// advances by each glyph, letter-spacing after every character and word-spacing after every space.
// textLength stretches a span's characters to that length, by their spacing or, with
// spacingAndGlyphs, by their glyphs too; the characters after it in its chunk move with it.
// On a textPath the advance runs along the path from its startOffset, dy moves across it, each
// glyph is set at its middle's point on the path and turned with it, and a glyph whose middle is
// off the path is not drawn.
#include <cstdint>
#include <functional>
#include <vector>

#include "drawing/model/Affine.h"
#include "drawing/text/Faces.h"
#include "drawing/svg/SvgPathMeasure.h"
#include "drawing/svg/SvgStyle.h"
#include "drawing/svg/SvgTextContent.h"

struct SvgTextSpan {
  int parent = -1;                   // -1 for the text element
  std::uint32_t begin = 0, end = 0;  // its characters, those of its spans included
  Face face = Face::Sans;
  double fontSize = 16;  // user units; the em
  double letterSpacing = 0, wordSpacing = 0;
  double shift = 0;  // user units up from the text's baseline, the parents' shifts included
  SvgBaseline baseline = SvgBaseline::Alphabetic;
  SvgTextAnchor anchor = SvgTextAnchor::Start;
  std::uint8_t decoration = 0;               // its own and its parents' (SvgDecoration)
  bool shown = true;                         // its own characters are drawn (painted, visible)
  std::vector<double> x, y, dx, dy, rotate;  // user units and degrees
  double textLength = 0;                     // 0: none
  bool stretchGlyphs = false;                // lengthAdjust="spacingAndGlyphs"
  int path = -1;                             // a textPath: its path in SvgTextInput::paths
  double startOffset = 0;                    // user units along the path
};

struct SvgTextInput {
  std::vector<SvgTextSpan> spans;
  SvgTextChars chars;
  std::vector<SvgPathMeasure> paths;
};

struct SvgPlacedChar {
  char32_t code = 0;
  Face face = Face::Sans;
  // The character's line: em units, x along the text from the character's left, y down from
  // its baseline. The glyph is line * Scale(stretch, 1) * Rotate(rotate).
  Affine line;
  double stretch = 1, rotate = 0;
  double advanceEm = 0;  // along the line, spacing included
  std::uint8_t decoration = 0;
  bool visible = false;  // shown, of some size, and on its path when it has one
};

// The baseline's offset below the alphabetic one, in em, for the faces' metrics.
double BaselineOffsetEm(SvgBaseline baseline);

// Each character placed, in order.
void LayOutText(const SvgTextInput& text, const std::function<void(const SvgPlacedChar&)>& place);
std::vector<SvgPlacedChar> LayOutText(const SvgTextInput& text);
