#include "drawing/StrokeOrder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

int Distance(StepPoint a, StepPoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// The start points of every stroke both ways, filed in square cells so that the nearest can be
// found ring by ring around a position. An entry's key is 2 index + reversed: the lower key wins a
// tie, which is the lower file index, then forwards. Each cell lists its keys in rising order.
class StartIndex {
public:
  explicit StartIndex(const Strokes& s) : strokes_(s), used_(s.Count(), false) {
    int x0 = std::numeric_limits<int>::max(), y0 = x0, x1 = std::numeric_limits<int>::min(), y1 = x1;
    for (const StepPoint& p : s.points) {
      x0 = std::min(x0, int(p.x)), y0 = std::min(y0, int(p.y));
      x1 = std::max(x1, int(p.x)), y1 = std::max(y1, int(p.y));
    }
    x0_ = x0, y0_ = y0;
    const int span = std::max(x1 - x0, y1 - y0) + 1;
    cell_ = std::max(1, (span + kMaxCells - 1) / kMaxCells);
    cols_ = (x1 - x0) / cell_ + 1;
    rows_ = (y1 - y0) / cell_ + 1;
    begin_.assign(std::size_t(cols_) * rows_ + 1, 0);
    for (std::uint32_t k = 0; k < 2 * s.Count(); ++k) ++begin_[CellOf(Start(k)) + 1];
    for (std::size_t c = 1; c < begin_.size(); ++c) begin_[c] += begin_[c - 1];
    keys_.resize(2 * s.Count());
    std::vector<std::uint32_t> fill(begin_.begin(), begin_.end() - 1);
    for (std::uint32_t k = 0; k < 2 * s.Count(); ++k) keys_[fill[CellOf(Start(k))]++] = k;
    head_.assign(begin_.begin(), begin_.end() - 1);
  }

  // The nearest unused start from p, marked used with its stroke.
  OrderedStroke TakeNearest(StepPoint p) {
    best_ = {std::numeric_limits<int>::max(), 0};
    const int cx = std::clamp((p.x - x0_) / cell_, 0, cols_ - 1);
    const int cy = std::clamp((p.y - y0_) / cell_, 0, rows_ - 1);
    // Outside the grid, the distance to its nearest cell is a lower bound too.
    const int outside = std::max(std::max(x0_ - p.x, p.x - (x0_ + cols_ * cell_ - 1)),
                                 std::max(y0_ - p.y, p.y - (y0_ + rows_ * cell_ - 1)));
    for (int r = 0;; ++r) {
      // Cells of ring r hold nothing nearer than this.
      const int lowest = std::max(outside, r == 0 ? 0 : (r - 1) * cell_ + 1);
      if (lowest > best_.distance) break;
      if (r > cols_ + rows_) break;
      Ring(cx, cy, r, p);
    }
    const std::uint32_t key = best_.key;
    used_[key / 2] = true;
    return {key / 2, (key & 1) != 0};
  }

private:
  static constexpr int kMaxCells = 1024;

  struct Best {
    int distance;
    std::uint32_t key;
  };

  StepPoint Start(std::uint32_t key) const {
    const auto s = strokes_.Stroke(key / 2);
    return (key & 1) ? s.back() : s.front();
  }
  std::size_t CellOf(StepPoint p) const {
    return std::size_t((p.y - y0_) / cell_) * cols_ + std::size_t((p.x - x0_) / cell_);
  }

  void Ring(int cx, int cy, int r, StepPoint p) {
    if (r == 0) return Cell(cx, cy, p);
    for (int dx = -r; dx <= r; ++dx) Cell(cx + dx, cy - r, p), Cell(cx + dx, cy + r, p);
    for (int dy = -r + 1; dy <= r - 1; ++dy) Cell(cx - r, cy + dy, p), Cell(cx + r, cy + dy, p);
  }

  void Cell(int x, int y, StepPoint p) {
    if (x < 0 || y < 0 || x >= cols_ || y >= rows_) return;
    const std::size_t c = std::size_t(y) * cols_ + x;
    std::uint32_t& h = head_[c];
    while (h < begin_[c + 1] && used_[keys_[h] / 2]) ++h;
    for (std::uint32_t i = h; i < begin_[c + 1]; ++i) {
      const std::uint32_t key = keys_[i];
      if (used_[key / 2]) continue;
      const int d = Distance(p, Start(key));
      if (d < best_.distance || (d == best_.distance && key < best_.key)) best_ = {d, key};
      if (cell_ == 1) break;  // one position per cell: the first unused key is its best
    }
  }

  const Strokes& strokes_;
  std::vector<bool> used_;
  int x0_ = 0, y0_ = 0, cell_ = 1, cols_ = 1, rows_ = 1;
  std::vector<std::uint32_t> begin_, keys_, head_;
  Best best_{};
};

}  // namespace

std::vector<OrderedStroke> FileOrder(const Strokes& strokes) {
  std::vector<OrderedStroke> order(strokes.Count());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i].index = i;
  return order;
}

std::vector<OrderedStroke> GreedyOrder(const Strokes& strokes, StepPoint start) {
  std::vector<OrderedStroke> order;
  order.reserve(strokes.Count());
  if (strokes.Count() == 0) return order;
  StartIndex index(strokes);
  StepPoint at = start;
  for (std::size_t n = 0; n < strokes.Count(); ++n) {
    order.push_back(index.TakeNearest(at));
    at = LastOf(strokes, order.back());
  }
  return order;
}

std::uint64_t TravelSteps(const Strokes& strokes, const std::vector<OrderedStroke>& order, StepPoint start) {
  std::uint64_t steps = 0;
  StepPoint at = start;
  for (const OrderedStroke& o : order) {
    steps += std::uint64_t(Distance(at, FirstOf(strokes, o)));
    at = LastOf(strokes, o);
  }
  return steps;
}

std::vector<OrderedStroke> ShorterTravelOrder(const Strokes& strokes, StepPoint start) {
  std::vector<OrderedStroke> greedy = GreedyOrder(strokes, start);
  std::vector<OrderedStroke> file = FileOrder(strokes);
  if (TravelSteps(strokes, greedy, start) < TravelSteps(strokes, file, start)) return greedy;
  return file;
}
