#pragma once
// The normalised tree drawn into the outline: each path mapped to the root viewport and cut by
// the groups around it. A curved clip outline is flattened finely enough that, once the drawing is
// fitted to the paper, its cuts lie within a fiftieth of a step of the true outline: the walk is
// made again, finer, when the drawing turns out smaller than the first tolerance allowed for.
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/model/Hiding.h"
#include "drawing/model/Outline.h"
#include "drawing/model/PenPalette.h"
#include "drawing/svg/SvgTree.h"

// The pens of the colours drawn, in the order met.
struct SvgPens {
  PenPalette palette{};
  Warnings* warnings = nullptr;
  // The pen of a colour 0xRRGGBB.
  std::uint8_t For(std::uint32_t rgb) {
    return palette.PenFor((rgb >> 16) | (rgb & 0xff00) | (rgb & 0xff) << 16, *warnings);
  }
};

struct SvgDrawn {
  std::string refusal;     // empty when drawn (up to the point limit: the outline is then Full())
  bool dataError = false;  // some path's data or points had an error and were drawn up to it
  HidingFigures hiding;
};

// With hiding (the default), what opaque shapes cover is then taken away (SvgCovers, Occlusion):
// the outline is then of lines, its curves flattened within a twentieth of a step. With pens, each
// path's subpaths (each line's, when hidden) take the pen of its colour.
SvgDrawn DrawTree(const SvgTree& tree, Outline& out, const HidingOptions& hiding = {}, SvgPens* pens = nullptr);
