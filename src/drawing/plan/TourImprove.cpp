#include "drawing/plan/TourImprove.h"

#include <deque>
#include <span>
#include <vector>

#include "drawing/plan/PointGrid.h"
#include "drawing/plan/StrokeChains.h"

namespace {

constexpr int kNear = 10;  // neighbours looked at around each stroke end

// A move that was looked at: its gain in steps and how to make it.
struct Move {
  enum Kind : std::uint8_t { None, Reverse, Shift } kind = None;
  std::int64_t gain = 0;
  int from = 0, to = 0;   // Reverse: the positions from..to; Shift: the run from..to
  int after = 0;          // Shift: the run goes after this position (-1: first)
  bool reversed = false;  // Shift: the run turned round
};

// Node 2 s + side is stroke s's first (side 0) or last point, a closed stroke's entry for both;
// node 2 n is the start. The tour holds the order; positions run 0..n-1, and -1 is the start.
class Improver {
public:
  Improver(const Strokes& strokes, StepPoint start, Tour& tour, std::int64_t budget)
      : strokes_(strokes), tour_(tour), n_(int(tour.stroke.size())), startNode_(2 * std::uint32_t(n_)), pos_(n_),
        closed_(n_), node_(2 * std::size_t(n_) + 1), queued_(n_, false), budget_(budget) {
    for (int p = 0; p < n_; ++p) pos_[tour_.stroke[p]] = p;
    for (int s = 0; s < n_; ++s) closed_[s] = IsClosed(strokes_.Stroke(s));
    node_[startNode_] = start;
    PlaceNodes();
  }

  Improvement Run() {
    if (n_ < 2) return Result();
    for (int p = 0; p < n_; ++p) Queue(p);
    while (budget_ > 0) {
      while (!queue_.empty() && budget_ > 0) {
        const std::uint32_t s = queue_.front();
        queue_.pop_front();
        queued_[s] = false;
        const Move m = Best(pos_[s]);
        if (m.kind != Move::None) Make(m), Queue(pos_[s]);
      }
      if (budget_ <= 0 || !Reenter()) break;
      PlaceNodes();
    }
    return Result();
  }

private:
  Improvement Result() const { return {saved_, budget_ > 0 ? std::uint64_t(budget_) : 0}; }

  // The node positions and, around each, the nearest nodes of other strokes. A closed stroke is
  // one position among the neighbours, both of its nodes share its list.
  void PlaceNodes() {
    std::vector<StepPoint> points;
    std::vector<std::uint32_t> owners, nodes;
    nodeList_.assign(node_.size(), 0);
    for (std::uint32_t s = 0; s < std::uint32_t(n_); ++s) {
      const auto p = strokes_.Stroke(s);
      node_[2 * s] = closed_[s] ? p[tour_.entry[s]] : p.front();
      node_[2 * s + 1] = closed_[s] ? p[tour_.entry[s]] : p.back();
      for (std::uint32_t side = 0; side < (closed_[s] ? 1u : 2u); ++side) {
        nodeList_[2 * s + side] = std::uint32_t(nodes.size());
        points.push_back(node_[2 * s + side]), owners.push_back(s), nodes.push_back(2 * s + side);
      }
      if (closed_[s]) nodeList_[2 * s + 1] = nodeList_[2 * s];
    }
    nodeList_[startNode_] = std::uint32_t(nodes.size());
    points.push_back(node_[startNode_]), owners.push_back(std::uint32_t(n_)), nodes.push_back(startNode_);
    near_ = NearestOfOthers(points, owners, kNear);
    budget_ -= std::int64_t(near_.size());
    for (std::uint32_t& k : near_)
      if (k != kNoKey) k = nodes[k];
  }

  std::span<const std::uint32_t> Near(std::uint32_t node) const {
    return {near_.data() + std::size_t(nodeList_[node]) * kNear, std::size_t(kNear)};
  }

