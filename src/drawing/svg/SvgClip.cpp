/*
 * Flattens clip shapes into polygon edges sorted into horizontal rows, then uses them to cut drawn
 * lines and cubics down to the parts inside every clip. AddShape collects the edges of each part,
 * and Index then sets up the bounds, rows and scratch arrays that Contains and Crossings need;
 * both also ask the nested clips. The sink's Piece tries cheap box tests first, then splits a
 * piece at its sorted crossings and probes each interval. With cut edges kept, the sink also
 * follows a ring while it is outside, and End must come after the last piece. The const queries
 * write to shared scratch, so a region serves one thread at a time.
 */
#include "drawing/svg/SvgClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/model/Bezier.h"

namespace {

double Cross(PointF a, PointF b) { return a.x * b.y - a.y * b.x; }
PointF Minus(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }

// Flattens what is drawn, mapped to root units, into closed polygons.
class PolygonSink final : public SvgPathSink {
public:
  PolygonSink(const Affine& m, double tolerance, std::vector<std::vector<PointF>>& out, bool& curved)
      : m_(m), tolerance_(tolerance), out_(out), curved_(curved) {}
  void MoveTo(PointF p) override {
    // The other drawing calls append to the last polygon, so a MoveTo has to come before them.
    out_.emplace_back();
    current_ = m_.Map(p);
    out_.back().push_back(current_);
  }
  void LineTo(PointF p) override {
    current_ = m_.Map(p);
    out_.back().push_back(current_);
  }
  void CubicTo(PointF c1, PointF c2, PointF end) override {
    const PointF p0 = current_, p1 = m_.Map(c1), p2 = m_.Map(c2), p3 = m_.Map(end);
    const double n = std::min(ChordsWithin(p0, p1, p2, p3, tolerance_), 1e5);
    // Stops short of n so that the curve's exact end is pushed once, below, free of rounding.
    for (double i = 1; i < n; ++i) out_.back().push_back(CubicAt(p0, p1, p2, p3, i / n));
    out_.back().push_back(p3);
    current_ = p3;
    curved_ = true;
  }
  // The arc itself rather than its cubics, which stray from it by up to 0.03 % of its radius.
  void Arc(const SvgArc& a) override {
    const double sum = m_.a * m_.a + m_.b * m_.b + m_.c * m_.c + m_.d * m_.d, det = m_.Determinant();
    // The larger singular value of the matrix, the most it lengthens any vector. Scaling by 2 and
    // 3 gives sum 13 and det 6, so sqrt((13 + sqrt(169 - 144)) / 2) = 3. The max guards against
    // rounding just below zero under a uniform scale.
    const double stretch = std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
    const double r = stretch * std::max(a.rx, a.ry);
    // A chord over angle s strays from a circle by r (1 - cos(s / 2)); solved for the tolerance,
    // that gives the step. For r = 100 and tolerance 0.5 it is about 0.2 radians, so a full circle
    // takes 32 chords. A radius within the tolerance takes quarter turns, which also keeps r = 0
    // out of the division.
    const double step = r > tolerance_ ? 2 * std::acos(1 - tolerance_ / r) : std::numbers::pi / 2;
    const double n = std::clamp(std::ceil(std::abs(a.delta) / step), 1.0, 4e5);
    for (double i = 1; i < n; ++i) out_.back().push_back(m_.Map(a.At(a.theta + a.delta * i / n)));
    current_ = m_.Map(a.end);
    out_.back().push_back(current_);
    curved_ = true;
  }
  void Close() override {}  // a fill area is closed anyway

private:
  // Held by reference: the transform must outlive the sink.
  const Affine& m_;
  double tolerance_;
  std::vector<std::vector<PointF>>& out_;
  bool& curved_;
  PointF current_;
};

// The roots in (0, 1) of q0 + q1 t + q2 t^2 + q3 t^3, by bisection on the stretches where it is
// monotonic.
void CubicRoots(double q0, double q1, double q2, double q3, std::vector<double>& out) {
  auto f = [&](double t) { return ((q3 * t + q2) * t + q1) * t + q0; };
  // Room for 0, two turning points and the closing 1; n starts at 1 because the leading 0 is
  // already in place.
  double cuts[4] = {0, 0, 0, 1};
  int n = 1;
  // Turning points: 3 q3 t^2 + 2 q2 t + q1 = 0.
  const double a = 3 * q3, b = 2 * q2, c = q1;
  if (std::abs(a) > 1e-300) {
    const double disc = b * b - 4 * a * c;
    if (disc > 0) {
      const double r = std::sqrt(disc), t1 = (-b - r) / (2 * a), t2 = (-b + r) / (2 * a);
      for (double t : {std::min(t1, t2), std::max(t1, t2)})
        if (t > 0 && t < 1) cuts[n++] = t;
    }
  } else if (std::abs(b) > 1e-300) {
    const double t = -c / b;
    if (t > 0 && t < 1) cuts[n++] = t;
  }
  cuts[n++] = 1;
  for (int i = 0; i + 1 < n; ++i) {
    double lo = cuts[i], hi = cuts[i + 1], flo = f(lo), fhi = f(hi);
    // A monotonic stretch without a change of sign has no root within it. A root exactly on an
    // inner cut is recorded by the stretch ending there and skipped by the one starting there, so
    // it counts once.
    if (flo == 0 || fhi == 0 || (flo < 0) == (fhi < 0)) {
      if (fhi == 0 && hi < 1) out.push_back(hi);
      continue;
    }
    // A stretch of width 1 falls below 1e-15 after 50 halvings; the count bounds the loop in any
    // case.
    for (int k = 0; k < 60 && hi - lo > 1e-15; ++k) {
      const double mid = (lo + hi) / 2, fm = f(mid);
      if ((fm < 0) == (flo < 0)) lo = mid, flo = fm;
      else hi = mid;
    }
    out.push_back((lo + hi) / 2);
  }
}

}  // namespace

