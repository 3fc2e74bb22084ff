/*
 * Converts a drawing tree into the flattened areas and visible outlines of an occlusion scene,
 * with a cheaper test for whether anything could be hidden at all. Builder::Run walks the nodes
 * once, keeping stacks for the groups open around the current one, and Path adds a node's items,
 * fill before stroke. Areas stay uncut and name their clip chain, while lines are cut by the clips
 * right away. MayHide looks at paints and widths only and builds no geometry.
 */
#include "drawing/svg/SvgCovers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>

#include "drawing/model/Bezier.h"
#include "drawing/svg/SvgClip.h"
#include "drawing/svg/SvgStyle.h"

namespace {

// Flattens what is drawn into paths; a subpath that is only a moveto draws nothing, a closed one
// ends at its first point.
class FlattenSink final : public SvgPathSink {
public:
  FlattenSink(double tolerance, std::vector<OcclusionPath>& out) : tolerance_(tolerance), out_(out) {}
  void MoveTo(PointF p) override {
    Finish();
    out_.emplace_back().points.push_back(p);
    start_ = current_ = p;
  }
  void LineTo(PointF p) override {
    Open();
    out_.back().points.push_back(p);
    current_ = p;
  }
  void CubicTo(PointF c1, PointF c2, PointF end) override {
    Open();
    const double n = std::min(ChordsWithin(current_, c1, c2, end, tolerance_), 1e5);
    std::vector<PointF>& pts = out_.back().points;
    for (double i = 1; i < n; ++i) pts.push_back(CubicAt(current_, c1, c2, end, i / n));
    pts.push_back(end);
    current_ = end;
  }
  void Close() override {
    if (out_.empty() || out_.back().closed) return;
    if (!(out_.back().points.back() == start_)) out_.back().points.push_back(start_);
    out_.back().closed = true;
    current_ = start_;
  }
  void Finish() {
    // Also removes a lone moveto that was closed, since Close adds no second point to it.
    if (!out_.empty() && out_.back().points.size() < 2) out_.pop_back();
  }

private:
  // A segment after a close starts a new subpath at the close's point.
  void Open() {
    if (out_.empty() || out_.back().closed) {
      out_.emplace_back().points.push_back(current_);
      start_ = current_;
    }
  }

  double tolerance_;
  std::vector<OcclusionPath>& out_;
  PointF start_, current_;
};

std::vector<OcclusionPath> Flattened(const SvgShape& shape, const Affine& m, double tolerance) {
  std::vector<OcclusionPath> out;
  FlattenSink flat(tolerance, out);
  MapSink map(m, flat);
  DrawShape(shape, map);
  // No MoveTo follows the last subpath, so a lone point there has to be dropped here.
  flat.Finish();
  return out;
}

OcclusionClip ClipOf(const SvgClip& clip, double tolerance) {
  OcclusionClip out;
  out.within = clip.within;
  for (const SvgClipShape& s : clip.shapes)
    out.shapes.push_back({Flattened(s.shape, s.transform, tolerance), s.evenOdd, s.clip});
  return out;
}

struct Builder {
  const SvgTree& tree;
  double tolerance;
  OcclusionScene scene;

  void Run() {
    scene.tolerance = tolerance;
    // Converted in the tree's order, one for one, so clip indices taken from the tree hold in the
    // scene too.
    for (const SvgClip& c : tree.clips) scene.clips.push_back(ClipOf(c, tolerance));
    std::vector<std::unique_ptr<SvgClipRegion>> regions;
    std::vector<const SvgClipRegion*> active;
    std::vector<std::uint32_t> ends;
    std::vector<int> chains;
    for (std::uint32_t i = 0; i < tree.nodes.size(); ++i) {
      // The four stacks grow and shrink together. A group whose end is 7 is popped before node 7
      // is handled, and several groups may end at the same node.
      while (!ends.empty() && ends.back() <= i)
        ends.pop_back(), active.pop_back(), regions.pop_back(), chains.pop_back();
      const SvgNode& n = tree.nodes[i];
      if (n.kind == SvgNode::Kind::Group) {
        // Each region is allocated separately, so the pointers in active survive the growth of
        // regions.
        regions.push_back(std::make_unique<SvgClipRegion>(tree, n.clip, tolerance));
        active.push_back(regions.back().get());
        ends.push_back(n.end);
        // Links to the enclosing group's entry, -1 at the top: clip 3 around clip 5 gives {3, -1}
        // and {5, 0}. Entries stay in the scene after their group ends, as items refer to them by
        // index.
        scene.chains.push_back({n.clip, chains.empty() ? -1 : chains.back()});
        chains.push_back(int(scene.chains.size() - 1));
        continue;
      }
      Path(n, active, chains.empty() ? -1 : chains.back());
    }
  }

