#include "drawing/occlude/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "drawing/model/Limits.h"
#include "drawing/occlude/CoverGrid.h"
#include "drawing/occlude/Covers.h"
#include "drawing/occlude/IntPlane.h"
#include "drawing/occlude/ZigZag.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

bool Covers(const OcclusionItem& item) {
  if (!item.opaque) return false;
  if (item.kind == OcclusionItem::Kind::Fill) return !item.area.empty();
  return item.kind == OcclusionItem::Kind::Stroke && item.width > 0 && !item.area.empty();
}

IntPlane PlaneOf(const OcclusionScene& scene) {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  auto add = [&](const std::vector<OcclusionPath>& paths) {
    for (const OcclusionPath& p : paths)
      for (const PointF& q : p.points)
        if (std::isfinite(q.x) && std::isfinite(q.y))
          x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  };
  for (const OcclusionItem& item : scene.items) add(item.lines), add(item.area);
  if (!(x1 >= x0)) return {};
  return IntPlane::For(x0, y0, x1, y1);
}

Paths OpenLines(const std::vector<OcclusionPath>& lines, const IntPlane& plane) {
  Paths out;
  for (const OcclusionPath& l : lines) {
    Path p = plane.ToInt(l.points);
    if (!p.empty()) out.push_back(std::move(p));
  }
  return out;
}

// Lines of a single point are dots: the library cuts none of them, so they are kept as they are.
Paths Cut(const Paths& lines, const Paths& under) {
  if (under.empty()) return lines;
  Paths out = LinesOutside(lines, under);
  for (const Path& p : lines)
    if (p.size() == 1) out.push_back(p);
  return out;
}

// What every item shows once those painted after it have covered their part.
struct Seen {
  std::vector<Paths> lines;              // per item: its lines where nothing covers them
  std::vector<Paths> shown;              // per covering item: what of its cover shows
  std::map<std::uint32_t, Paths> edges;  // by colour: the opaque fills' outlines that are seen
  double total = 0;                      // the length of all lines, in plane units
};

// The covers so far: fills' apart from strokes' bands, these by colour and width. A stroke does
// not hide the strokes of its own colour beneath it (their ink would be one line either way, and
// the pen would lift at every crossing), nor those as wide as it or wider: lines of the same pen
// width crossing are both plotted, as a plotter's pens cross, where a wide band still hides a
// thin line.
class Covered {
public:
  Covered(const IntBox& box, std::size_t shapes) : box_(box), shapes_(shapes), fills_(box, shapes) {}

  // What covers a stroke's line of colour `rgb` and `width` or, with `all`, anything; false when
  // it is covered whole.
  bool Gather(const IntBox& box, std::uint32_t rgb, double width, bool all, Paths& out) {
    out.clear();
    if (!fills_.Gather(box, part_)) return false;
    out.insert(out.end(), part_.begin(), part_.end());
    for (auto& [key, grid] : strokes_) {
      if (!all && Spares(key, rgb, width)) continue;
      if (!grid.Gather(box, part_)) return false;
      out.insert(out.end(), part_.begin(), part_.end());
    }
    return true;
  }
  // What of the strokes that spare a stroke of colour `rgb` and `width` covers the box, added
  // to out.
  void GatherSpared(const IntBox& box, std::uint32_t rgb, double width, Paths& out) {
    for (auto& [key, grid] : strokes_) {
      if (!Spares(key, rgb, width)) continue;
      if (!grid.Gather(box, part_)) part_ = {{{box.x0, box.y0}, {box.x1, box.y0}, {box.x1, box.y1}, {box.x0, box.y1}}};
      out.insert(out.end(), part_.begin(), part_.end());
    }
  }
  void Add(const OcclusionItem& item, const IntBox& box, Paths cover) {
    if (item.kind == OcclusionItem::Kind::Fill) return fills_.Add(box, std::move(cover));
    strokes_.try_emplace({item.rgb, item.width}, box_, shapes_).first->second.Add(box, std::move(cover));
  }

private:
  using Key = std::pair<std::uint32_t, double>;  // a stroke band's colour and width
  static bool Spares(const Key& band, std::uint32_t rgb, double width) {
    return band.first == rgb || band.second <= width;
  }

