/*
 * Cuts parallel fill lines to closed rings with a sweep. The rings are turned so that the lines
 * lie level, and their edges are sorted by lower end, so each line in rising y meets only the
 * edges in an active list. Crossings sorted by x become inside spans under the fill rule; the
 * spans are turned back and handed to the callback.
 */
#include "drawing/model/Hatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// y0 < y1 holds for each edge, whichever way its ring ran; winding keeps the direction, 1 for
// rising y and -1 for falling.
struct Edge {
  double x0, y0, x1, y1;
  int winding;
};

struct Crossing {
  double x;
  int winding;
};

// The polygon's edges in the frame turned by -angle about the anchor, so that the fill lines
// are horizontal there; horizontal edges cross no line and are left out.
std::vector<Edge> TurnedEdges(const PolygonRings& polygon, double c, double s, PointF o, double& ymin, double& ymax) {
  std::vector<Edge> edges;
  ymin = INFINITY;
  ymax = -INFINITY;
  const std::size_t rings = polygon.starts.size();
  for (std::size_t r = 0; r < rings; ++r) {
    const std::size_t from = polygon.starts[r];
    const std::size_t to = r + 1 < rings ? polygon.starts[r + 1] : polygon.points.size();
    if (to - from < 2) continue;
    auto turned = [&](std::size_t i) {
      const PointF p = polygon.points[i];
      const double dx = p.x - o.x, dy = p.y - o.y;
      return PointF{c * dx + s * dy, -s * dx + c * dy};
    };
    for (std::size_t i = from; i < to; ++i) {
      const PointF a = turned(i), b = turned(i + 1 < to ? i + 1 : from);
      // Taken before the horizontal test, so a flat edge still counts towards the extent; a alone
      // is enough, as it visits each point of the ring.
      ymin = std::min(ymin, a.y);
      ymax = std::max(ymax, a.y);
      if (a.y == b.y) continue;
      edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1});
    }
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  return edges;
}

}  // namespace

bool FillPolygon(const PolygonRings& polygon, const FillLinesRule& rule, std::size_t maxLines,
                 const std::function<bool(PointF, PointF)>& line) {
  const double a = rule.angle * std::numbers::pi / 180;
  const double c = std::cos(a), s = std::sin(a);
  const PointF o = rule.anchored ? rule.anchor : PointF{};
  double ymin, ymax;
  const std::vector<Edge> edges = TurnedEdges(polygon, c, s, o, ymin, ymax);
  if (edges.empty() || !(ymax > ymin)) return false;

  // The lines' heights: y = first + i * step for i < count.
  double spacing = std::max(rule.spacing, 1e-9), first, step;
  std::size_t count;
  bool widened = false;
  if (rule.anchored) {
    // Lines sit at whole multiples of the spacing from the anchor, wherever the polygon lies. With
    // ymin -3, ymax 7 and spacing 2, k runs from -1 to 3: five lines, the first at -2.
    double k0 = std::ceil(ymin / spacing), k1 = std::floor(ymax / spacing);
    if (k1 - k0 + 1 > double(maxLines)) {
      spacing = (ymax - ymin) / double(maxLines);
      k0 = std::ceil(ymin / spacing);
      k1 = std::floor(ymax / spacing);
      widened = true;
    }
    count = k1 >= k0 ? std::size_t(k1 - k0 + 1) : 0;
    first = k0 * spacing;
    step = spacing;
  } else {
    double n = std::max(1.0, std::round((ymax - ymin) / spacing));
    if (n > double(maxLines)) n = double(maxLines), widened = true;
    count = std::size_t(n);
    step = (ymax - ymin) / n;
    first = ymin + step / 2;
  }

  auto back = [&](double x, double y) { return PointF{o.x + c * x - s * y, o.y + s * x + c * y}; };
  std::vector<std::size_t> active;
  std::vector<Crossing> crossings;
  std::vector<std::pair<double, double>> spans;
  std::size_t next = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double y = first + double(i) * step;
    while (next < edges.size() && edges[next].y0 <= y) active.push_back(next++);
    // An edge counts for y0 <= y < y1, so a line through a vertex where the ring carries on in y
    // crosses it once, not twice.
    std::erase_if(active, [&](std::size_t e) { return edges[e].y1 <= y; });
    crossings.clear();
    for (std::size_t e : active) {
      const Edge& g = edges[e];
      crossings.push_back({g.x0 + (y - g.y0) * (g.x1 - g.x0) / (g.y1 - g.y0), g.winding});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
    spans.clear();
    int winding = 0;
    for (std::size_t k = 0; k < crossings.size(); ++k) {
      const int before = winding;
      winding += rule.evenOdd ? 1 : crossings[k].winding;
      const bool insideBefore = rule.evenOdd ? before % 2 != 0 : before != 0;
      const bool insideAfter = rule.evenOdd ? winding % 2 != 0 : winding != 0;
      if (!insideBefore && insideAfter) spans.push_back({crossings[k].x, crossings[k].x});
      else if (insideBefore && !insideAfter) spans.back().second = crossings[k].x;
    }
    // Parity goes by line number, lines without spans included. A backward line reverses both the
    // order of its spans and the ends of each, so it runs one way throughout.
    const bool backwards = rule.alternate && i % 2 == 1;
    if (backwards) std::reverse(spans.begin(), spans.end());
    for (const auto& [x0, x1] : spans) {
      if (!(x1 > x0)) continue;
      const bool more = backwards ? line(back(x1, y), back(x0, y)) : line(back(x0, y), back(x1, y));
      if (!more) return widened;
    }
  }
  return widened;
}