  std::uint32_t InNode(int p) const { return 2 * tour_.stroke[p] + tour_.reversed[p]; }
  std::uint32_t OutNode(int p) const { return p < 0 ? startNode_ : 2 * tour_.stroke[p] + 1 - tour_.reversed[p]; }
  StepPoint In(int p) const { return node_[InNode(p)]; }
  StepPoint Out(int p) const { return node_[OutNode(p)]; }
  // Steps from a to position p; nothing past the last.
  int To(StepPoint a, int p) const { return p >= n_ ? 0 : StepDistance(a, In(p)); }
  // The travel into position p.
  int Edge(int p) const { return To(Out(p - 1), p); }
  int PosOf(std::uint32_t node) const { return node == startNode_ ? -1 : pos_[node / 2]; }
  // Whether node leaves position j, or enters it; a closed stroke's node does both.
  bool LeavesAt(std::uint32_t node, int j) const { return j < 0 || closed_[node / 2] || node == OutNode(j); }
  bool EntersAt(std::uint32_t node, int j) const { return j >= 0 && (closed_[node / 2] || node == InNode(j)); }

  static void Keep(Move& best, const Move& m) {
    if (m.gain > best.gain) best = m;
  }

  Move Best(int p) {
    Move best;
    TwoOpt(p, best);
    if (p + 1 < n_) TwoOpt(p + 1, best);
    for (int length = 1; length <= 3; ++length) {
      if (p + length - 1 < n_) OrOpt(p, p + length - 1, best);
      if (length > 1 && p - length + 1 >= 0) OrOpt(p - length + 1, p, best);
    }
    return best;
  }

  // Breaking the travel into position i and one more, joined again the other way: a new travel
  // from either end of the broken one is shorter than it.
  void TwoOpt(int i, Move& best) {
    const StepPoint x = Out(i - 1), y = In(i);
    const int xy = StepDistance(x, y);
    for (const std::uint32_t z : Near(OutNode(i - 1))) {
      if (z == kNoKey) break;
      --budget_;
      const int xz = StepDistance(x, node_[z]);
      if (xz >= xy) break;
      const int j = PosOf(z);
      if (j >= i && LeavesAt(z, j)) Keep(best, {Move::Reverse, xy + Edge(j + 1) - xz - To(y, j + 1), i, j});
    }
    for (const std::uint32_t z : Near(InNode(i))) {
      if (z == kNoKey) break;
      --budget_;
      const int yz = StepDistance(y, node_[z]);
      if (yz >= xy) break;
      const int j = PosOf(z);
      if (j >= 0 && j < i && EntersAt(z, j))
        Keep(best, {Move::Reverse, Edge(j) + xy - StepDistance(Out(j - 1), x) - yz, j, i - 1});
    }
  }

  // The run s..e taken out and put in between two strokes near one of its ends.
  void OrOpt(int s, int e, Move& best) {
    --budget_;
    const std::int64_t taken = Edge(s) + Edge(e + 1) - To(Out(s - 1), e + 1);
    if (taken <= 0) return;
    const StepPoint a = In(s), b = Out(e);
    const auto put = [&](std::int64_t cost, int after, bool reversed) {
      Keep(best, {Move::Shift, taken - cost, s, e, after, reversed});
    };
    const auto outside = [&](int j) { return j < s || j > e; };
    for (const int end : {0, 1}) {
      const StepPoint here = end ? b : a, there = end ? a : b;
      for (const std::uint32_t z : Near(end ? OutNode(e) : InNode(s))) {
        if (z == kNoKey) break;
        --budget_;
        const int d = StepDistance(here, node_[z]);
        if (d >= taken) break;
        const int j = PosOf(z);
        if (!outside(j)) continue;
        // After position j, z leading to this end; the run forwards when this end is its first.
        if (LeavesAt(z, j) && j != s - 1) put(d + To(there, j + 1) - To(node_[z], j + 1), j, end == 1);
        // Before position j, this end leading to z.
        if (EntersAt(z, j) && j != e + 1) {
          const StepPoint u = Out(j - 1);
          put(StepDistance(u, there) + d - StepDistance(u, node_[z]), j - 1, end == 0);
        }
      }
    }
  }

