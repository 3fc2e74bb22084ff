#pragma once
// An SVG document normalised: nothing but paths and the groups that cut them, with every style
// rule, length, reference, viewport and marker already applied, so that drawing it is one short
// walk. Stored flat in document order: a group's content is the nodes after it up to its end.
// Transforms map user units to the root viewport's (CSS px, y down).
#include <cstdint>
#include <deque>
#include <vector>

#include "drawing/model/Affine.h"
#include "drawing/model/Outline.h"
#include "drawing/svg/SvgShapes.h"

// One shape of a clip: its fill area by its rule, cut by a clip of its own when it has one.
struct SvgClipShape {
  SvgShape shape;
  Affine transform;
  bool evenOdd = false;
  int clip = -1;
};

// A region that cuts: the union of its shapes, itself cut by `within` when that is set. No shape
// at all cuts everything away.
struct SvgClip {
  std::vector<SvgClipShape> shapes;
  int within = -1;
  bool page = false;  // the root viewport's: the page, whose cut of a fill keeps its edge
};

// How a path's paint covers what was painted before it: a fill or a stroke shows when it paints
// at all, is opaque when its alpha, its opacity and the groups' opacities make 1.
struct SvgNodePaint {
  bool fill = false, stroke = false;
  bool fillOpaque = false, strokeOpaque = false;
  std::uint32_t fillRgb = 0, strokeRgb = 0;
  bool evenOdd = false;
  double width = 0;                // the stroke's, in the path's user units
  std::uint8_t join = 0, cap = 0;  // SvgLineJoin, SvgLineCap
  double miterLimit = 4;
  bool lines = false;  // text's strokes: lines that cover nothing
  // The pen's colour, 0xRRGGBB: the stroke's, or the fill's for a shape only filled (a
  // gradient's first stop that shows, currentColor resolved).
  std::uint32_t PenRgb() const { return stroke ? strokeRgb : fillRgb; }
};

struct SvgNode {
  enum class Kind : std::uint8_t { Group, Path };
  Kind kind = Kind::Path;
  std::uint32_t end = 0;  // Group: one past its last node
  int clip = -1;          // Group: what cuts its content
  Affine transform;       // Path
  SvgShape shape;         // Path
  SvgNodePaint paint;     // Path
  bool filled = false;    // Path: a region, whose cut by the page keeps the page's edge
};

// What the walk met and left out, for the reason a drawing without a stroke gives.
struct SvgLeftOut {
  bool images = false;
  bool flowedText = false;    // Inkscape's <flowRoot>
  bool svgFontText = false;   // text in a file that brings its own SVG fonts (<font>)
  bool hiddenShapes = false;  // display none, hidden, transparent or without paint
};

struct SvgTree {
  std::vector<SvgNode> nodes;
  std::vector<SvgClip> clips;
  std::deque<Outline> outlines;  // what the Outline shapes draw; a deque, so they stay in place
  SvgLeftOut leftOut;
};
