#include "drawing/occlude/ZigZag.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace {

struct Turned {
  double c, s;
  PointF operator()(PointF p) const { return {c * p.x + s * p.y, -s * p.x + c * p.y}; }
};

struct Edge {
  PointF a, b;  // turned
};

double Cross(PointF o, PointF a, PointF b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The region's edges by the band between two neighbouring lines that they reach into.
class Bands {
public:
  Bands(const PolygonRings& region, const Turned& turn, double spacing) : spacing_(spacing) {
    const std::size_t rings = region.starts.size();
    for (std::size_t r = 0; r < rings; ++r) {
      const std::size_t from = region.starts[r];
      const std::size_t to = r + 1 < rings ? region.starts[r + 1] : region.points.size();
      for (std::size_t i = from; i < to; ++i) {
        const Edge e{turn(region.points[i]), turn(region.points[i + 1 < to ? i + 1 : from])};
        const long b0 = Band(std::min(e.a.y, e.b.y)), b1 = Band(std::max(e.a.y, e.b.y));
        for (long b = b0; b <= b1; ++b) bands_[b].push_back(edges_.size());
        edges_.push_back(e);
      }
    }
  }

  // Whether the segment from a to b (turned, both on the region's edge, between two
  // neighbouring lines) stays inside: it crosses no edge and its middle is inside.
  bool Inside(PointF a, PointF b) const {
    const auto it = bands_.find(Band((a.y + b.y) / 2));
    if (it == bands_.end()) return false;
    const double eps = 1e-9 * spacing_;
    for (std::size_t k : it->second) {
      const Edge& e = edges_[k];
      const double d1 = Cross(a, b, e.a), d2 = Cross(a, b, e.b);
      const double d3 = Cross(e.a, e.b, a), d4 = Cross(e.a, e.b, b);
      const double t = eps * std::hypot(b.x - a.x, b.y - a.y) * std::hypot(e.b.x - e.a.x, e.b.y - e.a.y) / spacing_;
      if (((d1 > t && d2 < -t) || (d1 < -t && d2 > t)) && ((d3 > t && d4 < -t) || (d3 < -t && d4 > t))) return false;
    }
    // A turn along the edge is inside too: its middle, a hair to either side.
    const PointF m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const double len = std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-300), h = 1e-6 * spacing_;
    const PointF n{-(b.y - a.y) / len * h, (b.x - a.x) / len * h};
    return Winding(it->second, {m.x + n.x, m.y + n.y}) != 0 || Winding(it->second, {m.x - n.x, m.y - n.y}) != 0;
  }

  // The winding number of p, by a ray towards +x over the band's edges.
  int Winding(const std::vector<std::size_t>& band, PointF p) const {
    int winding = 0;
    for (std::size_t k : band) {
      const Edge& e = edges_[k];
      if ((e.a.y <= p.y) == (e.b.y <= p.y)) continue;
      const double x = e.a.x + (p.y - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y);
      if (x > p.x) winding += e.b.y > e.a.y ? 1 : -1;
    }
    return winding;
  }

private:
  long Band(double y) const { return long(std::floor(y / spacing_)); }

  double spacing_;
  std::vector<Edge> edges_;
  std::unordered_map<long, std::vector<std::size_t>> bands_;
};

}  // namespace

std::vector<std::vector<PointF>> ZigZagFill(const PolygonRings& region, double spacing, double angle) {
  std::vector<std::vector<PointF>> out;
  if (!(spacing > 0) || region.points.empty()) return out;
  FillLinesRule rule;
  rule.spacing = spacing;
  rule.angle = angle;
  rule.anchored = true;
  rule.evenOdd = false;
  const double a = angle * std::numbers::pi / 180;
  const Turned turn{std::cos(a), std::sin(a)};
  const Bands bands(region, turn, spacing);
  // The chains whose last piece lies on the line before (`previous`) and on this one.
  long row = 0;
  bool any = false;
  std::vector<std::size_t> previous, current;
  FillPolygon(region, rule, kMaxFillLines, [&](PointF p, PointF q) {
    const long r = std::lround(turn(p).y / spacing);
    if (!any || r != row) {
      previous = r == row + 1 && any ? current : std::vector<std::size_t>{};
      current.clear();
      row = r;
      any = true;
    }
    const PointF tp = turn(p);
    std::size_t best = previous.size();
    double bestDistance = 3 * spacing;
    for (std::size_t k = 0; k < previous.size(); ++k) {
      const PointF end = turn(out[previous[k]].back());
      const double d = std::hypot(end.x - tp.x, end.y - tp.y);
      if (d <= bestDistance && bands.Inside(end, tp)) best = k, bestDistance = d;
    }
    if (best < previous.size()) {
      out[previous[best]].push_back(p);
      out[previous[best]].push_back(q);
      current.push_back(previous[best]);
      previous.erase(previous.begin() + std::ptrdiff_t(best));
    } else {
      out.push_back({p, q});
      current.push_back(out.size() - 1);
    }
    return true;
  });
  return out;
}
