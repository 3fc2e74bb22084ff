#pragma once
// The normalised tree as the shapes the hiding stage takes, in painting order: each path's fill
// and stroke (text as lines), flattened in root units within a tolerance, the lines already cut
// by the groups' clips as the outline is, the areas whole with the chain of clips beside them.
#include "drawing/occlude/Occlusion.h"
#include "drawing/svg/SvgTree.h"

// Whether any path may hide another: an opaque fill, or opaque strokes of two colours (or
// one over text of another).
bool MayHide(const SvgTree& tree);
OcclusionScene CoverScene(const SvgTree& tree, double tolerance);
