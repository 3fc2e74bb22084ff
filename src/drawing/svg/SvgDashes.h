#pragma once
// A stroke's dashes: an outline cut into its dash pattern, in the shape's own user units so that
// the pattern scales with the shape. The pattern starts afresh at each subpath, shifted by the
// offset; curves are cut exactly, at the parameter where a dash ends. Dashes of no length are
// left out.
#include <span>

#include "drawing/model/Outline.h"

// `pattern`: lengths >= 0 of even count (an odd list repeated), with a positive sum. Stops adding
// once `out` is full.
void DrawDashes(const Outline& shape, std::span<const double> pattern, double offset, Outline& out);
// The length of every subpath together, for pathLength.
double OutlineLength(const Outline& shape);