  void Make(const Move& m) {
    saved_ += std::uint64_t(m.gain);
    // The strokes beside every travel that changes look again.
    const int at[] = {m.from - 1, m.from, m.to, m.to + 1, m.after, m.after + 1};
    std::uint32_t touched[6];
    int count = 0;
    for (int k = 0; k < (m.kind == Move::Shift ? 6 : 4); ++k)
      if (at[k] >= 0 && at[k] < n_) touched[count++] = tour_.stroke[at[k]];
    if (m.kind == Move::Reverse) {
      ReverseRun(m.from, m.to);
    } else if (m.after > m.to) {
      // Run A, then B up to after: reversing both and then B alone leaves B, A turned round.
      const int rest = m.after - m.to;
      ReverseRun(m.from, m.after);
      ReverseRun(m.from, m.from + rest - 1);
      if (!m.reversed) ReverseRun(m.from + rest, m.after);
    } else {
      const int length = m.to - m.from + 1;
      ReverseRun(m.after + 1, m.to);
      ReverseRun(m.after + 1 + length, m.to);
      if (!m.reversed) ReverseRun(m.after + 1, m.after + length);
    }
    for (int k = 0; k < count; ++k) Queue(pos_[touched[k]]);
  }

  // Positions i..j taken backwards, each stroke reversed.
  void ReverseRun(int i, int j) {
    budget_ -= j - i + 1;
    for (; i < j; ++i, --j) {
      std::swap(tour_.stroke[i], tour_.stroke[j]);
      std::swap(tour_.reversed[i], tour_.reversed[j]);
      tour_.reversed[i] ^= 1, tour_.reversed[j] ^= 1;
      pos_[tour_.stroke[i]] = i, pos_[tour_.stroke[j]] = j;
    }
    if (i == j) tour_.reversed[i] ^= 1;
  }

  // Each closed stroke entered where the way to it and on from it is shortest, moved only for a
  // strictly shorter way. Whether any moved.
  bool Reenter() {
    bool moved = false;
    for (int p = 0; p < n_ && budget_ > 0; ++p) {
      const std::uint32_t s = tour_.stroke[p];
      if (!closed_[s]) continue;
      const auto points = strokes_.Stroke(s);
      const StepPoint from = Out(p - 1);
      const auto way = [&](StepPoint q) {
        return StepDistance(from, q) + (p + 1 < n_ ? StepDistance(q, In(p + 1)) : 0);
      };
      std::uint32_t entry = tour_.entry[s];
      int shortest = way(points[entry]);
      for (std::uint32_t k = 0; k + 1 < points.size(); ++k)
        if (way(points[k]) < shortest) shortest = way(points[k]), entry = k;
      budget_ -= std::int64_t(points.size());
      if (entry == tour_.entry[s]) continue;
      saved_ += std::uint64_t(way(points[tour_.entry[s]]) - shortest);
      tour_.entry[s] = entry;
      node_[2 * s] = node_[2 * s + 1] = points[entry];
      for (int q = p - 1; q <= p + 1; ++q) Queue(q);
      moved = true;
    }
    return moved;
  }

  void Queue(int p) {
    if (p < 0 || p >= n_ || queued_[tour_.stroke[p]]) return;
    queued_[tour_.stroke[p]] = true;
    queue_.push_back(tour_.stroke[p]);
  }

  const Strokes& strokes_;
  Tour& tour_;
  const int n_;
  const std::uint32_t startNode_;
  std::vector<int> pos_;  // by stroke
  std::vector<bool> closed_;
  std::vector<StepPoint> node_;
  std::vector<std::uint32_t> nodeList_, near_;
  std::vector<bool> queued_;
  std::deque<std::uint32_t> queue_;
  std::int64_t budget_;
  std::uint64_t saved_ = 0;
};

}  // namespace

Improvement ImproveTour(const Strokes& strokes, StepPoint start, Tour& tour, std::uint64_t budget) {
  return Improver(strokes, start, tour, std::int64_t(std::min<std::uint64_t>(budget, INT64_MAX))).Run();
}
