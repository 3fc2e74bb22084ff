#pragma once
// A drawing as a reader leaves it: subpaths in the file's own units, y growing downward, with
// their curves still exact so that fitting can measure them and flatten them in step units.
// Stored flat in blocks, one kind per piece and its points in order, since a drawing may have
// millions.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "drawing/model/Limits.h"
#include "drawing/model/PenRuns.h"

struct PointF {
  double x = 0, y = 0;
  bool operator==(const PointF&) const = default;
};

enum class PieceKind : std::uint8_t {
  Move,   // 1 point: starts a subpath
  Line,   // 1 point: the end
  Cubic,  // 3 points: two control points and the end
  Arc,    // 3 points: the centre, {sweep in radians, 0}, the end. The radius is the start's
          // distance from the centre; positive sweeps turn clockwise on the screen (y down);
          // the arc ends exactly at the end point
};

inline constexpr int PointsOf(PieceKind k) { return k == PieceKind::Cubic || k == PieceKind::Arc ? 3 : 1; }

struct Outline {
  void MoveTo(PointF p) { Add(PieceKind::Move, p); }
  void LineTo(PointF p) { Add(PieceKind::Line, p); }
  void CubicTo(PointF c1, PointF c2, PointF end) { Add(PieceKind::Cubic, c1, c2, end); }
  void ArcTo(PointF centre, double sweep, PointF end) { Add(PieceKind::Arc, centre, PointF{sweep, 0}, end); }
  // Vertices as a drawing's size counts them: every piece's end.
  std::size_t Vertices() const { return vertices_; }
  bool Empty() const { return vertices_ == 0; }
  // More vertices than a drawing may have: a reader stops adding and the file is refused.
  bool Full() const { return Vertices() > kMaxPoints; }
  void Clear() {
    blocks_.clear();
    vertices_ = 0;
    subpaths_ = 0;
    pen_ = 0;
    penRuns_.clear();
  }

  // The pen of the subpaths begun from now on (those begun before keep theirs); 0 until set.
  void SetPen(std::uint8_t pen) {
    if (pen == pen_) return;
    pen_ = pen;
    if (!penRuns_.empty() && penRuns_.back().first == subpaths_) penRuns_.pop_back();
    const std::uint8_t before = penRuns_.empty() ? 0 : penRuns_.back().pen;
    if (pen != before) penRuns_.push_back({subpaths_, pen});
  }
  std::uint8_t CurrentPen() const { return pen_; }
  std::size_t Subpaths() const { return subpaths_; }
  // Where the pen changes, in order; none when every subpath has pen 0. PenCursor walks them.
  const std::vector<PenRun>& PenRuns() const { return penRuns_; }
  std::uint8_t PenOf(std::size_t subpath) const {
    std::uint8_t pen = 0;
    for (const PenRun& r : penRuns_) {
      if (r.first > subpath) break;
      pen = r.pen;
    }
    return pen;
  }

  // Calls f(kind, current, points) for every piece in order: the point the piece starts from (the
  // one before its first, (0, 0) for the first piece) and its own points, PointsOf(kind) of them.
  template <typename F>
  void ForEachPiece(F&& f) const {
    PointF current;
    for (const Block& b : blocks_) {
      const PointF* q = b.points.data();
      for (PieceKind k : b.kinds) {
        f(k, current, q);
        q += PointsOf(k);
        current = q[-1];
      }
    }
  }

private:
  // Pieces are kept in blocks, so that a drawing of millions grows without copying what it has:
  // the first block grows as a vector does, the others are made at their full size at once.
  static constexpr std::size_t kBlockPieces = 1 << 15;
  struct Block {
    std::vector<PieceKind> kinds;
    std::vector<PointF> points;
  };

  template <typename... P>
  void Add(PieceKind k, P... p) {
    if (blocks_.empty() || blocks_.back().kinds.size() == kBlockPieces) {
      Block& b = blocks_.emplace_back();
      if (blocks_.size() > 1) {
        b.kinds.reserve(kBlockPieces);
        b.points.reserve(3 * kBlockPieces);
      }
    }
    Block& b = blocks_.back();
    b.kinds.push_back(k);
    (b.points.push_back(p), ...);
    ++vertices_;
    if (k == PieceKind::Move) ++subpaths_;
  }

  std::vector<Block> blocks_;
  std::size_t vertices_ = 0;
  std::size_t subpaths_ = 0;
  std::uint8_t pen_ = 0;
  std::vector<PenRun> penRuns_;  // few: one per change of pen
};