SvgClipRegion::SvgClipRegion(const SvgTree& tree, int clip, double tolerance) : tolerance_(tolerance) {
  const SvgClip& c = tree.clips[std::size_t(clip)];
  page_ = c.page;
  for (const SvgClipShape& s : c.shapes) AddShape(tree, s);
  if (c.within >= 0) {
    // Each region owns its outer and nested clips as regions of their own, built recursively, so
    // the clip references in the tree must not form a cycle.
    within_ = std::make_unique<SvgClipRegion>(tree, c.within, tolerance);
    curved_ = curved_ || within_->Curved();
  }
  Index();
}

void SvgClipRegion::AddShape(const SvgTree& tree, const SvgClipShape& shape) {
  std::vector<std::vector<PointF>> polygons;
  PolygonSink sink(shape.transform, tolerance_, polygons, curved_);
  DrawShape(shape.shape, sink);
  Part part;
  part.evenOdd = shape.evenOdd;
  if (shape.clip >= 0) {
    part.clip = std::make_unique<SvgClipRegion>(tree, shape.clip, tolerance_);
    curved_ = curved_ || part.clip->Curved();
  }
  // Taken before the push, this is the new part's index; its edges carry it so that Contains can
  // count windings part by part.
  const auto index = std::uint32_t(parts_.size());
  parts_.push_back(std::move(part));
  for (const auto& poly : polygons) {
    // An outline off to infinity (numbers beyond a double's range) cuts nothing sensible: left out.
    const bool finite =
        std::all_of(poly.begin(), poly.end(), [](PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    // The last point is joined to the first, as a fill closes an open outline. An outline that
    // already returns to its start gains an edge of no length, which the queries allow for. A lone
    // point gives no edge.
    for (std::size_t i = 0; finite && i < poly.size() && poly.size() > 1; ++i)
      edges_.push_back({poly[i], poly[(i + 1) % poly.size()], index});
  }
}

void SvgClipRegion::Index() {
  // A region without edges has no rows either, so both queries check edges_ before they look up a
  // row. Such a region contains nothing.
  if (edges_.empty()) return;
  x0_ = y0_ = INFINITY;
  x1_ = y1_ = -INFINITY;
  for (const Edge& e : edges_)
    for (PointF p : {e.a, e.b}) {
      x0_ = std::min(x0_, p.x), y0_ = std::min(y0_, p.y);
      x1_ = std::max(x1_, p.x), y1_ = std::max(y1_, p.y);
    }
  // Scaled by the coordinates as well as the extent, to stay above rounding for a small shape far
  // from the origin: a box 100 wide starting at x = 1e6 gets about 0.001.
  epsilon_ = 1e-9 * std::max({x1_ - x0_, y1_ - y0_, std::abs(x0_), std::abs(y0_), std::abs(x1_), std::abs(y1_)});
  // An axis-aligned rectangle on its own: the box test is exact.
  if (parts_.size() == 1 && !parts_[0].clip && edges_.size() == 4) {
    rectangle_ =
        std::all_of(edges_.begin(), edges_.end(), [](const Edge& e) { return e.a.x == e.b.x || e.a.y == e.b.y; });
  }
  const std::size_t rows = std::clamp<std::size_t>(edges_.size() / 4, 1, 512);
  // The lower limit keeps RowOf from dividing by zero when all edges lie on one horizontal line.
  rowHeight_ = std::max((y1_ - y0_) / double(rows), 1e-300);
  rows_.assign(rows, {});
  for (std::uint32_t i = 0; i < edges_.size(); ++i) {
    const Edge& e = edges_[i];
    // An edge is listed in every row it spans, so Contains reads a single row, while Crossings may
    // meet the same edge several times and filters by seen_.
    for (int r = RowOf(std::min(e.a.y, e.b.y)), end = RowOf(std::max(e.a.y, e.b.y)); r <= end; ++r)
      rows_[std::size_t(r)].push_back(i);
  }
  seen_.assign(edges_.size(), 0);
  winding_.assign(parts_.size(), 0);
  onEdge_.assign(parts_.size(), 0);
}

int SvgClipRegion::RowOf(double y) const {
  // Clamped at both ends, so a point up to epsilon outside the bounds still has a row.
  const double r = std::floor((y - y0_) / rowHeight_);
  return r >= 0 ? int(std::min(r, double(rows_.size() - 1))) : 0;  // NaN too goes to row 0
}

bool SvgClipRegion::Encloses(double x0, double y0, double x1, double y1) const {
  // Any region but a lone rectangle without an outer clip answers false; Piece then goes through
  // the full crossing test, which is slower but gives the same result.
  return rectangle_ && !within_ && x0 >= x0_ - epsilon_ && x1 <= x1_ + epsilon_ && y0 >= y0_ - epsilon_ &&
         y1 <= y1_ + epsilon_;
}

bool SvgClipRegion::Rectangle(double& x0, double& y0, double& x1, double& y1) const {
  // On false the outputs are left unset, so callers must test the result before reading them.
  if (!rectangle_ || within_) return false;
  x0 = x0_ - epsilon_, y0 = y0_ - epsilon_, x1 = x1_ + epsilon_, y1 = y1_ + epsilon_;
  return true;
}

bool SvgClipRegion::Contains(PointF p) const {
  if (edges_.empty()) return false;
  if (p.x < x0_ - epsilon_ || p.x > x1_ + epsilon_ || p.y < y0_ - epsilon_ || p.y > y1_ + epsilon_) return false;
  // For a rectangle the bounds test above has already decided; otherwise the parts do.
  bool inside = rectangle_;
  if (!rectangle_) {
    std::fill(winding_.begin(), winding_.end(), 0);
    std::fill(onEdge_.begin(), onEdge_.end(), 0);
    for (std::uint32_t i : rows_[std::size_t(RowOf(p.y))]) {
      const Edge& e = edges_[i];
      const PointF d = Minus(e.b, e.a), w = Minus(p, e.a);
      const double len2 = d.x * d.x + d.y * d.y;
      // Where along the edge the point nearest to p lies, held to the segment; an edge of no
      // length uses its start.
      const double f = len2 > 0 ? std::clamp((w.x * d.x + w.y * d.y) / len2, 0.0, 1.0) : 0;
      if (std::hypot(w.x - f * d.x, w.y - f * d.y) <= epsilon_) onEdge_[e.part] = 1;
      // Counts edges crossing the ray from p towards larger x. The uneven comparison counts a
      // vertex shared by two edges once and rules out d.y = 0. For (1, 1) in a square from 0 to 2,
      // only the side at x = 2 counts, which makes the winding 1 or -1.
      if ((e.a.y <= p.y) != (e.b.y <= p.y) && e.a.x + (p.y - e.a.y) / d.y * d.x > p.x)
        winding_[e.part] += d.y > 0 ? 1 : -1;
    }
    // The parts form a union, so the first that holds p settles it, whereas a part's own clip and
    // the outer clip each have to hold p as well.
    for (std::size_t k = 0; k < parts_.size() && !inside; ++k) {
      const bool in = onEdge_[k] || (parts_[k].evenOdd ? (winding_[k] & 1) != 0 : winding_[k] != 0);
      inside = in && (!parts_[k].clip || parts_[k].clip->Contains(p));
    }
  }
  return inside && (!within_ || within_->Contains(p));
}

void SvgClipRegion::Crossings(const PointF* q, int count, std::vector<double>& out) const {
  double bx0 = q[0].x, by0 = q[0].y, bx1 = q[0].x, by1 = q[0].y;
  for (int i = 1; i < count; ++i) {
    bx0 = std::min(bx0, q[i].x), by0 = std::min(by0, q[i].y);
    bx1 = std::max(bx1, q[i].x), by1 = std::max(by1, q[i].y);
  }
  const double e = epsilon_;
  if (!edges_.empty() && bx1 >= x0_ - e && bx0 <= x1_ + e && by1 >= y0_ - e && by0 <= y1_ + e) {
    // A fresh number makes all marks in seen_ stale without clearing the array.
    ++query_;
    for (int r = RowOf(by0), end = RowOf(by1); r <= end; ++r)
      for (std::uint32_t i : rows_[std::size_t(r)]) {
        if (seen_[i] == query_) continue;
        seen_[i] = query_;
        const Edge& g = edges_[i];
        if (std::max(g.a.x, g.b.x) < bx0 - e || std::min(g.a.x, g.b.x) > bx1 + e || std::max(g.a.y, g.b.y) < by0 - e ||
            std::min(g.a.y, g.b.y) > by1 + e)
          continue;
        const PointF d = Minus(g.b, g.a);
        const double len2 = d.x * d.x + d.y * d.y;
        if (!(len2 > 0)) continue;
        auto onEdge = [&](PointF p) {
          // The position along the edge, 0 at a and 1 at b. The slack keeps a crossing at a vertex
          // from slipping between two edges; finding it twice does no harm, as Piece skips tiny
          // intervals.
          const double u = (Minus(p, g.a).x * d.x + Minus(p, g.a).y * d.y) / len2;
          return u >= -1e-9 && u <= 1 + 1e-9;
        };
        if (count == 2) {
          const PointF s = Minus(q[1], q[0]);
          const double den = Cross(s, d);
          if (std::abs(den) <= 1e-300) continue;
          // For a line from (0, 0) to (4, 0) and an edge from (1, -1) to (1, 1), den is 8 and the
          // numerator 2, so t = 0.25.
          const double t = Cross(Minus(g.a, q[0]), d) / den;
          if (t > 0 && t < 1 && onEdge(Lerp(q[0], q[1], t))) out.push_back(t);
        } else {
          // The signed distance from the edge's line along the curve, as a cubic in t.
          const PointF n{-d.y, d.x};
          double v[4];
          for (int k = 0; k < 4; ++k) v[k] = n.x * (q[k].x - g.a.x) + n.y * (q[k].y - g.a.y);
          const std::size_t from = out.size();
          // Turns the four Bezier values into power coefficients. Distances -1, -1, 1, 1 become -1
          // + 6 t^2 - 4 t^3, whose root in range is 0.5.
          CubicRoots(v[0], 3 * (v[1] - v[0]), 3 * (v[2] - 2 * v[1] + v[0]), v[3] - 3 * v[2] + 3 * v[1] - v[0], out);
          // The roots are crossings of the edge's endless line; those off the edge are squeezed
          // out in place, leaving earlier results in out untouched.
          std::size_t keep = from;
          for (std::size_t k = from; k < out.size(); ++k)
            if (onEdge(CubicAt(q[0], q[1], q[2], q[3], out[k]))) out[keep++] = out[k];
          out.resize(keep);
        }
      }
  }
  // Nested clips add their crossings even where this region would not show them. Surplus cuts are
  // harmless, because Piece probes each interval with Contains.
  for (const Part& p : parts_)
    if (p.clip) p.clip->Crossings(q, count, out);
  if (within_) within_->Crossings(q, count, out);
}

SvgClipSink::SvgClipSink(std::span<const SvgClipRegion* const> regions, SvgPathSink& next)
    : regions_(regions), next_(next) {
  bool first = true;
  for (const SvgClipRegion* r : regions) {
    double a, b, c, d;
    if (!r->Rectangle(a, b, c, d)) {
      x0_ = y0_ = INFINITY, x1_ = y1_ = -INFINITY;
      return;
    }
    // Intersects the rectangles. Disjoint ones leave a minimum above its maximum, a box that no
    // point is in.
    x0_ = first ? a : std::max(x0_, a), y0_ = first ? b : std::max(y0_, b);
    x1_ = first ? c : std::min(x1_, c), y1_ = first ? d : std::min(y1_, d);
    first = false;
  }
}

bool SvgClipSink::Inside(PointF p) const {
  for (const SvgClipRegion* r : regions_)
    if (!r->Contains(p)) return false;
  return true;
}

void SvgClipSink::KeepCutEdges() {
  // Takes effect only if every region is the page and their common box is not empty. Call it
  // before the first MoveTo, which sets up the ring's state.
  for (const SvgClipRegion* r : regions_)
    if (!r->Page()) return;
  if (!(x0_ <= x1_ && y0_ <= y1_)) return;
  keep_ = true;
  edge_ = {x0_, y0_, x1_, y1_};
}

void SvgClipSink::MoveTo(PointF p) {
  // Comes first because closing the previous ring still needs its start_ and current_.
  EndRing();
  start_ = current_ = p;
  down_ = false;
  if (!keep_) return;
  out_ = wentOut_ = !Inside(p);
  exited_ = entered_ = false;
  travel_ = 0;
  lastAt_ = edge_.At(edge_.OnEdge(p));
}

void SvgClipSink::End() { EndRing(); }

void SvgClipSink::Leave(PointF at) {
  out_ = wentOut_ = exited_ = true;
  exit_ = at;
  exitAt_ = lastAt_ = edge_.At(edge_.OnEdge(at));
  // Restarted at each exit, so it measures the present trip outside only.
  travel_ = 0;
}

void SvgClipSink::Enter(PointF at) {
  travel_ += edge_.Step(lastAt_, edge_.At(edge_.OnEdge(at)));
  // After an exit, the gap is bridged along the edge at once. A ring that began outside has no
  // exit yet, so its entry and the travel before it are saved for EndRing.
  if (exited_) {
    edge_.Walk(exitAt_, travel_, at, next_);
  } else {
    entered_ = true;
    firstEntry_ = at;
    lead_ = travel_;
  }
  out_ = exited_ = false;
}

// Adds up the movement along the edge in small steps, since the two ends alone would not tell
// which way round the rectangle the stretch went.
void SvgClipSink::Outside(const PointF* q, int count, double t0, double t1) {
  const int n = count == 2 ? 4 : 16;
  for (int i = 1; i <= n; ++i) {
    const double at = edge_.At(edge_.OnEdge(At(q, count, t0 + (t1 - t0) * i / n)));
    travel_ += edge_.Step(lastAt_, at);
    lastAt_ = at;
  }
}

// A ring that went out is closed as a fill closes it, and the way round outside that is left
// open at its end goes along the edge: to where the ring first came in, or, for a ring wholly
// outside that goes round the rectangle, all the way round.
void SvgClipSink::EndRing() {
  if (!keep_ || !wentOut_) return;
  wentOut_ = false;
  if (!(current_ == start_)) LineTo(start_);
  // The ring is back at its start, so ending inside means it also began inside, and Enter has
  // bridged every trip out.
  if (!out_) return;
  if (entered_ && exited_) {
    // The trip from the last exit to the ring's start and the one from there to the first entry
    // are a single way round, hence the sum.
    edge_.Walk(exitAt_, travel_ + lead_, firstEntry_, next_);
  } else if (!entered_ && std::abs(travel_) > edge_.Perimeter() / 2) {
    // A ring that only passes beside the rectangle has little net travel and draws nothing; more
    // than half the perimeter counts as going round it.
    const PointF from = edge_.OnEdge(start_);
    next_.MoveTo(from);
    edge_.Walk(edge_.At(from), travel_, from, next_);
  }
  out_ = false;
}

void SvgClipSink::LineTo(PointF p) {
  const PointF q[2] = {current_, p};
  Piece(q, 2);
  current_ = p;
}

void SvgClipSink::CubicTo(PointF c1, PointF c2, PointF end) {
  const PointF q[4] = {current_, c1, c2, end};
  Piece(q, 4);
  current_ = end;
}

void SvgClipSink::Close() {
  // The closing side is sent as an ordinary line, because a cut path may begin elsewhere than at
  // the ring's start.
  if (current_ != start_) LineTo(start_);
  EndRing();
}

void SvgClipSink::Emit(const PointF* q, int count) {
  if (!down_) next_.MoveTo(q[0]);
  if (count == 2) next_.LineTo(q[1]);
  else next_.CubicTo(q[1], q[2], q[3]);
  down_ = true;
}

PointF SvgClipSink::At(const PointF* q, int count, double t) {
  // The ends are returned as stored, not interpolated, so that neighbouring pieces meet exactly.
  if (t <= 0) return q[0];
  if (t >= 1) return q[count - 1];
  return count == 2 ? Lerp(q[0], q[1], t) : CubicAt(q[0], q[1], q[2], q[3], t);
}

void SvgClipSink::EmitPart(const PointF* q, int count, double t0, double t1) {
  if (count == 2) {
    const PointF part[2] = {At(q, 2, t0), At(q, 2, t1)};
    return Emit(part, 2);
  }
  const CubicPoints c = CubicPart({q[0], q[1], q[2], q[3]}, t0, t1);
  const PointF part[4] = {At(q, 4, t0), c.p1, c.p2, At(q, 4, t1)};
  Emit(part, 4);
}

void SvgClipSink::Piece(const PointF* q, int count) {
  bool inBox = true;
  // Testing the control points is enough: a cubic stays within the convex hull of its four points,
  // and the box is convex.
  for (int i = 0; i < count; ++i) inBox = inBox && q[i].x >= x0_ && q[i].x <= x1_ && q[i].y >= y0_ && q[i].y <= y1_;
  if (inBox) {
    if (keep_ && out_) Enter(q[0]);
    return Emit(q, count);
  }
  double x0 = q[0].x, y0 = q[0].y, x1 = q[0].x, y1 = q[0].y;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, q[i].x), y0 = std::min(y0, q[i].y);
    x1 = std::max(x1, q[i].x), y1 = std::max(y1, q[i].y);
  }
  // Stays true when there are no regions, so everything then passes uncut.
  bool enclosed = true;
  for (const SvgClipRegion* r : regions_) enclosed = enclosed && r->Encloses(x0, y0, x1, y1);
  if (enclosed) {
    if (keep_ && out_) Enter(q[0]);
    return Emit(q, count);
  }

  ts_.clear();
  for (const SvgClipRegion* r : regions_) r->Crossings(q, count, ts_);
  ts_.push_back(0);
  ts_.push_back(1);
  std::sort(ts_.begin(), ts_.end());
  // Runs of parts inside, each passed on as one part of the piece.
  double t0 = 0, run = -1;
  for (std::size_t i = 1; i < ts_.size(); ++i) {
    const double t1 = ts_[i];
    // t0 stays put, so a sliver joins the interval after it; one that ends at 1 is still handled,
    // to reach the end of the piece.
    if (t1 - t0 < 1e-12 && t1 < 1) continue;
    // No edge is crossed between neighbouring cuts, so the middle speaks for the whole interval.
    // Crossings at 0.25 and 0.75 are probed at 0.125, 0.5 and 0.875, and an inside middle emits
    // 0.25 to 0.75 as one part.
    const bool inside = Inside(At(q, count, (t0 + t1) / 2));
    if (inside && run < 0) {
      if (keep_ && out_) Enter(At(q, count, t0));
      run = t0;
    }
    if (!inside && run >= 0) EmitPart(q, count, run, t0);
    if (!inside) {
      run = -1;
      // down_ stays set when edges are kept: Enter walks to the point of entry, and the path
      // continues from there unbroken.
      if (keep_) {
        if (!out_) Leave(At(q, count, t0));
        Outside(q, count, t0, t1);
      } else {
        down_ = false;
      }
    }
    t0 = t1;
  }
  if (run >= 0) EmitPart(q, count, run, 1);
}
