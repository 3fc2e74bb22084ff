#pragma once
// The normalised tree drawn into the outline: each path mapped to the root viewport and cut by
// the groups around it. A curved clip outline is flattened finely enough that, once the drawing is
// fitted to the paper, its cuts lie within a fiftieth of a step of the true outline: the walk is
// made again, finer, when the drawing turns out smaller than the first tolerance allowed for.
#include <string>

#include "drawing/model/Hiding.h"
#include "drawing/model/Outline.h"
#include "drawing/svg/SvgTree.h"

struct SvgDrawn {
  std::string refusal;     // empty when drawn (up to the point limit: the outline is then Full())
  bool dataError = false;  // some path's data or points had an error and were drawn up to it
  HidingFigures hiding;
};

// With hiding (the default), what opaque shapes cover is then taken away (SvgCovers, Occlusion):
// the outline is then of lines, its curves flattened within a twentieth of a step.
SvgDrawn DrawTree(const SvgTree& tree, Outline& out, const HidingOptions& hiding = {});
