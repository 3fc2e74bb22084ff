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
};

// A path's paint: whether it is filled and stroked, and in which colours ($00BBGGRR: a gradient's
// first stop that shows, currentColor resolved). It is drawn with the pen of its stroke's colour,
// or of its fill's when it is only filled.
struct SvgNodePaint {
  bool filled = false, stroked = false;
  std::uint32_t fillColour = 0, strokeColour = 0;
  std::uint32_t PenColour() const { return stroked ? strokeColour : fillColour; }
};

struct SvgNode {
  enum class Kind : std::uint8_t { Group, Path };
  Kind kind = Kind::Path;
  std::uint32_t end = 0;  // Group: one past its last node
  int clip = -1;          // Group: what cuts its content
  Affine transform;       // Path
  SvgShape shape;         // Path
  SvgNodePaint paint;     // Path
};

struct SvgTree {
  std::vector<SvgNode> nodes;
  std::vector<SvgClip> clips;
  std::deque<Outline> outlines;  // what the Outline shapes draw; a deque, so they stay in place
};
