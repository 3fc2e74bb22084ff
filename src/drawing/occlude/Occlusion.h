#pragma once
// Hidden lines: shapes taken in painting order, each opaque one hiding what it covers of those
// before it. Its fill covers its inside by its rule, its stroke the band of its width with its
// joins and caps (sparing strokes of its own colour and lines as wide as it or wider, which a
// plotter's pens cross), both cut by its clip. A stroke's lines are plotted where nothing covers them; a
// fill's outline where nothing covers it and the colours on its two sides differ (the paper is
// white). With hatching, each colour's visible filled region but white's, and each stroke wider
// than the spacing, is filled with parallel lines in that colour, neighbouring lines joined
// where the turn between them stays inside. Geometry is in one plane of any unit, y down; curves
// come flattened. The work is done in integers: the drawing's extent is mapped onto 2^24 units,
// so that no input can reach the polygon library's limits.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "drawing/model/Hiding.h"
#include "drawing/model/Outline.h"

struct OcclusionPath {
  std::vector<PointF> points;
  bool closed = false;  // a closed path ends where it starts
};

enum class OcclusionJoin : std::uint8_t { Miter, Round, Bevel };
enum class OcclusionCap : std::uint8_t { Butt, Round, Square };

struct OcclusionItem {
  enum class Kind : std::uint8_t {
    Fill,    // covers `area` by its rule; `lines` is its outline
    Stroke,  // covers the band along `area`; `lines` are plotted where seen
    Lines,   // covers nothing: text
  };
  Kind kind = Kind::Lines;
  std::vector<OcclusionPath> lines;  // what is plotted, already cut by the clip
  std::vector<OcclusionPath> area;   // what covers, before the clip cuts it
  std::uint32_t rgb = 0;             // 0xRRGGBB
  bool opaque = false;               // covers anything at all
  bool evenOdd = false;              // Fill
  double width = 0;                  // Stroke
  OcclusionJoin join = OcclusionJoin::Miter;
  OcclusionCap cap = OcclusionCap::Butt;
  double miterLimit = 4;
  int clip = -1;  // the chain of clips that cuts what it covers; -1 none
};

// A clip: the union of its shapes (each by its rule, each cut by its own clip), cut by `within`.
struct OcclusionClipShape {
  std::vector<OcclusionPath> rings;
  bool evenOdd = false;
  int clip = -1;
};
struct OcclusionClip {
  std::vector<OcclusionClipShape> shapes;
  int within = -1;
};
// The clips of the groups around an item: `clip` cut by the chain `outer`.
struct OcclusionChain {
  int clip = -1;
  int outer = -1;
};

struct OcclusionScene {
  std::vector<OcclusionItem> items;  // in painting order
  std::vector<OcclusionClip> clips;
  std::vector<OcclusionChain> chains;
  double tolerance = 0;  // how far flattened curves stray; stroke bands' round parts are made within it
};

struct OccludedLine {
  std::vector<PointF> points;
  std::uint32_t rgb = 0;
};

struct OcclusionResult {
  std::vector<OccludedLine> lines;             // outlines and strokes first, then the hatching
  double plottedLength = 0, hiddenLength = 0;  // of the lines given, in their units (see Occlude)
  std::size_t hatchLines = 0;                  // lines of hatching, zig-zags counted as one
};

// Whether hiding can change anything: some item covers something.
bool AnyCover(const OcclusionScene& scene);
OcclusionResult Occlude(const OcclusionScene& scene, const HidingOptions& options);
