#pragma once
// SVG read the way SVG viewers read it, as geometry: the XML into a small document tree
// (SvgDocument), that tree normalised into paths and the groups that cut them (SvgNormalise),
// that drawn into the outline (SvgWalk). The outline is in the root viewport's units, CSS px at 96
// per inch, with its origin at the page's top-left and y down: where a renderer at zoom 1 puts
// the ink. Every shape's outline once, filled or stroked alike, and only where a viewer shows it;
// each subpath one stroke, a closed one ending at its first point; text as the strokes of its
// glyphs in the single-stroke faces. Images, masks, filters and pattern content are left out,
// each kind named in one warning.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/model/Hiding.h"
#include "drawing/model/Limits.h"
#include "drawing/model/ReadOutcome.h"

struct SvgReadOptions {
  // The user's languages for systemLanguage: "en" and the locale's.
  std::vector<std::string> languages{"en"};
  // The elements that references (<use>, markers) may make, all together.
  std::size_t maxInstances = 1'000'000;
  // The characters of all text, those that references make included (more are refused as too
  // many points), and the chords of the paths that text follows (beyond them text paths are
  // skipped).
  std::size_t maxTextCharacters = kMaxPoints;
  std::size_t maxTextPathChords = 4'000'000;
  // What opaque shapes cover is hidden, and the fills hatched when asked for.
  HidingOptions hiding;
};

// With the user's languages taken from the locale.
ReadOutcome ReadSvg(std::string_view bytes);
ReadOutcome ReadSvg(std::string_view bytes, const HidingOptions& hiding);
ReadOutcome ReadSvg(std::string_view bytes, const SvgReadOptions& options);
