/*
 * Replays a shape into a sink that records where each segment ends and its directions at both
 * ends, subpath by subpath. MarkerVertices then pairs the direction into a vertex with the one out
 * of it and lets AngleOf turn the pair into an angle.
 */
#include "drawing/svg/SvgMarkers.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

using Direction = std::optional<PointF>;

// Points that coincide have no direction; an angle of 0 would pass for a real one.
Direction DirectionOf(PointF from, PointF to) {
  if (from == to) return std::nullopt;
  return PointF{to.x - from.x, to.y - from.y};
}

double Degrees(PointF d) { return std::atan2(d.y, d.x) * (180 / std::numbers::pi); }

struct Segment {
  PointF end;
  Direction in, out;  // at its start and at its end
};

struct Subpath {
  PointF start;
  std::vector<Segment> segments;
  bool closed = false;
};

class VertexSink final : public SvgPathSink {
public:
  std::vector<Subpath> subpaths;

  void MoveTo(PointF p) override {
    subpaths.push_back({p, {}, false});
    current_ = p;
  }
  void LineTo(PointF p) override {
    const Direction d = DirectionOf(current_, p);
    Add({p, d, d});
  }
  void CubicTo(PointF c1, PointF c2, PointF end) override {
    Add({end, StartOf(current_, c1, c2, end), EndOf(current_, c1, c2, end)});
  }
  // The points come in threes (two controls, an end), at least one three. The last cubic starts
  // where the one before it ended, p[n - 4], or at the arc's start when there is just one.
  void ArcCubics(std::span<const PointF> p) override {
    const PointF from = current_;
    const std::size_t n = p.size();
    Add({p[n - 1], StartOf(from, p[0], p[1], p[2]), EndOf(n > 3 ? p[n - 4] : from, p[n - 3], p[n - 2], p[n - 1])});
  }
  // The closing line is added even when it has no length, so a closepath has its own vertex.
  void Close() override {
    if (subpaths.empty()) return;
    LineTo(subpaths.back().start);
    subpaths.back().closed = true;
  }

private:
  // A control point lying on the end gives no direction, so the next one along is tried.
  static Direction StartOf(PointF p0, PointF p1, PointF p2, PointF p3) {
    if (Direction d = DirectionOf(p0, p1)) return d;
    if (Direction d = DirectionOf(p0, p2)) return d;
    return DirectionOf(p0, p3);
  }
  static Direction EndOf(PointF p0, PointF p1, PointF p2, PointF p3) {
    if (Direction d = DirectionOf(p2, p3)) return d;
    if (Direction d = DirectionOf(p1, p3)) return d;
    return DirectionOf(p0, p3);
  }
  void Add(Segment s) {
    if (subpaths.empty()) subpaths.push_back({current_, {}, false});
    subpaths.back().segments.push_back(s);
    current_ = s.end;
  }
  PointF current_;
};

// Halves the shorter turn: from 170 to -170 degrees d is -340, made 20, which gives 180 and not 0.
double AngleOf(Direction in, Direction out) {
  if (!in && !out) return 0;
  if (!in) return Degrees(*out);
  if (!out) return Degrees(*in);
  const double a = Degrees(*in), b = Degrees(*out);
  double d = b - a;
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return a + d / 2;
}

}  // namespace

std::vector<SvgMarkerVertex> MarkerVertices(const SvgShape& shape) {
  VertexSink sink;
  DrawShape(shape, sink);
  std::vector<SvgMarkerVertex> out;
  for (const Subpath& s : sink.subpaths) {
    const std::vector<Segment>& g = s.segments;
    const Direction firstOut = g.empty() ? std::nullopt : g.front().in;
    const Direction closingIn = s.closed && !g.empty() ? g.back().out : std::nullopt;
    out.push_back({s.start, AngleOf(closingIn, firstOut)});
    for (std::size_t j = 0; j < g.size(); ++j) {
      // The last segment of a closed subpath turns into the first one, which gives its end the
      // same angle as the start.
      const Direction next = j + 1 < g.size() ? g[j + 1].in : s.closed ? firstOut : std::nullopt;
      out.push_back({g[j].end, AngleOf(g[j].out, next)});
    }
  }
  if (!out.empty()) {
    out.front().first = true;
    out.back().last = true;
  }
  return out;
}
