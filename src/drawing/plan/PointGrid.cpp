/*
 * Files positions into a grid of flat arrays and answers nearest-position queries over it. The
 * constructor builds two levels of ranges, from cell to distinct positions and from position to
 * keys, which the queries read through PointGrid::Search. NearestTaker uses candidates up and
 * remembers how far each range is spent, while NearestOfOthers leaves the grid as it is and keeps
 * a short sorted list for each key. Both hand Search their current worst useful distance, which
 * ends the walk outwards.
 */
#include "drawing/plan/PointGrid.h"

#include <cmath>
#include <limits>

PointGrid::PointGrid(std::span<const StepPoint> points) {
  int x0 = std::numeric_limits<int>::max(), y0 = x0, x1 = std::numeric_limits<int>::min(), y1 = x1;
  for (const StepPoint& p : points) {
    x0 = std::min(x0, int(p.x)), y0 = std::min(y0, int(p.y));
    x1 = std::max(x1, int(p.x)), y1 = std::max(y1, int(p.y));
  }
  // Without points the limits are still the extremes of int, and their difference below would
  // overflow; zeros give a grid of one empty cell.
  if (points.empty()) x0 = y0 = x1 = y1 = 0;
  x0_ = x0, y0_ = y0;
  const int span = std::max(x1 - x0, y1 - y0) + 1;
  const int perSide = std::clamp(int(std::sqrt(2.0 * double(points.size()))), 1, kMaxCells);
  // Rounded up so that perSide cells span the longer side: a span of 1050 with 100 a side gives
  // cells of 11, and at most 96 columns.
  cell_ = std::max(1, (span + perSide - 1) / perSide);
  cols_ = (x1 - x0) / cell_ + 1;
  rows_ = (y1 - y0) / cell_ + 1;
  const auto cellOf = [&](StepPoint p) {
    return std::size_t((p.y - y0_) / cell_) * cols_ + std::size_t((p.x - x0_) / cell_);
  };
  // The keys by cell, rising within each; then by position within a cell, rising at each.
  std::vector<std::uint32_t> begin(std::size_t(cols_) * rows_ + 1, 0);
  // Counted one place ahead so that the running sum leaves each cell's start in its own place:
  // counts 2, 0, 3 become 0, 2, 2, 5.
  for (const StepPoint& p : points) ++begin[cellOf(p) + 1];
  for (std::size_t c = 1; c < begin.size(); ++c) begin[c] += begin[c - 1];
  keys_.resize(points.size());
  // A copy serves as the write positions, since begin is needed unchanged below.
  std::vector<std::uint32_t> fill(begin.begin(), begin.end() - 1);
  for (std::uint32_t k = 0; k < points.size(); ++k) keys_[fill[cellOf(points[k])]++] = k;
  const auto byPosition = [&](std::uint32_t a, std::uint32_t b) {
    return points[a].y != points[b].y ? points[a].y < points[b].y : points[a].x < points[b].x;
  };
  cellBegin_.assign(begin.size(), 0);
  keyBegin_.clear();
  positions_.clear();
  for (std::size_t c = 0; c + 1 < begin.size(); ++c) {
    const auto first = keys_.begin() + begin[c], end = keys_.begin() + begin[c + 1];
    // The sort must be stable to keep keys rising at equal positions. A cell of size 1 holds a
    // single position and needs none.
    if (cell_ > 1) std::stable_sort(first, end, byPosition);
    for (auto k = first; k != end; ++k) {
      // Testing for the cell's first key comes first: positions_ may be empty then, or end with
      // another cell's position.
      if (k == first || !(points[*k] == positions_.back())) {
        positions_.push_back(points[*k]);
        keyBegin_.push_back(std::uint32_t(k - keys_.begin()));
      }
    }
    cellBegin_[c + 1] = std::uint32_t(positions_.size());
  }
  // Closing entry, so that EndKey works for the last position too.
  keyBegin_.push_back(std::uint32_t(keys_.size()));
}

// grid_ must be built before the two head arrays, which take their sizes from it; the member order
// in the class ensures this.
NearestTaker::NearestTaker(std::span<const StepPoint> points, std::vector<std::uint32_t> owners, std::size_t ownerCount)
    : grid_(points), owners_(std::move(owners)), used_(ownerCount, false), cellHead_(grid_.Cells()),
      positionHead_(grid_.Positions()) {
  for (std::size_t c = 0; c < cellHead_.size(); ++c) cellHead_[c] = grid_.FirstPosition(c);
  for (std::uint32_t i = 0; i < positionHead_.size(); ++i) positionHead_[i] = grid_.FirstKey(i);
}

