/*
 * Turns strokes into longer chains by pairing stroke ends that touch or lie one step apart.
 * EndPairing looks up candidate ends in a point grid and records each pair both ways in its link
 * table, while ChainSets tells it which strokes already hang together. JoinStrokes then walks the
 * finished table from a free end of each chain and copies the points out. That walk comes to an
 * end only because pairing never joins a chain to itself.
 */
#include "drawing/plan/StrokeChains.h"

#include <numeric>
#include <vector>

#include "drawing/plan/PointGrid.h"

namespace {

// Which strokes are already one chain.
class ChainSets {
public:
  explicit ChainSets(std::size_t n) : parent_(n), size_(n, 1) { std::iota(parent_.begin(), parent_.end(), 0u); }
  std::uint32_t Find(std::uint32_t s) {
    while (parent_[s] != s) s = parent_[s] = parent_[parent_[s]];
    return s;
  }
  void Join(std::uint32_t a, std::uint32_t b) {
    // PairEnd calls this only for two different chains; with one root for both, its size would be
    // counted twice.
    a = Find(a), b = Find(b);
    if (size_[a] < size_[b]) std::swap(a, b);
    parent_[b] = a;
    size_[a] += size_[b];
  }

private:
  std::vector<std::uint32_t> parent_, size_;
};

// End 2 i is stroke i's first point, end 2 i + 1 its last; link[end] is the end it joins.
class EndPairing {
public:
  explicit EndPairing(const Strokes& strokes)
      : ends_(EndsOf(strokes)), sets_(strokes.Count()), link_(ends_.size(), kNoKey), grid_(ends_),
        head_(grid_.Positions()) {
    for (std::uint32_t i = 0; i < head_.size(); ++i) head_[i] = grid_.FirstKey(i);
  }

  std::vector<std::uint32_t> Pair() {
    for (const int distance : {0, 1})
      for (std::uint32_t e = 0; e < ends_.size(); ++e)
        if (link_[e] == kNoKey) PairEnd(e, distance);
    // Moving the table out leaves the object spent, so Pair works once.
    return std::move(link_);
  }

private:
  static std::vector<StepPoint> EndsOf(const Strokes& strokes) {
    std::vector<StepPoint> ends;
    ends.reserve(2 * strokes.Count());
    // Each stroke needs at least one point, as front() and back() of an empty one are undefined.
    for (std::size_t i = 0; i < strokes.Count(); ++i)
      ends.insert(ends.end(), {strokes.Stroke(i).front(), strokes.Stroke(i).back()});
    return ends;
  }

  void PairEnd(std::uint32_t e, int distance) {
    std::uint32_t best = kNoKey;
    const std::uint32_t own = sets_.Find(e / 2);
    const auto keys = grid_.keys();
    const auto cell = [&](std::size_t c) {
      for (std::uint32_t i = grid_.FirstPosition(c); i < grid_.EndPosition(c); ++i) {
        if (StepDistance(ends_[e], grid_.Position(i)) != distance) continue;
        // Moves only past linked ends, which stay linked for good. Ends of e's own chain are
        // skipped by j instead, since they may still suit another chain.
        std::uint32_t& h = head_[i];
        while (h < grid_.EndKey(i) && link_[keys[h]] != kNoKey) ++h;
        // The first free key of another chain is the lowest here.
        for (std::uint32_t j = h; j < grid_.EndKey(i); ++j) {
          if (link_[keys[j]] != kNoKey || sets_.Find(keys[j] / 2) == own) continue;
          best = std::min(best, keys[j]);
          break;
        }
      }
    };
    // The reach stays at distance even after a hit, as another position may hold a lower key.
    grid_.Search(ends_[e], cell, [&] { return distance; });
    if (best == kNoKey) return;
    link_[e] = best, link_[best] = e;
    sets_.Join(e / 2, best / 2);
  }

  std::vector<StepPoint> ends_;
  ChainSets sets_;
  std::vector<std::uint32_t> link_;
  PointGrid grid_;
  std::vector<std::uint32_t> head_;  // by position: the first key that may be free
};

}  // namespace

Strokes JoinStrokes(const Strokes& strokes) {
  const std::vector<std::uint32_t> link = EndPairing(strokes).Pair();
  // From an end, along the chain to its free end on that side.
  const auto freeEnd = [&](std::uint32_t k) {
    while (link[k] != kNoKey) k = link[k] ^ 1;
    return k;
  };
  Strokes chains;
  chains.points.reserve(strokes.points.size());
  std::vector<bool> done(strokes.Count(), false);
  for (std::uint32_t i = 0; i < strokes.Count(); ++i) {
    if (done[i]) continue;
    chains.starts.push_back(std::uint32_t(chains.points.size()));
    // k is the end where the chain enters a stroke, k ^ 1 the end where it leaves. With link[1] =
    // 3 and link[3] = 1 the free ends are 0 and 2: k = 0 writes stroke 0 forwards, k = link[1] = 3
    // writes stroke 1 reversed, and the free end 2 stops the loop.
    for (std::uint32_t k = std::min(freeEnd(2 * i), freeEnd(2 * i + 1));; k = link[k ^ 1]) {
      done[k / 2] = true;
      const auto p = strokes.Stroke(k / 2);
      const bool reversed = (k & 1) != 0;
      for (std::size_t j = 0; j < p.size(); ++j) {
        const StepPoint q = reversed ? p[p.size() - 1 - j] : p[j];
        // Only an exact meeting drops a point; ends one step apart both stay. The size test keeps
        // a chain's first point from being compared with the chain before it.
        if (j == 0 && chains.points.size() > chains.starts.back() && chains.points.back() == q) continue;
        chains.points.push_back(q);
      }
      if (link[k ^ 1] == kNoKey) break;
    }
  }
  return chains;
}
