/*
 * Checks tours, which hold an order of strokes, the direction of each and the point where a closed
 * one is entered. GreedyTour builds a tour, ImproveTour changes it in place within a budget,
 * TourTravel measures it and TourStrokes writes it out as strokes. The tables give small drawings
 * with their exact travel, and random drawings check that the reported saving agrees with the
 * measured one.
 */
#include "drawing/plan/Tour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "drawing/support/StrokeLists.h"
#include "drawing/plan/TourImprove.h"

namespace {

// The first point is repeated at the end, which makes the stroke closed.
const std::vector<StepPoint> kSquare = {{10, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 0}};

TEST(Tour, GreedyEntersAClosedStrokeAtThePointNearestThePen) {
  static const struct {
    StrokeList strokes;
    StepPoint start;
    StrokeList drawn;
    std::uint64_t travel;
    const char* why;
    // clang-format off
  } cases[] = {
      {{kSquare}, {25, 12}, {{{20, 10}, {10, 10}, {10, 0}, {20, 0}, {20, 10}}}, 5, "round from the nearest point to it"},
      {{kSquare}, {15, -5}, {kSquare}, 5, "as near as another: the earlier point"},
      {{kSquare, {{18, 16}, {0, 30}}}, {25, 12}, {{{20, 10}, {10, 10}, {10, 0}, {20, 0}, {20, 10}}, {{18, 16}, {0, 30}}}, 11,
       "on from the point it was entered at"},
      {{{{5, 0}, {1, 0}}}, {0, 0}, {{{1, 0}, {5, 0}}}, 1, "an open stroke at its nearer end"},
      {{{{0, 0}, {3, 0}, {0, 0}}}, {3, 1}, {{{3, 0}, {0, 0}, {3, 0}}}, 1, "a back-and-forth line is closed too"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Strokes s = Make(c.strokes);
    const Tour t = GreedyTour(s, c.start);
    EXPECT_EQ(ListOf(TourStrokes(s, t)), c.drawn);
    // A closed stroke leaves the pen where it was entered. In the third row it is 5 steps from
    // (25, 12) to (20, 10), then 6 from there to (18, 16): 11.
    EXPECT_EQ(TourTravel(s, t, c.start), c.travel);
  }
}

TEST(Tour, ImprovementFindsWhatGreedyMisses) {
  static const struct {
    StrokeList strokes;
    StrokeList drawn;
    std::uint64_t greedy, improved;
    const char* why;
    // clang-format off
  } cases[] = {
      // Greedy goes right first, then all the way back.
      {{{{2, 0}}, {{-3, 0}}, {{5, 0}}}, {{{-3, 0}}, {{2, 0}}, {{5, 0}}}, 13, 11, "the nearest first is not the best"},
      // Greedy enters the square at (50, 0), the first of two as near; (50, 10) is on the way.
      {{{{50, 0}, {60, 0}, {60, 10}, {50, 10}, {50, 0}}, {{55, 40}, {55, 60}}},
       {{{50, 10}, {50, 0}, {60, 0}, {60, 10}, {50, 10}}, {{55, 40}, {55, 60}}}, 90, 80,
       "a closed stroke entered where the way to it and on is shortest"},
      // Greedy: 1 from (45, 40), 2, then 0 far back; 2 and 1 taken backwards lead on to 0.
      {{{{50, 50}, {55, 55}}, {{45, 40}, {55, 20}}, {{50, 25}, {50, 15}}},
       {{{50, 15}, {50, 25}}, {{55, 20}, {45, 40}}, {{50, 50}, {55, 55}}}, 45 + 5 + 35, 50 + 5 + 10, "a run turned round"},
      // Greedy: 3, 0, 1, 2; 0 and 1 each the other way round.
      {{{{55, 20}, {55, 50}}, {{30, 25}, {45, 20}}, {{5, 50}, {0, 55}}, {{15, 5}, {50, 30}}},
       {{{15, 5}, {50, 30}}, {{55, 50}, {55, 20}}, {{45, 20}, {30, 25}}, {{5, 50}, {0, 55}}}, 15 + 10 + 25 + 40,
       15 + 20 + 10 + 25, "strokes turned round"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Strokes s = Make(c.strokes);
    Tour t = GreedyTour(s, {0, 0});
    // Measured before ImproveTour, which overwrites t. In the first row greedy travels 2 + 3 + 8 =
    // 13, and the improved tour 3 + 5 + 3 = 11.
    EXPECT_EQ(TourTravel(s, t, {0, 0}), c.greedy);
    ImproveTour(s, {0, 0}, t, 1000);
    EXPECT_EQ(ListOf(TourStrokes(s, t)), c.drawn);
    EXPECT_EQ(TourTravel(s, t, {0, 0}), c.improved);
  }
}

// On random drawings, any budget: every stroke once, the travel shorter by what the moves
// reckoned, and the same tour for the same budget.
TEST(Tour, ImprovementSavesWhatItReckonsAndRepeatsItself) {
  std::mt19937 rng(8);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const int n = 1 + int(rng() % 400), spread = round % 2 ? 300 : 20;
    StrokeList list(n);
    for (auto& stroke : list) {
      const int len = 1 + int(rng() % 4);
      for (int k = 0; k < len; ++k)
        stroke.push_back({std::int16_t(int(rng() % (2 * spread + 1)) - spread),
                          std::int16_t(int(rng() % (2 * spread + 1)) - spread)});
      // A stroke of one point can get that point twice here, so dots written as two equal points
      // are tried too.
      if (rng() % 3 == 0) stroke.push_back(stroke.front());
    }
    const Strokes s = Make(list);
    const StepPoint start{std::int16_t(int(rng() % 601) - 300), 0};
    const std::uint64_t budget = round % 4 == 0 ? rng() % 2000 : 1'000'000;
    Tour t = GreedyTour(s, start);
    const std::uint64_t greedy = TourTravel(s, t, start);
    // A copy from before the improvement, so that the second run below starts from the same tour.
    const Tour greedyTour = t;
    const Improvement saved = ImproveTour(s, start, t, budget);
    EXPECT_EQ(TourTravel(s, t, start), greedy - saved.steps);
    std::vector<std::uint32_t> sorted = t.stroke;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the indices must read 0, 1, 2 and so on: a stroke taken twice, as in 0, 1, 1, shows
    // up as a 1 where 2 belongs.
    for (std::uint32_t i = 0; i < sorted.size(); ++i) ASSERT_EQ(sorted[i], i);
    Tour again = greedyTour;
    ImproveTour(s, start, again, budget);
    // All three fields are compared, since two tours of equal travel can still differ in order,
    // direction or entry.
    EXPECT_EQ(again.stroke, t.stroke);
    EXPECT_EQ(again.reversed, t.reversed);
    EXPECT_EQ(again.entry, t.entry);
  }
}

}  // namespace
