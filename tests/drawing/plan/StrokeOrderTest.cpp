/*
 * Checks the order strokes are drawn in and the travel between them, a distance being the larger
 * of the x and y differences. Tables of small drawings pin down the tie rules and the choice
 * between file order and greedy order; random drawings are then held against a plain search and
 * against bounds on the travel. Make turns the tables' point lists into Strokes and ListOf turns
 * results back. Ink reduces a drawing to its moves and positions, whatever their order or
 * direction, so that a drawing and its reordered form can be compared.
 */
#include "drawing/plan/StrokeOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <random>
#include <set>
#include <utility>

#include "drawing/support/StrokeLists.h"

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
      {{{{50, 0}, {60, 0}}, {{20, 0}}, {{60, 0}, {70, 0}}},
       {{1, false}, {0, false}, {2, false}},
       "a dot is a stroke like any other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The pen starts at the origin and goes on from the end of each stroke taken. In the row on
    // distance both strokes start 4 away, so index 0 goes first; from its end at (100, 100) stroke
    // 1 is 50 away at (50, 50) but 97 at (4, 3), so it is reversed.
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
    // In the last row file order travels 100 + 105 = 205 steps and greedy 5 + 94 = 99.
    EXPECT_EQ(ShorterTravelOrder(Make(c.strokes), {0, 0}), c.order);
  }
}

// The grid search gives what the plain search over every stroke gives, on random drawings dense
// and sparse, with many ties.
TEST(StrokeOrder, GreedyMatchesTheExhaustiveSearch) {
  std::mt19937 rng(12);
  for (int round = 0; round < 20; ++round) {
    const int n = 1 + int(rng() % 300);
    // Even rounds put up to 300 strokes on 21 x 21 = 441 positions, so equal distances are common;
    // odd rounds use 601 x 601.
    const int spread = round % 2 ? 300 : 10;
    StrokeList list(n);
    for (auto& stroke : list) {
      const int len = 1 + int(rng() % 3);
      // The remainder becomes an int before spread is taken off, since an unsigned result would
      // wrap below zero: with spread 10, 0 to 20 becomes -10 to 10.
      for (int k = 0; k < len; ++k)
        stroke.push_back({std::int16_t(int(rng() % (2 * spread + 1)) - spread),
                          std::int16_t(int(rng() % (2 * spread + 1)) - spread)});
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
          // Keys rise with i and then rev, and only a strictly smaller distance replaces the best,
          // so a tie goes to the lower index and, within a stroke, to forwards. Key 5 is stroke 2
          // reversed.
          if (d < bestD) bestD = d, bestKey = 2 * i + rev;
        }
      }
      used[bestKey / 2] = true;
      expected.push_back({std::uint32_t(bestKey / 2), (bestKey & 1) != 0});
      // Needs the stroke just pushed: the next search measures from where that one ends.
      at = LastOf(s, expected.back());
    }
    SCOPED_TRACE(round);
    ASSERT_EQ(GreedyOrder(s, {0, 0}), expected);
  }
}

