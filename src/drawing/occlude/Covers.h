#pragma once
// What a shape covers, in the plane's integers: a fill's area by its rule, a stroke's band, the
// regions of clips; and the few operations on regions and lines the hiding needs. Regions come
// out oriented as the library leaves a union (outer rings one way, holes the other), so that any
// set of them together is read by the non-zero rule.
#include <polyclipping/clipper.hpp>

#include <vector>

#include "drawing/occlude/IntPlane.h"
#include "drawing/occlude/Occlusion.h"

using ClipperLib::Path;
using ClipperLib::Paths;

Paths FillArea(const std::vector<OcclusionPath>& rings, bool evenOdd, const IntPlane& plane);
// The band a stroke of the item's width paints along its area's paths, round parts within
// `arcTolerance` units.
Paths StrokeBand(const OcclusionItem& item, const IntPlane& plane, double arcTolerance);

Paths Intersection(const Paths& a, const Paths& b);
Paths Difference(const Paths& a, const Paths& b);
// Every region of the list together.
Paths UnionOf(const Paths& regions);
// Regions grown (negative: shrunk) by `delta` units.
Paths Grown(const Paths& region, double delta);
// Open lines: the parts outside `region` (Outside) or inside it.
Paths LinesOutside(const Paths& lines, const Paths& region);
Paths LinesInside(const Paths& lines, const Paths& region);
double AreaOf(const Paths& region);

// The regions the scene's clips and chains make, each made once when first asked for.
class ClipRegions {
public:
  ClipRegions(const OcclusionScene& scene, const IntPlane& plane) : scene_(scene), plane_(plane) {}
  // The region of chain `chain`, nullptr for -1 (nothing cut).
  const Paths* Chain(int chain);

private:
  const Paths& Clip(int clip, int depth);

  const OcclusionScene& scene_;
  const IntPlane& plane_;
  std::vector<Paths> clips_, chains_;
  std::vector<char> clipMade_, chainMade_;
};
