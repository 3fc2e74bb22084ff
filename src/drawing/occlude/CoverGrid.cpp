/*
 * Divides the plane into cells and keeps in each the union of the covers that reach it. Add stores
 * a cover once, lists its index in the cells its box touches, and has Merge cut it to each cell
 * and decide whether that cell is now full. Gather collects the regions of the cells a box
 * touches, or reports that all of them are full. Both pick their cells through Range, so the two
 * agree on where a cover lies.
 */
#include "drawing/occlude/CoverGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Merged at once: the benchmark's drawing is read fastest so (1.5 s against 3.2 s merging after 8).
constexpr std::size_t kMergeAfter = 1;

}  // namespace

// With 3200 shapes n_ is sqrt(100) = 10, which makes 100 cells.
CoverGrid::CoverGrid(const IntBox& box, std::size_t shapes) : box_(box) {
  // About 32 covers a cell, at most 256 cells a side: the fastest on the hiding benchmark.
  n_ = int(std::clamp(std::sqrt(double(shapes) / 32), 1.0, 256.0));
  if (box_.Empty()) box_ = {0, 0, 0, 0};
  // At least one unit a side: narrower cells could round to rings of no area, which Merge would
  // take for full.
  cellW_ = std::max(1.0, double(box_.x1 - box_.x0 + 1) / n_);
  cellH_ = std::max(1.0, double(box_.y1 - box_.y0 + 1) / n_);
  cells_.resize(std::size_t(n_) * std::size_t(n_));
}

void CoverGrid::Range(const IntBox& b, int& i0, int& j0, int& i1, int& j1) const {
  // Clamping sends coordinates beyond the box to the outer cells, whose rings CellRing stretches
  // to match.
  auto cell = [&](ClipperLib::cInt v, ClipperLib::cInt origin, double size) {
    return std::clamp(int(std::floor(double(v - origin) / size)), 0, n_ - 1);
  };
  i0 = cell(b.x0, box_.x0, cellW_), i1 = cell(b.x1, box_.x0, cellW_);
  j0 = cell(b.y0, box_.y0, cellH_), j1 = cell(b.y1, box_.y0, cellH_);
}

Path CellRing(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Path CoverGrid::CellRing(int i, int j) const {
  // The outer cells reach out to the clamp, so that covers beyond the box are kept whole.
  auto edge = [&](int k, ClipperLib::cInt origin, double size) {
    if (k <= 0) return -kPlaneClamp;
    if (k >= n_) return kPlaneClamp;
    return origin + ClipperLib::cInt(std::llround(k * size));
  };
  return ::CellRing(edge(i, box_.x0, cellW_), edge(j, box_.y0, cellH_), edge(i + 1, box_.x0, cellW_),
                    edge(j + 1, box_.y0, cellH_));
}

bool CoverGrid::Gather(const IntBox& box, Paths& out) {
  out.clear();
  if (box.Empty()) return true;
  int i0, j0, i1, j1;
  Range(box, i0, j0, i1, j1);
  bool allFull = true;
  // A cover pending in several cells is copied out once; raising the stamp outdates the marks of
  // earlier calls without clearing seen_.
  ++stamp_;
  seen_.resize(covers_.size());
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const Cell& c = cells_[std::size_t(j) * std::size_t(n_) + std::size_t(i)];
      allFull = allFull && c.full;
      out.insert(out.end(), c.merged.begin(), c.merged.end());
      for (std::uint32_t k : c.pending)
        if (seen_[k] != stamp_) {
          seen_[k] = stamp_;
          out.insert(out.end(), covers_[k].begin(), covers_[k].end());
        }
    }
  if (allFull) out.clear();
  return !allFull;
}

void CoverGrid::Add(const IntBox& box, Paths cover) {
  if (cover.empty() || box.Empty()) return;
  const auto id = std::uint32_t(covers_.size());
  covers_.push_back(std::move(cover));
  int i0, j0, i1, j1;
  Range(box, i0, j0, i1, j1);
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      Cell& c = cells_[std::size_t(j) * std::size_t(n_) + std::size_t(i)];
      // Covers are never taken out again, so a full cell stays full and needs no more merging.
      if (c.full) continue;
      c.pending.push_back(id);
      if (c.pending.size() >= kMergeAfter) Merge(i, j);
    }
}

void CoverGrid::Merge(int i, int j) {
  Cell& c = cells_[std::size_t(j) * std::size_t(n_) + std::size_t(i)];
  Paths all = std::move(c.merged);
  for (std::uint32_t k : c.pending) all.insert(all.end(), covers_[k].begin(), covers_[k].end());
  c.pending.clear();
  const Path ring = CellRing(i, j);
  c.merged = Intersection(all, {ring});
  // The areas are sums in doubles, so a tiny relative shortfall still counts as whole.
  c.full = AreaOf(c.merged) >= std::abs(ClipperLib::Area(ring)) * (1 - 1e-12);
  if (c.full) c.merged = {ring};
}