TEST(StrokeOrder, ShorterTravelJoinsReentersAndImproves) {
  static const struct {
    StrokeList strokes;
    StepPoint start;
    StrokeList drawn;
    const char* why;
  } cases[] = {
      {{{{10, 0}, {20, 0}}, {{30, 0}, {40, 0}}},
       {0, 0},
       {{{10, 0}, {20, 0}}, {{30, 0}, {40, 0}}},
       "nothing shorter: file order"},
      {{{{100, 0}, {110, 0}}, {{5, 0}, {6, 0}}},
       {0, 0},
       {{{5, 0}, {6, 0}}, {{100, 0}, {110, 0}}},
       "greedy is best: greedy"},
      {{{{0, 9}, {5, 0}}, {{9, 9}, {6, 1}}}, {0, 0}, {{{0, 9}, {5, 0}, {6, 1}, {9, 9}}}, "one step apart: joined"},
      // Greedy takes the first reversed, then the second reversed: 5 + 8 steps; this 9 + 2.
      {{{{0, 9}, {5, 0}}, {{9, 9}, {7, 1}}}, {0, 0}, {{{0, 9}, {5, 0}}, {{7, 1}, {9, 9}}}, "two steps apart: apart"},
      {{{{9, 9}, {8, 8}}, {{0, 0}, {5, 0}}, {{9, 0}, {5, 1}}},
       {0, 0},
       {{{0, 0}, {5, 0}, {5, 1}, {9, 0}}, {{8, 8}, {9, 9}}},
       "joined strokes are one stroke in the order"},
      {{{{30, 30}, {40, 30}, {40, 40}, {30, 40}, {30, 30}}},
       {45, 45},
       {{{40, 40}, {30, 40}, {30, 30}, {40, 30}, {40, 40}}},
       "a closed stroke entered at its point nearest the pen"},
      {{{{2, 0}}, {{-3, 0}}, {{5, 0}}}, {0, 0}, {{{-3, 0}}, {{2, 0}}, {{5, 0}}}, "shorter than greedy"},
      {{}, {0, 0}, {}, "no strokes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // In the row with joined strokes the chain ends at (9, 0), from where (8, 8) is 8 away and (9,
    // 9) is 9, so the remaining stroke is reversed. In the closed row the pen at (45, 45) enters
    // at (40, 40), 5 away, and that point is written again at the end.
    EXPECT_EQ(ListOf(ShorterTravelStrokes(Make(c.strokes), c.start)), c.drawn);
  }
}

// A move between two positions, the lower end first.
using Move = std::array<int, 4>;

// Every move the strokes draw, sorted, and every position they visit.
struct Ink {
  // Keeps repeats: a move drawn twice in the input must also be drawn twice in the result.
  std::vector<Move> moves;
  std::set<std::pair<int, int>> positions;
  explicit Ink(const Strokes& s) {
    for (std::size_t i = 0; i < s.Count(); ++i) {
      const auto p = s.Stroke(i);
      for (std::size_t k = 0; k < p.size(); ++k) {
        positions.insert({p[k].x, p[k].y});
        // The test for k == 0 comes first, as there is no point before the first one. A repeated
        // point draws nothing and so makes no move, but its position is still recorded.
        if (k == 0 || p[k] == p[k - 1]) continue;
        const Move m = {p[k - 1].x, p[k - 1].y, p[k].x, p[k].y}, back = {p[k].x, p[k].y, p[k - 1].x, p[k - 1].y};
        // The smaller of the two directions stands for both, so a reversed stroke gives the same
        // moves: (5, 0) to (0, 0) is kept as 0, 0, 5, 0.
        moves.push_back(std::min(m, back));
      }
    }
    // std::set_difference needs both of its ranges sorted.
    std::sort(moves.begin(), moves.end());
  }
};

// Random drawings of dots, short and long strokes and closed ones, dense and sparse, from
// anywhere: the shorter travel is never longer than greedy or file order; it draws every move
// and visits every position of the drawing, besides them only single steps, one for each stroke
// joined to another at most; it comes out the same each time; with any budget.
TEST(StrokeOrder, ShorterTravelIsNeverLongerAndKeepsTheInk) {
  std::mt19937 rng(22);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const int n = 1 + int(rng() % 300), spread = round % 3 == 0 ? 8 : round % 3 == 1 ? 40 : 300;
    StrokeList list(n);
    for (auto& stroke : list) {
      const int len = 1 + int(rng() % 5);
      for (int k = 0; k < len; ++k)
        stroke.push_back({std::int16_t(int(rng() % (2 * spread + 1)) - spread),
                          std::int16_t(int(rng() % (2 * spread + 1)) - spread)});
      if (len > 2 && rng() % 3 == 0) stroke.push_back(stroke.front());
    }
    const Strokes s = Make(list);
    const StepPoint start{std::int16_t(int(rng() % 601) - 300), std::int16_t(int(rng() % 601) - 300)};
    // Every fifth round gets a budget below 500, so the bounds on travel and ink are also tried
    // with little room for improvement.
    const std::uint64_t budget = round % 5 == 0 ? rng() % 500 : kTravelBudget;
    const Strokes drawn = ShorterTravelStrokes(s, start, budget);
    // The result already has its strokes in drawing order and direction, so its travel is measured
    // in its own file order.
    const std::uint64_t travel = TravelSteps(drawn, FileOrder(drawn), start);
    EXPECT_LE(travel, TravelSteps(s, GreedyOrder(s, start), start));
    EXPECT_LE(travel, TravelSteps(s, FileOrder(s), start));

    const Ink ink(s), drawnInk(drawn);
    EXPECT_EQ(drawnInk.positions, ink.positions);
    std::vector<Move> missing, extra;
    std::set_difference(ink.moves.begin(), ink.moves.end(), drawnInk.moves.begin(), drawnInk.moves.end(),
                        std::back_inserter(missing));
    std::set_difference(drawnInk.moves.begin(), drawnInk.moves.end(), ink.moves.begin(), ink.moves.end(),
                        std::back_inserter(extra));
    EXPECT_TRUE(missing.empty());
    // Each join takes one off the stroke count and adds at most one step: 10 strokes drawn as 7
    // leave room for 3 extra moves.
    EXPECT_LE(extra.size(), s.Count() - drawn.Count());
    for (const Move& m : extra) EXPECT_EQ(std::max(std::abs(m[0] - m[2]), std::abs(m[1] - m[3])), 1);

    EXPECT_EQ(ListOf(ShorterTravelStrokes(s, start, budget)), ListOf(drawn));
  }
}

}  // namespace