  IntBox box_;
  std::size_t shapes_;
  CoverGrid fills_;
  std::map<Key, CoverGrid> strokes_;
  Paths part_;
};

Seen Backward(const OcclusionScene& scene, const IntPlane& plane, ClipRegions& clips) {
  const std::size_t n = scene.items.size();
  Seen seen;
  seen.lines.resize(n);
  seen.shown.resize(n);
  std::size_t covering = 0;
  IntBox all;
  std::vector<Paths> lines(n);
  for (std::size_t i = 0; i < n; ++i) {
    lines[i] = OpenLines(scene.items[i].lines, plane);
    seen.total += LengthOf(lines[i]);
    all.Add(BoxOf(lines[i]));
    if (Covers(scene.items[i])) ++covering;
  }
  Covered covered(all, covering);
  const double arcTolerance = scene.tolerance * plane.scale;
  Paths under;
  for (std::size_t i = n; i-- > 0;) {
    const OcclusionItem& item = scene.items[i];
    Paths cover;
    if (Covers(item)) {
      cover = item.kind == OcclusionItem::Kind::Fill ? FillArea(item.area, item.evenOdd, plane)
                                                     : StrokeBand(item, plane, arcTolerance);
      if (const Paths* clip = clips.Chain(item.clip)) cover = Intersection(cover, *clip);
    }
    IntBox box = BoxOf(lines[i]);
    const IntBox coverBox = BoxOf(cover);
    box.Add(coverBox);
    const bool fill = item.kind == OcclusionItem::Kind::Fill;
    if (!covered.Gather(box, item.rgb, item.width, fill, under)) continue;  // covered whole
    seen.lines[i] = Cut(lines[i], under);
    if (cover.empty()) continue;
    if (!fill) covered.GatherSpared(box, item.rgb, item.width, under);
    seen.shown[i] = under.empty() ? cover : Difference(cover, under);
    covered.Add(item, coverBox, std::move(cover));
  }
  return seen;
}

// The outlines of opaque fills kept only where the colours on their two sides differ: where a
// fill's colour lies on both sides (well inside the region of its colour), or where white lies
// on white or the paper, there is no edge to see.
void KeepSeenEdges(const OcclusionScene& scene, const IntPlane& plane, Seen& seen) {
  std::map<std::uint32_t, Paths> colours;
  for (std::size_t i = 0; i < scene.items.size(); ++i)
    if (!seen.shown[i].empty()) {
      Paths& c = colours[scene.items[i].rgb];
      c.insert(c.end(), seen.shown[i].begin(), seen.shown[i].end());
    }
  for (std::size_t i = 0; i < scene.items.size(); ++i) {
    const OcclusionItem& item = scene.items[i];
    if (item.kind != OcclusionItem::Kind::Fill || !item.opaque || seen.lines[i].empty()) continue;
    Paths& e = seen.edges[item.rgb];
    e.insert(e.end(), seen.lines[i].begin(), seen.lines[i].end());
    seen.lines[i].clear();
  }
  // Two flattening tolerances: the outline and the area it bounds are flattened apart.
  const double epsilon = std::max(2.0, 2 * scene.tolerance * plane.scale);
  for (auto& [rgb, lines] : seen.edges) {
    if (rgb == kWhite) {
      Paths other;
      for (const auto& [c, r] : colours)
        if (c != kWhite) other.insert(other.end(), r.begin(), r.end());
      lines = LinesInside(lines, Grown(UnionOf(other), epsilon));
    } else {
      lines = Cut(lines, Grown(UnionOf(colours[rgb]), -epsilon));
    }
  }
}

// In the plane's own units, whose range keeps the hatching's arithmetic finite.
PolygonRings RingsOf(const Paths& region) {
  PolygonRings rings;
  for (const Path& p : region) {
    if (p.size() < 3) continue;
    rings.starts.push_back(std::uint32_t(rings.points.size()));
    for (const ClipperLib::IntPoint& q : p) rings.points.push_back({double(q.X), double(q.Y)});
  }
  return rings;
}

void Append(std::vector<OccludedLine>& out, const Paths& lines, std::uint32_t rgb, const IntPlane& plane) {
  for (const Path& p : lines) {
    OccludedLine l;
    l.rgb = rgb;
    l.points.reserve(p.size());
    for (const ClipperLib::IntPoint& q : p) l.points.push_back(plane.FromInt(q));
    out.push_back(std::move(l));
  }
}

