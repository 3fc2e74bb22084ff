/*
 * Picks the order and direction in which strokes are drawn so that the pen travels less while it
 * is up. Orders are lists of index and direction whose cost TravelSteps measures, so they can be
 * compared without copying points. ShorterTravelStrokes sets the better of file and greedy order
 * against an improved tour over joined strokes, and writes out only the winner as points.
 */
#include "drawing/plan/StrokeOrder.h"

#include "drawing/plan/PointGrid.h"
#include "drawing/plan/StrokeChains.h"
#include "drawing/plan/Tour.h"
#include "drawing/plan/TourImprove.h"

namespace {

// The strokes in this order, each as drawn.
Strokes OrderedStrokes(const Strokes& strokes, const std::vector<OrderedStroke>& order) {
  Strokes out;
  out.points.reserve(strokes.points.size());
  out.starts.reserve(order.size());
  for (const OrderedStroke& o : order) {
    const auto p = strokes.Stroke(o.index);
    out.starts.push_back(std::uint32_t(out.points.size()));
    if (o.reversed) out.points.insert(out.points.end(), p.rbegin(), p.rend());
    else out.points.insert(out.points.end(), p.begin(), p.end());
  }
  return out;
}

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
  // Candidate 2 i + reversed is stroke i's start that way: the lower key wins a tie, which is the
  // lower file index, then forwards.
  std::vector<StepPoint> starts;
  std::vector<std::uint32_t> owners;
  starts.reserve(2 * strokes.Count());
  owners.reserve(2 * strokes.Count());
  for (std::uint32_t i = 0; i < strokes.Count(); ++i) {
    starts.insert(starts.end(), {strokes.Stroke(i).front(), strokes.Stroke(i).back()});
    owners.insert(owners.end(), {i, i});
  }
  NearestTaker taker(starts, std::move(owners), strokes.Count());
  StepPoint at = start;
  for (std::size_t n = 0; n < strokes.Count(); ++n) {
    // A taken stroke must not come up again from its other end, which is why both its candidates
    // carry the same owner. Key 5, say, is stroke 2 entered at its last point, which leaves the
    // pen at its first.
    const std::uint32_t key = taker.TakeNearest(at);
    order.push_back({key / 2, (key & 1) != 0});
    at = LastOf(strokes, order.back());
  }
  return order;
}

// Only the gaps count, not the strokes' own lengths or a way back at the end. From (0, 0), a
// stroke from (3, 1) to (5, 1) and then one starting at (5, 4) cost 3 + 3 = 6.
std::uint64_t TravelSteps(const Strokes& strokes, const std::vector<OrderedStroke>& order, StepPoint start) {
  std::uint64_t steps = 0;
  StepPoint at = start;
  for (const OrderedStroke& o : order) {
    steps += std::uint64_t(StepDistance(at, FirstOf(strokes, o)));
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

Strokes ShorterTravelStrokes(const Strokes& strokes, StepPoint start, std::uint64_t budget) {
  const std::vector<OrderedStroke> order = ShorterTravelOrder(strokes, start);
  const Strokes chains = JoinStrokes(strokes);
  Tour tour = GreedyTour(chains, start);
  ImproveTour(chains, start, tour, budget);
  // The tour's figure leaves out the single steps between joined strokes, since those are drawn.
  // On a tie the strokes stay unjoined.
  if (TourTravel(chains, tour, start) < TravelSteps(strokes, order, start)) return TourStrokes(chains, tour);
  return OrderedStrokes(strokes, order);
}
