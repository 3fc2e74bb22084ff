#pragma once
// The normalised tree as the shapes the hiding stage takes, in painting order: each path's fill
// and stroke (text as lines), flattened in root units within a tolerance, the lines already cut
// by the groups' clips as the outline is, the areas whole with the chain of clips beside them.
#include "drawing/occlude/Occlusion.h"
#include "drawing/svg/SvgTree.h"

// Whether any path may hide another: an opaque fill, or an opaque stroke over a narrower line
// of another colour (text, a fill's outline, a thinner stroke).
bool MayHide(const SvgTree& tree);
OcclusionScene CoverScene(const SvgTree& tree, double tolerance);
