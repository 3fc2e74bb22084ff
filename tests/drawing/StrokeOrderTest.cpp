#include "drawing/StrokeOrder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "drawing/DrawingTestSupport.h"

namespace {

using Order = std::vector<OrderedStroke>;

TEST(StrokeOrder, GreedyTakesTheNearestStartEitherWay) {
  static const struct {
    StrokeList strokes;
    Order order;
    const char* why;
  } cases[] = {
      {{{{100, 0}, {200, 0}}, {{10, 0}, {50, 0}}}, {{1, false}, {0, false}}, "nearest first"},
      {{{{100, 0}, {5, 5}}}, {{0, true}}, "its end is nearer: reversed"},
      {{{{7, 0}, {9, 9}}, {{0, 7}, {50, 50}}}, {{0, false}, {1, false}}, "a tie in distance: the lower index"},
      {{{{7, 7}, {-7, -7}}}, {{0, false}}, "both ends as near: forwards"},
      {{{{3, 4}, {100, 100}}, {{4, 3}, {50, 50}}}, {{0, false}, {1, true}}, "distance is max(|dx|, |dy|)"},
      {{{{50, 0}, {60, 0}}, {{20, 0}}, {{60, 0}, {70, 0}}}, {{1, false}, {0, false}, {2, false}},
       "a dot is a stroke like any other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(GreedyOrder(Make(c.strokes), {0, 0}), c.order);
  }
}

TEST(StrokeOrder, FileOrderStaysUnlessTheGreedyOneIsStrictlyShorter) {
  static const struct {
    StrokeList strokes;
    Order order;
    const char* why;
  } cases[] = {
      {{{{10, 0}, {20, 0}}, {{30, 0}, {40, 0}}}, {{0, false}, {1, false}}, "file order is already greedy"},
      // Greedy: (-3, 0) 3 away, (-4, 0) 1, (3, 0) 7: 11 steps; file order: 4 + 1 + 6, also 11.
      {{{{-4, 0}}, {{-3, 0}}, {{3, 0}}}, {{0, false}, {1, false}, {2, false}}, "as long: file order"},
      // Greedy: (-4, 1) 4, (-8, 0) 4, (5, 0) 13: 21; file order: 5 + 9 + 4 = 18.
      {{{{5, 0}}, {{-4, 1}}, {{-8, 0}}}, {{0, false}, {1, false}, {2, false}}, "greedy is longer: file order"},
      {{{{100, 0}, {110, 0}}, {{5, 0}, {6, 0}}}, {{1, false}, {0, false}}, "greedy is shorter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ShorterTravelOrder(Make(c.strokes), {0, 0}), c.order);
  }
}

// The grid search gives what the plain search over every stroke gives, on random drawings dense
// and sparse, with many ties.
TEST(StrokeOrder, GreedyMatchesTheExhaustiveSearch) {
  std::mt19937 rng(12);
  for (int round = 0; round < 20; ++round) {
    const int n = 1 + int(rng() % 300);
    const int spread = round % 2 ? 300 : 10;
    StrokeList list(n);
    for (auto& stroke : list) {
      const int len = 1 + int(rng() % 3);
      for (int k = 0; k < len; ++k)
        stroke.push_back({std::int16_t(int(rng() % (2 * spread + 1)) - spread), std::int16_t(int(rng() % (2 * spread + 1)) - spread)});
    }
    const Strokes s = Make(list);
    Order expected;
    std::vector<bool> used(n, false);
    StepPoint at{0, 0};
    for (int taken = 0; taken < n; ++taken) {
      int bestD = 1 << 30, bestKey = 0;
      for (int i = 0; i < n; ++i) {
        if (used[i]) continue;
        for (int rev = 0; rev < 2; ++rev) {
          const StepPoint p = rev ? list[i].back() : list[i].front();
          const int d = std::max(std::abs(p.x - at.x), std::abs(p.y - at.y));
          if (d < bestD) bestD = d, bestKey = 2 * i + rev;
        }
      }
      used[bestKey / 2] = true;
      expected.push_back({std::uint32_t(bestKey / 2), (bestKey & 1) != 0});
      at = LastOf(s, expected.back());
    }
    SCOPED_TRACE(round);
    ASSERT_EQ(GreedyOrder(s, {0, 0}), expected);
  }
}

}  // namespace
