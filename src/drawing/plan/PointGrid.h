#pragma once
// Positions filed in square cells so that a search can go ring by ring outwards from a position
// and stop where no nearer cell is left. Distances are steps of the longer axis, max(|dx|, |dy|),
// which is what PlotTo takes. A key is an index into the positions given. A cell lists the
// distinct positions in it, and each position its keys in rising order, so that many keys at one
// position cost one distance. There are about two keys a cell.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "drawing/model/Strokes.h"

inline int StepDistance(StepPoint a, StepPoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

inline constexpr std::uint32_t kNoKey = ~std::uint32_t(0);

class PointGrid {
public:
  explicit PointGrid(std::span<const StepPoint> points);

  std::size_t Cells() const { return cellBegin_.size() - 1; }
  std::size_t Positions() const { return positions_.size(); }
  // Cell c holds the distinct positions FirstPosition(c) .. EndPosition(c).
  std::uint32_t FirstPosition(std::size_t c) const { return cellBegin_[c]; }
  std::uint32_t EndPosition(std::size_t c) const { return cellBegin_[c + 1]; }
  StepPoint Position(std::uint32_t i) const { return positions_[i]; }
  // The keys at distinct position i are keys()[FirstKey(i) .. EndKey(i)), rising.
  std::uint32_t FirstKey(std::uint32_t i) const { return keyBegin_[i]; }
  std::uint32_t EndKey(std::uint32_t i) const { return keyBegin_[i + 1]; }
  std::span<const std::uint32_t> keys() const { return keys_; }

  // Calls cell(c) for each cell around p, ring by ring outwards from p's own, until no cell of
  // the next ring can hold a position nearer p than bound() (a position as near is still seen).
  template <typename Cell, typename Bound>
  void Search(StepPoint p, Cell&& cell, Bound&& bound) const {
    const int cx = std::clamp((p.x - x0_) / cell_, 0, cols_ - 1);
    const int cy = std::clamp((p.y - y0_) / cell_, 0, rows_ - 1);
    // Outside the grid, the distance to its nearest cell is a lower bound too.
    const int outside = std::max(std::max(x0_ - p.x, p.x - (x0_ + cols_ * cell_ - 1)),
                                 std::max(y0_ - p.y, p.y - (y0_ + rows_ * cell_ - 1)));
    const auto visit = [&](int x, int y) {
      if (x >= 0 && y >= 0 && x < cols_ && y < rows_) cell(std::size_t(y) * cols_ + x);
    };
    for (int r = 0; r <= cols_ + rows_; ++r) {
      // Cells of ring r hold nothing nearer than this.
      const int lowest = std::max(outside, r == 0 ? 0 : (r - 1) * cell_ + 1);
      if (lowest > bound()) break;
      if (r == 0) {
        visit(cx, cy);
        continue;
      }
      for (int dx = -r; dx <= r; ++dx) visit(cx + dx, cy - r), visit(cx + dx, cy + r);
      for (int dy = -r + 1; dy <= r - 1; ++dy) visit(cx - r, cy + dy), visit(cx + r, cy + dy);
    }
  }

private:
  static constexpr int kMaxCells = 1024;  // a side at most

  int x0_ = 0, y0_ = 0, cell_ = 1, cols_ = 1, rows_ = 1;
  std::vector<std::uint32_t> cellBegin_, keyBegin_, keys_;
  std::vector<StepPoint> positions_;
};

// Candidate positions, each belonging to one owner (a stroke, say): taking the nearest unused
// candidate uses up its owner and every other candidate of it. Ties go to the lower key.
class NearestTaker {
public:
  // owners[key] < ownerCount.
  NearestTaker(std::span<const StepPoint> points, std::vector<std::uint32_t> owners, std::size_t ownerCount);
  // The key of the nearest candidate whose owner is unused; there must be one.
  std::uint32_t TakeNearest(StepPoint p);

private:
  // The lowest unused key at distinct position i, kNoKey when none is left.
  std::uint32_t FirstUnused(std::uint32_t i);

  PointGrid grid_;
  std::vector<std::uint32_t> owners_;
  std::vector<bool> used_;
  std::vector<std::uint32_t> cellHead_;      // by cell: the first position that may have unused keys
  std::vector<std::uint32_t> positionHead_;  // by position: the first key that may be unused
};

// For every key, the k nearest keys of other owners, nearest first, ties to the lower key; flat,
// k a key, kNoKey where there are fewer.
std::vector<std::uint32_t> NearestOfOthers(std::span<const StepPoint> points, std::span<const std::uint32_t> owners,
                                           int k);
