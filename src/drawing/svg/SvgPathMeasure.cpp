/*
 * Flattens an outline into chords and finds the point and direction at a distance along them. The
 * constructor walks the pieces, splits curves and arcs, and passes the chords to Chord, which
 * keeps them in four parallel arrays that must stay the same length and order. The running lengths
 * in ends_ must stay sorted, as At finds its chord by binary search, and Reverse therefore adds
 * them up anew.
 */
#include "drawing/svg/SvgPathMeasure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/model/Bezier.h"

namespace {

constexpr double kMostChordsPerPiece = 1000;

// Equal parameter steps that keep a cubic's chords within the tolerance, at most so many.
double CubicSteps(PointF p0, PointF c1, PointF c2, PointF p3, double tolerance) {
  const double n = ChordsWithin(p0, c1, c2, p3, tolerance);
  return std::isfinite(n) ? std::min(n, kMostChordsPerPiece) : 1;
}

}  // namespace

SvgPathMeasure::SvgPathMeasure(const Outline& path, double tolerance, std::size_t maxChords) : maxChords_(maxChords) {
  // Written as a negation so that NaN is replaced too, along with zero and negative tolerances.
  if (!(tolerance > 0)) tolerance = 1e-9;
  std::uint32_t piece = 0;
  path.ForEachPiece([&](PieceKind k, PointF from, const PointF* q) {
    if (!complete_) return;
    // Every line and curve gets its own number, so two chords share one only within the same curve
    // or arc. At relies on this to tell a bend from a corner.
    ++piece;
    switch (k) {
      case PieceKind::Move: break;
      case PieceKind::Line: Chord(from, q[0], piece); break;
      case PieceKind::Cubic: {
        const double n = CubicSteps(from, q[0], q[1], q[2], tolerance);
        PointF at = from;
        for (double i = 1; i <= n && complete_; ++i) {
          const PointF next = i == n ? q[2] : CubicAt(from, q[0], q[1], q[2], i / n);
          Chord(at, next, piece);
          at = next;
        }
        break;
      }
      case PieceKind::Arc: {
        const PointF c = q[0];
        const double sweep = q[1].x, r = std::hypot(from.x - c.x, from.y - c.y);
        const double a0 = std::atan2(from.y - c.y, from.x - c.x);
        // A chord over the angle s strays r (1 - cos(s / 2)) from its circle. With r = 100 and a
        // tolerance of 0.5 the step is about 0.2 radians, so a half circle takes 16 chords.
        const double step = r > tolerance ? 2 * std::acos(1 - tolerance / r) : std::numbers::pi;
        const double n = std::clamp(std::ceil(std::abs(sweep) / step), 1.0, kMostChordsPerPiece);
        PointF at = from;
        for (double i = 1; i <= n && complete_; ++i) {
          const double a = a0 + sweep * i / n;
          // The last chord takes the stored end, so rounding opens no gap before the next piece.
          const PointF next = i == n ? q[2] : PointF{c.x + r * std::cos(a), c.y + r * std::sin(a)};
          Chord(at, next, piece);
          at = next;
        }
        break;
      }
    }
  });
}

void SvgPathMeasure::Chord(PointF from, PointF to, std::uint32_t piece) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  if (!(length > 0) || !std::isfinite(length)) return;  // no direction to give
  if (ends_.size() >= maxChords_) {
    complete_ = false;
    return;
  }
  from_.push_back(from);
  to_.push_back(to);
  piece_.push_back(piece);
  ends_.push_back(Length() + length);
}

double SvgPathMeasure::Degrees(std::size_t i) const {
  return std::atan2(to_[i].y - from_[i].y, to_[i].x - from_[i].x) * 180 / std::numbers::pi;
}

SvgPathPoint SvgPathMeasure::At(double distance) const {
  if (ends_.empty()) return {};
  // A distance on a joint falls to the earlier chord, and one past the end to the last chord. With
  // ends at 10 and 30, distance 15 picks the second chord at t = 0.25.
  const std::size_t i =
      std::min(std::size_t(std::lower_bound(ends_.begin(), ends_.end(), distance) - ends_.begin()), ends_.size() - 1);
  const double start = i == 0 ? 0 : ends_[i - 1];
  const double t = std::clamp((distance - start) / (ends_[i] - start), 0.0, 1.0);
  const PointF a = from_[i], b = to_[i];
  double degrees = Degrees(i);
  // Between the middles of two chords of a curve the direction goes from one's to the other's.
  const std::size_t j = t < 0.5 ? i - 1 : i + 1;
  // The neighbour's index is used only after this test has found that there is one. Between chords
  // at 0 and 40 degrees, t = 0.25 on the second gives 30 and the joint itself 20.
  if ((t < 0.5 ? i > 0 : i + 1 < ends_.size()) && piece_[j] == piece_[i]) {
    double turn = Degrees(j) - degrees;
    // Takes the shorter way round: from 170 to -170 degrees the turn is 20, not -340.
    turn -= 360 * std::round(turn / 360);
    degrees += turn * std::abs(t - 0.5);
  }
  return {{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, degrees};
}

void SvgPathMeasure::Reverse() {
  std::reverse(from_.begin(), from_.end());
  std::reverse(to_.begin(), to_.end());
  std::reverse(piece_.begin(), piece_.end());
  std::swap(from_, to_);
  // Running totals cannot just be reversed: chords of 10 and 20 end at 10 and 30, but the other
  // way round at 20 and 30.
  double total = 0;
  for (std::size_t i = 0; i < from_.size(); ++i) {
    total += std::hypot(to_[i].x - from_[i].x, to_[i].y - from_[i].y);
    ends_[i] = total;
  }
}
