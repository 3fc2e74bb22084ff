#include "drawing/plan/PointGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

namespace {

// The grid's lists are those of the plain search over every position, on dense positions with
// many ties and on sparse ones, a few owners holding several positions.
TEST(PointGrid, NearestOfOthersMatchesTheExhaustiveSearch) {
  std::mt19937 rng(3);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const int n = 1 + int(rng() % 200), spread = round % 3 == 0 ? 4 : 300, k = 1 + round % 6;
    std::vector<StepPoint> points(n);
    std::vector<std::uint32_t> owners(n);
    for (int i = 0; i < n; ++i) {
      points[i] = {std::int16_t(int(rng() % (2 * spread + 1)) - spread),
                   std::int16_t(int(rng() % (2 * spread + 1)) - spread)};
      owners[i] = std::uint32_t(i % 3 == 1 ? i - 1 : i);  // some share their owner with the one before
    }
    const std::vector<std::uint32_t> lists = NearestOfOthers(points, owners, k);
    for (int i = 0; i < n; ++i) {
      std::vector<std::pair<int, std::uint32_t>> all;
      for (int j = 0; j < n; ++j)
        if (owners[j] != owners[i]) all.push_back({StepDistance(points[i], points[j]), std::uint32_t(j)});
      std::sort(all.begin(), all.end());
      for (int t = 0; t < k; ++t)
        ASSERT_EQ(lists[std::size_t(i) * k + t], t < int(all.size()) ? all[t].second : kNoKey) << i << " " << t;
    }
  }
}

}  // namespace
