#pragma once
// Each text of a file against librsvg's drawing of it. The faces differ (ours are single-stroke,
// librsvg's outline fonts, the Liberation faces as Librsvg.h sets them), and so do their widths,
// so what is compared is where the text sits, not its ink:
// Each is measured in the text's own direction, as its transforms and its ancestors' turn it.
// - its anchor: the whole text's ink at its left edge for text-anchor start, its middle for
//   middle, its right edge for end; that is off the anchor by the first or last glyph's side
//   bearing, which differs between the faces by up to some 0.05 em;
// - its baseline, line by line: the bottom of the ink of its characters that stand on the
//   baseline; a line is a run of that ink that overlaps itself from top to bottom;
// - its cap height, line by line: the height of the ink of its capitals and digits, as a ratio.
// Where a text has capitals or digits, those are the characters measured; otherwise its lower
// case letters that stand on the baseline, for the baseline alone.
// The anchor agrees within kTextTolerance pixels or 0.1 em, the baseline within kTextTolerance
// or 0.05 em, the em taken as librsvg's tallest line over 0.7 (about its faces' cap height).
//
// Each text is drawn alone (TextVariants.h), whole and with only the measured characters shown,
// and the file with no text: by librsvg (its drawing written back as SVG by cairo) and by our
// reader. A text's ink is what a drawing has beyond the drawing without text: the subpaths that
// the other does not have.
#include <string>
#include <string_view>
#include <vector>

#include "drawing/model/Outline.h"

inline constexpr double kTextTolerance = 3;      // pixels, where the page's longer side has kComparedSide
inline constexpr double kTextHeightRatio = 0.1;  // the cap heights' ratio may be off 1 by this

// Page px, in the text's direction (x along its baseline, y down across it).
struct InkLine {
  double y0 = 0, y1 = 0;  // top and bottom
};

struct TextInk {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::vector<InkLine> lines;  // top to bottom
};

struct TextFigures {
  std::string name;                                      // the text's id, or "text-N" counted from 1
  std::string anchor;                                    // start, middle or end
  double degrees = 0;                                    // the text's direction on the page
  TextInk ours, theirs;                                  // the whole text
  TextInk oursMeasured, theirsMeasured;                  // the characters measured for the baseline and height
  bool capitals = false;                                 // those are capitals and digits: the height is compared
  double scale = 1;                                      // the comparison's pixels per page pixel
  bool Drawn() const { return ours.any || theirs.any; }  // by either side; a text neither draws agrees
  bool Measured() const { return oursMeasured.any || theirsMeasured.any; }
  bool SameLines() const { return oursMeasured.lines.size() == theirsMeasured.lines.size(); }
  double AnchorOffset() const;    // ours minus theirs, in the comparison's pixels
  double BaselineOffset() const;  // the same, the line farthest off
  double HeightRatio() const;     // ours over theirs, the line farthest from 1
  double Em() const;              // the em as the tolerances take it, in the comparison's pixels; 0: none
  bool Agree() const;
};

struct TextComparison {
  std::string failure;  // the reader refused a drawing, or librsvg failed
  std::vector<TextFigures> texts;
  bool Agree() const;
};

TextComparison CompareTextWithLibrsvg(std::string_view svg);
// One line for a text: its place on both sides and how far apart they are.
std::string TextSummary(const TextFigures& f);

// The ink that `with` has beyond `without`: its subpaths (as drawn, in order) that are not among
// the other's, counted as often as they come; a subpath of a lone move draws nothing. Measured
// in the text's direction: turned by -degrees about the page's origin.
TextInk InkBeyond(const Outline& with, const Outline& without, double degrees = 0);

// The worst figures over many texts, for the figures tool.
struct TextTally {
  int files = 0, texts = 0, undrawn = 0, measured = 0, heights = 0, disagreeing = 0;
  double anchor = 0, baseline = 0;      // the largest offsets, pixels
  double anchorEm = 0, baselineEm = 0;  // the same in em, of the texts with an em
  double lowest = 1, highest = 1;       // the cap heights' ratios
  void Add(const TextFigures& f);
  std::string Line() const;
};