  void Path(const SvgNode& n, const std::vector<const SvgClipRegion*>& active, int chain) {
    std::vector<OcclusionPath> area = Flattened(n.shape, n.transform, tolerance);
    std::vector<OcclusionPath> lines;
    if (active.empty()) {
      lines = area;
    } else {
      FlattenSink flat(tolerance, lines);
      SvgClipSink clip(active, flat);
      // As the walk draws it: a region cut by the page keeps the page's edge.
      if (n.filled) clip.KeepCutEdges();
      MapSink map(n.transform, clip);
      DrawShape(n.shape, map);
      // May still send the last ring's way along the page's edge to flat, so it has to precede
      // Finish.
      clip.End();
      flat.Finish();
    }
    const SvgNodePaint& p = n.paint;
    if (p.lines) {
      OcclusionItem& t = scene.items.emplace_back();
      t.kind = OcclusionItem::Kind::Lines;
      t.lines = std::move(lines);
      t.rgb = p.strokeRgb;
      return;
    }
    if (p.fill) {
      OcclusionItem& f = scene.items.emplace_back();
      f.kind = OcclusionItem::Kind::Fill;
      // Copied when the stroke below still needs the area, moved otherwise.
      f.area = p.stroke ? area : std::move(area);
      // With a stroke, the outline is the stroke's.
      if (!p.stroke) f.lines = std::move(lines);
      f.rgb = p.fillRgb, f.opaque = p.fillOpaque, f.evenOdd = p.evenOdd, f.clip = chain;
    }
    if (p.stroke) {
      OcclusionItem& s = scene.items.emplace_back();
      s.kind = OcclusionItem::Kind::Stroke;
      s.area = std::move(area);
      s.lines = std::move(lines);
      s.rgb = p.strokeRgb, s.opaque = p.strokeOpaque, s.clip = chain;
      // Scales the width by the square root of the area scale: factors 2 and 8 give 4, so a width
      // of 3 becomes 12.
      s.width = p.width * std::sqrt(std::abs(n.transform.Determinant()));
      s.join = OcclusionJoin(p.join), s.cap = OcclusionCap(p.cap), s.miterLimit = p.miterLimit;
    }
  }
};

}  // namespace

bool MayHide(const SvgTree& tree) {
  // As AnyCover rules on the scene, from the paints alone: any opaque fill may hide; a stroke
  // only a narrower line (a fill's outline, text: none wide) of another colour.
  std::unordered_map<std::uint32_t, std::pair<double, double>> widths;  // colour: widest, narrowest
  auto line = [&](std::uint32_t rgb, double width) {
    // A widest of -1 marks a colour without an opaque stroke, so it hides nothing; the infinite
    // narrowest gives way to the first line.
    auto& w = widths.try_emplace(rgb, -1.0, INFINITY).first->second;
    w.second = std::min(w.second, width);
  };
  for (const SvgNode& n : tree.nodes) {
    if (n.kind != SvgNode::Kind::Path) continue;
    const SvgNodePaint& p = n.paint;
    if (p.lines) {
      line(p.strokeRgb, 0);
      continue;
    }
    if (p.fill && p.fillOpaque) return true;
    if (p.fill && !p.stroke) line(p.fillRgb, 0);
    if (!p.stroke) continue;
    const double width = p.width * std::sqrt(std::abs(n.transform.Determinant()));
    line(p.strokeRgb, width);
    if (p.strokeOpaque && width > 0) {
      auto& w = widths[p.strokeRgb];
      w.first = std::max(w.first, width);
    }
  }
  // The two widest strokes of different colours are enough to compare each colour with the widest
  // of the others. One colour alone with widths 5 and 1 leaves second at -1, so its thin line is
  // not counted as hidden.
  std::uint32_t topColour = 0;
  double top = -1, second = -1;
  for (const auto& [rgb, w] : widths) {
    if (w.first > top) second = top, top = w.first, topColour = rgb;
    else if (w.first > second) second = w.first;
  }
  for (const auto& [rgb, w] : widths)
    if ((rgb == topColour ? second : top) > w.second) return true;
  return false;
}

OcclusionScene CoverScene(const SvgTree& tree, double tolerance) {
  Builder b{tree, tolerance, {}};
  b.Run();
  // A member of a local is not moved implicitly on return; without the move the whole scene would
  // be copied.
  return std::move(b.scene);
}
