#include "drawing/svg/SvgWalk.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "drawing/model/Bounds.h"
#include "drawing/model/Limits.h"
#include "drawing/svg/SvgClip.h"
#include "drawing/svg/SvgCovers.h"

namespace {

struct Walk {
  const SvgTree& tree;
  double tolerance;  // for curved clips; 0: each region's own first choice
  Outline& out;
  SvgPens* pens;
  bool bad = false;
  bool dataError = false;
  bool curved = false;
  double coarsest = 0;  // the largest tolerance a curved clip was flattened with

  void Run() {
    // The groups around the current node, innermost last.
    std::vector<std::unique_ptr<SvgClipRegion>> regions;
    std::vector<const SvgClipRegion*> active;
    std::vector<std::uint32_t> ends;
    for (std::uint32_t i = 0; i < tree.nodes.size() && !out.Full() && !bad; ++i) {
      while (!ends.empty() && ends.back() <= i) {
        ends.pop_back();
        active.pop_back();
        regions.pop_back();
      }
      const SvgNode& n = tree.nodes[i];
      if (n.kind == SvgNode::Kind::Group) {
        regions.push_back(std::make_unique<SvgClipRegion>(tree, n.clip, ToleranceFor(n.clip)));
        const SvgClipRegion& r = *regions.back();
        if (r.Curved()) curved = true, coarsest = std::max(coarsest, r.Tolerance());
        active.push_back(&r);
        ends.push_back(n.end);
        continue;
      }
      if (pens) out.SetPen(pens->For(n.paint.PenRgb()));
      OutlineSink sink(out);
      SvgClipSink clip(active, sink);
      if (n.filled) clip.KeepCutEdges();
      SvgPathSink& inner = active.empty() ? static_cast<SvgPathSink&>(sink) : clip;
      MapSink map(n.transform, inner);
      if (!DrawShape(n.shape, map)) dataError = true;
      if (!active.empty()) clip.End();
      bad = map.BeyondLimit();
    }
  }

  // A hundred-thousandth of the region's size, unless a finer one is asked for.
  double ToleranceFor(int clip) const {
    if (tolerance > 0) return tolerance;
    double size = 0;
    for (const SvgClipShape& s : tree.clips[std::size_t(clip)].shapes) {
      Outline o;
      OutlineSink sink(o);
      DrawShape(s.shape, sink);
      if (o.Empty()) continue;
      const BoundingBox b = OutlineBounds(o);
      // The box's size in root units, through the shape's transform.
      const PointF w = s.transform.MapVector({b.x1 - b.x0, 0}), h = s.transform.MapVector({0, b.y1 - b.y0});
      size = std::max({size, std::hypot(w.x, w.y), std::hypot(h.x, h.y)});
    }
    return std::max(size * 1e-5, 1e-12);
  }
};

// The outline drawn again with what opaque shapes cover taken away, its curves flattened within a
// twentieth of a step of the drawing as it stands (a fiftieth costs a fifth more time on the
// hiding benchmark, for nothing the steps show).
void Hide(const SvgTree& tree, const HidingOptions& options, Outline& out, HidingFigures& figures, SvgPens* pens) {
  const BoundingBox b = OutlineBounds(out);
  const double tolerance = 0.05 * std::max(b.x1 - b.x0, b.y1 - b.y0) / kFitSize;
  if (!(tolerance > 0)) return;
  const OcclusionScene scene = CoverScene(tree, tolerance);
  if (!AnyCover(scene) && !options.hatch) return;
  const OcclusionResult result = Occlude(scene, options);
  out = Outline{};
  for (const OccludedLine& l : result.lines) {
    if (l.points.empty()) continue;
    if (pens) out.SetPen(pens->For(l.rgb));
    out.MoveTo(l.points.front());
    if (l.points.size() == 1) out.LineTo(l.points.front());
    for (std::size_t i = 1; i < l.points.size(); ++i) out.LineTo(l.points[i]);
    if (out.Full()) break;
  }
  figures = {true, result.plottedLength, result.hiddenLength, result.hatchLines};
}

SvgDrawn Drawn(const SvgTree& tree, Outline& out, SvgPens* pens) {
  double tolerance = 0;
  for (int pass = 0;; ++pass) {
    out = Outline{};
    Walk walk{tree, tolerance, out, pens};
    walk.Run();
    if (walk.bad) return {kBadCoordinate, false, {}};
    const SvgDrawn drawn{{}, walk.dataError, {}};
    if (!walk.curved || out.Empty() || out.Full() || pass == 2) return drawn;
    const BoundingBox b = OutlineBounds(out);
    const double wanted = 0.02 * std::max(b.x1 - b.x0, b.y1 - b.y0) / kFitSize;
    if (walk.coarsest <= wanted || !(wanted > 0)) return drawn;
    tolerance = wanted / 2;
  }
}

}  // namespace

SvgDrawn DrawTree(const SvgTree& tree, Outline& out, const HidingOptions& hiding, SvgPens* pens) {
  SvgDrawn drawn = Drawn(tree, out, pens);
  if (!drawn.refusal.empty() || out.Empty() || out.Full() || !hiding.hide) return drawn;
  if (!hiding.hatch && !MayHide(tree)) return drawn;
  Hide(tree, hiding, out, drawn.hiding, pens);
  return drawn;
}
