#include "drawing/occlude/Covers.h"

#include <algorithm>
#include <cmath>

using namespace ClipperLib;

namespace {

// Clip chains nest no deeper than the document's elements do; beyond this a clip cuts nothing
// more (a bound for hostile input, never met by a drawing).
constexpr int kMaxClipDepth = 64;
constexpr double kMaxMiter = 16;

Paths Execute(ClipType type, const Paths& subject, const Paths& clip, PolyFillType rule = pftNonZero) {
  Paths out;
  if (subject.empty()) return out;
  Clipper c;
  c.AddPaths(subject, ptSubject, true);
  c.AddPaths(clip, ptClip, true);
  c.Execute(type, out, rule, pftNonZero);
  return out;
}

// Clipper 6.4 drops an open path that is all horizontal when it lies above every clip edge; with
// a kink of one unit (a 2^-24th of the drawing) in its first segment it is cut as any other.
bool Horizontal(const Path& p) {
  return p.size() >= 2 && std::all_of(p.begin(), p.end(), [&](const IntPoint& q) { return q.Y == p.front().Y; });
}

Paths ExecuteOpen(ClipType type, const Paths& lines, const Paths& region) {
  Paths out;
  if (lines.empty()) return out;
  Clipper c;
  for (const Path& l : lines) {
    if (!Horizontal(l)) {
      c.AddPath(l, ptSubject, false);
      continue;
    }
    Path kinked = l;
    kinked.insert(kinked.begin() + 1, IntPoint{l[0].X + (l[1].X - l[0].X) / 2, l[0].Y + 1});
    c.AddPath(kinked, ptSubject, false);
  }
  c.AddPaths(region, ptClip, true);
  PolyTree tree;
  c.Execute(type, tree, pftNonZero, pftNonZero);
  OpenPathsFromPolyTree(tree, out);
  return out;
}

}  // namespace

Paths FillArea(const std::vector<OcclusionPath>& rings, bool evenOdd, const IntPlane& plane) {
  Paths in;
  for (const OcclusionPath& r : rings) {
    Path p = plane.ToInt(r.points);
    if (p.size() >= 3) in.push_back(std::move(p));
  }
  return Execute(ctUnion, in, {}, evenOdd ? pftEvenOdd : pftNonZero);
}

Paths StrokeBand(const OcclusionItem& item, const IntPlane& plane, double arcTolerance) {
  // Half a width beyond the drawing's extent covers all of it.
  const double delta = std::min(item.width / 2 * plane.scale, kPlaneUnits);
  if (!(delta > 0)) return {};
  const JoinType join = item.join == OcclusionJoin::Round   ? jtRound
                        : item.join == OcclusionJoin::Bevel ? jtSquare
                                                            : jtMiter;
  const EndType open = item.cap == OcclusionCap::Round    ? etOpenRound
                       : item.cap == OcclusionCap::Square ? etOpenSquare
                                                          : etOpenButt;
  ClipperOffset offset(std::clamp(item.miterLimit, 1.0, kMaxMiter), std::max(arcTolerance, 0.25));
  for (const OcclusionPath& l : item.area) {
    Path p = plane.ToInt(l.points);
    if (p.empty()) continue;
    const bool closed = l.closed && p.size() >= 3;
    if (closed && p.front() == p.back()) p.pop_back();
    // A butt cap on a path of no length paints nothing.
    if (p.size() == 1 && open == etOpenButt) continue;
    offset.AddPath(p, join, closed ? etClosedLine : open);
  }
  Paths out;
  offset.Execute(out, delta);
  return out;
}

Paths Intersection(const Paths& a, const Paths& b) { return Execute(ctIntersection, a, b); }
Paths Difference(const Paths& a, const Paths& b) { return Execute(ctDifference, a, b); }
Paths UnionOf(const Paths& regions) { return Execute(ctUnion, regions, {}); }

// The plane spans 2^28 units at most: growing by more than that, or shrinking, changes nothing
// more, and keeps the coordinates in the library's range.
Paths Grown(const Paths& region, double delta) {
  const double most = double(kPlaneClamp);
  delta = std::isnan(delta) ? 0 : std::clamp(delta, -most, most);
  ClipperOffset offset;
  offset.AddPaths(region, jtSquare, etClosedPolygon);
  Paths out;
  offset.Execute(out, delta);
  return out;
}

Paths LinesOutside(const Paths& lines, const Paths& region) { return ExecuteOpen(ctDifference, lines, region); }
Paths LinesInside(const Paths& lines, const Paths& region) { return ExecuteOpen(ctIntersection, lines, region); }

double AreaOf(const Paths& region) {
  double total = 0;
  for (const Path& p : region) total += Area(p);
  return total;
}

const Paths* ClipRegions::Chain(int chain) {
  if (chain < 0 || std::size_t(chain) >= scene_.chains.size()) return nullptr;
  if (chains_.empty()) chains_.resize(scene_.chains.size()), chainMade_.resize(scene_.chains.size());
  // Chains refer only outward, to chains made before them; made from the outside in.
  std::vector<int> todo;
  for (int c = chain; c >= 0 && std::size_t(c) < scene_.chains.size() && !chainMade_[std::size_t(c)] &&
                      int(todo.size()) < kMaxClipDepth;
       c = scene_.chains[std::size_t(c)].outer)
    todo.push_back(c);
  for (std::size_t i = todo.size(); i-- > 0;) {
    const std::size_t c = std::size_t(todo[i]);
    const OcclusionChain& link = scene_.chains[c];
    const Paths& own = Clip(link.clip, 0);
    const bool hasOuter = link.outer >= 0 && std::size_t(link.outer) < scene_.chains.size() &&
                          chainMade_[std::size_t(link.outer)];
    chains_[c] = hasOuter ? Intersection(own, chains_[std::size_t(link.outer)]) : own;
    chainMade_[c] = 1;
  }
  return &chains_[std::size_t(chain)];
}

const Paths& ClipRegions::Clip(int clip, int depth) {
  static const Paths none;
  if (clip < 0 || std::size_t(clip) >= scene_.clips.size()) return none;
  if (clips_.empty()) clips_.resize(scene_.clips.size()), clipMade_.resize(scene_.clips.size());
  const std::size_t c = std::size_t(clip);
  if (clipMade_[c] || depth > kMaxClipDepth) return clips_[c];
  const OcclusionClip& def = scene_.clips[c];
  Paths all;
  for (const OcclusionClipShape& s : def.shapes) {
    Paths area = FillArea(s.rings, s.evenOdd, plane_);
    if (s.clip >= 0) area = Intersection(area, Clip(s.clip, depth + 1));
    all.insert(all.end(), area.begin(), area.end());
  }
  Paths region = UnionOf(all);
  if (def.within >= 0) region = Intersection(region, Clip(def.within, depth + 1));
  clips_[c] = std::move(region);
  clipMade_[c] = 1;
  return clips_[c];
}