// An owner once used stays used, so the head only moves forward and no spent key is looked at
// twice.
std::uint32_t NearestTaker::FirstUnused(std::uint32_t i) {
  const auto keys = grid_.keys();
  std::uint32_t& h = positionHead_[i];
  while (h < grid_.EndKey(i) && used_[owners_[keys[h]]]) ++h;
  return h < grid_.EndKey(i) ? keys[h] : kNoKey;
}

std::uint32_t NearestTaker::TakeNearest(StepPoint p) {
  int bestDistance = std::numeric_limits<int>::max();
  std::uint32_t best = 0;
  const auto cell = [&](std::size_t c) {
    // The head passes only the spent positions at the front of the cell; spent ones further on are
    // skipped in the loop below.
    std::uint32_t& h = cellHead_[c];
    while (h < grid_.EndPosition(c) && FirstUnused(h) == kNoKey) ++h;
    for (std::uint32_t i = h; i < grid_.EndPosition(c); ++i) {
      const std::uint32_t key = FirstUnused(i);
      if (key == kNoKey) continue;
      const int d = StepDistance(p, grid_.Position(i));
      // Cells are not visited in key order, so equal distances have to be settled by key here.
      if (d < bestDistance || (d == bestDistance && key < best)) bestDistance = d, best = key;
    }
  };
  // The bound starts at the largest int, so rings are searched until a first candidate is found,
  // and it shrinks from there.
  grid_.Search(p, cell, [&] { return bestDistance; });
  used_[owners_[best]] = true;
  return best;
}

namespace {

// The k nearest (distance, key) pairs offered so far, nearest first, ties to the lower key.
class NearestList {
public:
  NearestList(std::uint32_t* out, int k) : out_(out), k_(k) { std::fill(out, out + k, kNoKey); }
  // Until the list is full any distance may still enter it.
  int Bound() const { return n_ < k_ ? std::numeric_limits<int>::max() : d_[k_ - 1]; }
  // False when (d, key) does not make the list.
  bool Offer(int d, std::uint32_t key) {
    if (n_ == k_ && !Before(d, key, k_ - 1)) return false;
    // A full list gives up its last entry. With k = 3 and (2,7), (4,1), (5,9), offering (4,0)
    // drops (5,9), shifts (4,1) back and leaves (2,7), (4,0), (4,1).
    int i = n_ < k_ ? n_++ : k_ - 1;
    for (; i > 0 && Before(d, key, i - 1); --i) d_[i] = d_[i - 1], out_[i] = out_[i - 1];
    d_[i] = d, out_[i] = key;
    return true;
  }

private:
  static constexpr int kMax = 32;
  bool Before(int d, std::uint32_t key, int i) const { return d < d_[i] || (d == d_[i] && key < out_[i]); }

  std::uint32_t* out_;
  int k_, n_ = 0;
  int d_[kMax] = {};
};

}  // namespace

std::vector<std::uint32_t> NearestOfOthers(std::span<const StepPoint> points, std::span<const std::uint32_t> owners,
                                           int k) {
  // The upper limit matches the fixed distance array in NearestList.
  k = std::clamp(k, 1, 32);
  std::vector<std::uint32_t> out(points.size() * std::size_t(k));
  if (points.empty()) return out;
  const PointGrid grid(points);
  const auto keys = grid.keys();
  for (std::uint32_t from = 0; from < points.size(); ++from) {
    // The list writes straight into this key's own k slots: with k = 5, key 3 fills out[15] to
    // out[19].
    NearestList list(&out[std::size_t(from) * k], k);
    const StepPoint p = points[from];
    const auto cell = [&](std::size_t c) {
      for (std::uint32_t i = grid.FirstPosition(c); i < grid.EndPosition(c); ++i) {
        const int d = StepDistance(p, grid.Position(i));
        // Equal distances go on, since a lower key can still displace the last entry.
        if (d > list.Bound()) continue;
        for (std::uint32_t j = grid.FirstKey(i); j < grid.EndKey(i); ++j) {
          // The keys after a refused one are as far and higher.
          if (owners[keys[j]] != owners[from] && !list.Offer(d, keys[j])) break;
        }
      }
    };
    // A key with fewer than k others to find never fills its list, so its search covers the whole
    // grid.
    grid.Search(p, cell, [&] { return list.Bound(); });
  }
  return out;
}