// The spacing in the plane's units: steps on the sheet, as the fitting will scale what is seen.
double SpacingOf(const OcclusionScene& scene, const Seen& seen, double steps) {
  IntBox box;
  for (const auto& [rgb, lines] : seen.edges) box.Add(BoxOf(lines));
  for (std::size_t i = 0; i < scene.items.size(); ++i) {
    box.Add(BoxOf(seen.lines[i]));
    if (scene.items[i].rgb != kWhite) box.Add(BoxOf(seen.shown[i]));
  }
  if (box.Empty()) return 0;
  const double size = double(std::max(box.x1 - box.x0, box.y1 - box.y0));
  return steps * size / kFitSize;
}

}  // namespace

bool AnyCover(const OcclusionScene& scene) {
  // A stroke hides nothing of strokes and text of its own colour, nor of strokes as wide as it or
  // wider (Covered): only a fill, or a stroke over a narrower line of another colour, can hide
  // anything. Per colour, the widest covering stroke and the narrowest line.
  std::unordered_map<std::uint32_t, std::pair<double, double>> widths;  // colour: widest, narrowest
  for (const OcclusionItem& item : scene.items) {
    if (Covers(item) && item.kind == OcclusionItem::Kind::Fill) return true;
    auto [it, added] = widths.try_emplace(item.rgb, -1.0, INFINITY);
    if (Covers(item)) it->second.first = std::max(it->second.first, item.width);
    if (!item.lines.empty()) it->second.second = std::min(it->second.second, item.width);
  }
  // The two widest strokes of different colours: each colour is covered by the widest of another.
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

OcclusionResult Occlude(const OcclusionScene& scene, const HidingOptions& options) {
  const IntPlane plane = PlaneOf(scene);
  ClipRegions clips(scene, plane);
  Seen seen = Backward(scene, plane, clips);
  KeepSeenEdges(scene, plane, seen);

  const double spacing = options.hatch ? SpacingOf(scene, seen, options.hatchSpacing) : 0;
  auto hatched = [&](const OcclusionItem& item) {
    if (!(spacing > 0) || !item.opaque || item.rgb == kWhite) return false;
    return item.kind == OcclusionItem::Kind::Fill ||
           (item.kind == OcclusionItem::Kind::Stroke && item.width * plane.scale > spacing);
  };
  OcclusionResult result;
  double plotted = 0;
  for (std::size_t i = 0; i < scene.items.size(); ++i) {
    const OcclusionItem& item = scene.items[i];
    plotted += LengthOf(seen.lines[i]);
    // A wide stroke that is hatched is its band.
    if (hatched(item) && item.kind == OcclusionItem::Kind::Stroke) continue;
    Append(result.lines, seen.lines[i], item.rgb, plane);
  }
  for (const auto& [rgb, lines] : seen.edges) {
    plotted += LengthOf(lines);
    Append(result.lines, lines, rgb, plane);
  }
  // In the scene's units; a scene so large that its lengths overflow there (which fitting then
  // refuses) keeps them in the plane's, so that their share stays right.
  const double hidden = std::max(0.0, seen.total - plotted);
  const bool overflow = !std::isfinite(seen.total / plane.scale);
  result.plottedLength = overflow ? plotted : plotted / plane.scale;
  result.hiddenLength = overflow ? hidden : hidden / plane.scale;
  if (!(spacing > 0)) return result;

  std::map<std::uint32_t, Paths> regions;
  for (std::size_t i = 0; i < scene.items.size(); ++i)
    if (hatched(scene.items[i]) && !seen.shown[i].empty()) {
      Paths& r = regions[scene.items[i].rgb];
      r.insert(r.end(), seen.shown[i].begin(), seen.shown[i].end());
    }
  for (const auto& [rgb, parts] : regions) {
    for (std::vector<PointF>& line : ZigZagFill(RingsOf(UnionOf(parts)), spacing, options.hatchAngle)) {
      for (PointF& q : line) q = plane.FromPlane(q);
      result.lines.push_back({std::move(line), rgb});
      ++result.hatchLines;
    }
  }
  return result;
}
