/*
 * Cuts each line and cubic of an outline into the parts that fall on dashes. DrawDashes feeds the
 * pieces in order to one Dasher, which carries its place in the pattern from piece to piece, so a
 * dash can run round a corner. For cubics, ArcLength converts lengths into curve parameters.
 * OutlineLength uses the same measures without cutting.
 */
#include "drawing/svg/SvgDashes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "drawing/model/Bezier.h"

namespace {

PointF Derivative(const CubicPoints& c, double t) {
  const double u = 1 - t;
  return {3 * (u * u * (c.p1.x - c.p0.x) + 2 * u * t * (c.p2.x - c.p1.x) + t * t * (c.p3.x - c.p2.x)),
          3 * (u * u * (c.p1.y - c.p0.y) + 2 * u * t * (c.p2.y - c.p1.y) + t * t * (c.p3.y - c.p2.y))};
}

double Speed(const CubicPoints& c, double t) {
  const PointF d = Derivative(c, t);
  return std::hypot(d.x, d.y);
}

// The length of the curve from a to b, by five-point Gauss-Legendre.
double LengthBetween(const CubicPoints& c, double a, double b) {
  static constexpr double x[] = {0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
  static constexpr double w[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                                 0.2369268850561891};
  const double h = (b - a) / 2, m = (a + b) / 2;
  double sum = 0;
  for (int i = 0; i < 5; ++i) sum += w[i] * Speed(c, m + h * x[i]);
  return sum * h;
}

// Arc length along a cubic, and its inverse, by a table of sixteen equal parameter steps.
class ArcLength {
public:
  explicit ArcLength(const CubicPoints& c) : c_(c) {
    // at_[k] holds the length from the start to parameter k / 16, so the table never decreases and
    // can be searched.
    for (int k = 0; k < kSteps; ++k) at_[k + 1] = at_[k] + LengthBetween(c, double(k) / kSteps, double(k + 1) / kSteps);
  }
  double Total() const { return at_[kSteps]; }
  // The parameter at length s from the start.
  double ParamAt(double s) const {
    if (s <= 0) return 0;
    if (s >= Total()) return 1;
    // The early returns leave s strictly between 0 and the total, so k is a valid step, the last
    // one starting at or before s.
    const int k = int(std::upper_bound(at_.begin(), at_.end(), s) - at_.begin()) - 1;
    const double lo = double(k) / kSteps, hi = double(k + 1) / kSteps, span = at_[k + 1] - at_[k];
    double t = span > 0 ? lo + (s - at_[k]) / span * (hi - lo) : lo;
    // Newton's method on the length from lo to t, with the speed as its derivative. The clamp
    // keeps t inside the step the table chose.
    for (int i = 0; i < 8; ++i) {
      const double v = Speed(c_, t);
      // Where the curve has no speed, as at a cusp, the division would fail, so the current
      // estimate stands.
      if (!(v > 0)) break;
      t = std::clamp(t - (at_[k] + LengthBetween(c_, lo, t) - s) / v, lo, hi);
    }
    return t;
  }

private:
  static constexpr int kSteps = 16;
  CubicPoints c_;
  std::array<double, kSteps + 1> at_{};
};

// Walks the pattern along a subpath: index_ is the current entry, left_ what remains of it, and
// down_ tells whether the current dash has been started in the output.
class Dasher {
public:
  Dasher(std::span<const double> pattern, double offset, Outline& out)
      : pattern_(pattern), offset_(offset), out_(out), total_(std::accumulate(pattern.begin(), pattern.end(), 0.0)) {}

  void StartSubpath() {
    index_ = 0;
    left_ = pattern_[0];
    down_ = false;
    // Uses up the offset before anything is drawn. For the pattern 4, 2 and offset 5, the dash
    // takes 4 and the gap 1, so the subpath begins with 1 left of the gap; offset -1 wraps to the
    // same place.
    double phase = std::fmod(offset_, total_);
    if (phase < 0) phase += total_;
    while (phase > 0) {
      if (phase < left_) {
        left_ -= phase;
        break;
      }
      phase -= left_;
      Next();
    }
  }

  // A piece of length `length`; part(s0, s1) adds the part between two lengths along it.
  template <typename Part, typename PointAt>
  void Piece(double length, Part&& part, PointAt&& pointAt) {
    double done = 0;
    // The small tolerance stops rounding from leaving a sliver as one more step. A piece of length
    // 0 never enters the loop, so pointAt never divides by that length.
    while (length - done > 1e-12 * std::max(1.0, length) && !out_.Full()) {
      const double step = std::min(left_, length - done);
      if (On() && step > 0) {
        // Only a new dash moves the pen; one carried over from the previous piece goes on from
        // where that piece ended.
        if (!down_) out_.MoveTo(pointAt(done));
        part(done, done + step);
        down_ = true;
      }
      done += step;
      left_ -= step;
      if (left_ <= 0) Next();
    }
  }

private:
  // Even entries are dashes and odd ones gaps. This survives the wrap in Next only because the
  // pattern's count is even.
  bool On() const { return index_ % 2 == 0; }
  void Next() {
    index_ = (index_ + 1) % pattern_.size();
    left_ = pattern_[index_];
    down_ = false;
  }

  std::span<const double> pattern_;
  double offset_;
  Outline& out_;
  double total_;
  std::size_t index_ = 0;
  double left_ = 0;
  bool down_ = false;
};

// Calls line(a, b) and cubic(c) for every piece, start() at every subpath.
template <typename Start, typename Line, typename Cubic>
void ForEachPiece(const Outline& shape, Start&& start, Line&& line, Cubic&& cubic) {
  shape.ForEachPiece([&](PieceKind k, PointF current, const PointF* q) {
    switch (k) {
      case PieceKind::Move: start(); break;
      case PieceKind::Line: line(current, q[0]); break;
      case PieceKind::Cubic: cubic(CubicPoints{current, q[0], q[1], q[2]}); break;
      case PieceKind::Arc: break;  // the SVG reader makes none
    }
  });
}

double Distance(PointF a, PointF b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void DrawDashes(const Outline& shape, std::span<const double> pattern, double offset, Outline& out) {
  Dasher d(pattern, offset, out);
  ForEachPiece(
      shape, [&] { d.StartSubpath(); },
      [&](PointF a, PointF b) {
        const double len = Distance(a, b);
        auto at = [&](double s) { return Lerp(a, b, s / len); };
        // Only the end of the part is needed, as the pen already stands at its start; the cubic
        // below drops p0 for the same reason.
        d.Piece(
            len, [&](double, double s1) { out.LineTo(at(s1)); }, at);
      },
      [&](const CubicPoints& c) {
        const ArcLength arc(c);
        auto at = [&](double s) { return CubicAt(c.p0, c.p1, c.p2, c.p3, arc.ParamAt(s)); };
        d.Piece(
            arc.Total(),
            [&](double s0, double s1) {
              const CubicPoints part = CubicPart(c, arc.ParamAt(s0), arc.ParamAt(s1));
              out.CubicTo(part.p1, part.p2, part.p3);
            },
            at);
      });
}

double OutlineLength(const Outline& shape) {
  double total = 0;
  ForEachPiece(
      shape, [] {}, [&](PointF a, PointF b) { total += Distance(a, b); },
      [&](const CubicPoints& c) { total += ArcLength(c).Total(); });
  return total;
}
