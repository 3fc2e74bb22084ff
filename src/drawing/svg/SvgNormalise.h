#pragma once
// The document turned into the normalised tree (SvgTree): the cascade resolved; lengths in user
// units; <use> (of any element, a <symbol> or an <svg>) and <switch> instantiated; the root and
// nested viewports as transforms and clips; markers placed; dashes cut; what no viewer would show
// left out; text laid out in the single-stroke faces. Walked with a context of transform, viewport, style and depth; limits on the depth,
// on the chain of references and on the elements references instantiate keep a hostile file from
// growing without bound.
#include <string>
#include <vector>

#include "drawing/model/Limits.h"
#include "drawing/model/Result.h"
#include "drawing/svg/SvgDocument.h"
#include "drawing/svg/SvgReader.h"
#include "drawing/svg/SvgTree.h"
#include "drawing/model/Warnings.h"

inline constexpr int kMaxSvgDepth = 256;      // elements nested, references included
inline constexpr int kMaxSvgReferences = 32;  // <use> and markers, one inside another
inline constexpr const char* kSvgTooDeep = "elements nested more than 256 deep are skipped";

// Refused only when the drawing would have more points than a drawing may.
Result<SvgTree> NormaliseSvg(const SvgDocument& doc, const SvgReadOptions& options, Warnings& warnings);
