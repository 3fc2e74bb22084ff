/*
 * Checks how JoinStrokes links strokes whose ends lie at most one step apart into chains, and when
 * IsClosed counts a stroke as closed. Each row gives strokes and the chains expected as plain
 * point lists; Make builds Strokes from the first and ListOf turns the result back, so one
 * comparison covers the points, their direction and the order of the chains.
 */
#include "drawing/plan/StrokeChains.h"

#include <gtest/gtest.h>

#include "drawing/support/StrokeLists.h"

namespace {

TEST(StrokeChains, EndsWithinAStepJoinInFileOrder) {
  static const struct {
    StrokeList strokes, chains;
    const char* why;
  } cases[] = {
      {{{{0, 0}, {5, 0}}, {{5, 0}, {5, 5}}}, {{{0, 0}, {5, 0}, {5, 5}}}, "at the same position: written once"},
      {{{{0, 0}, {5, 0}}, {{6, 1}, {9, 9}}}, {{{0, 0}, {5, 0}, {6, 1}, {9, 9}}}, "one step apart: the step drawn"},
      {{{{0, 0}, {5, 0}}, {{7, 1}, {9, 9}}}, {{{0, 0}, {5, 0}}, {{7, 1}, {9, 9}}}, "two steps apart: apart"},
      {{{{0, 0}, {5, 0}}, {{9, 9}, {5, 1}}}, {{{0, 0}, {5, 0}, {5, 1}, {9, 9}}}, "last to last: the second reversed"},
      {{{{5, 0}, {0, 0}}, {{5, 1}, {9, 9}}}, {{{0, 0}, {5, 0}, {5, 1}, {9, 9}}}, "first to first: the first reversed"},
      {{{{0, 0}, {5, 0}}, {{6, 0}, {9, 0}}, {{5, 0}, {5, 9}}},
       {{{0, 0}, {5, 0}, {5, 9}}, {{6, 0}, {9, 0}}},
       "an end at the same position goes before one a step away"},
      {{{{0, 0}, {5, 5}}, {{5, 5}, {9, 0}}, {{5, 5}, {0, 9}}},
       {{{0, 0}, {5, 5}, {9, 0}}, {{5, 5}, {0, 9}}},
       "three ends at one position: the first two in file order"},
      {{{{0, 0}, {4, 0}}, {{4, 0}, {4, 4}}, {{4, 4}, {0, 4}}, {{0, 4}, {0, 0}}},
       {{{0, 4}, {4, 4}, {4, 0}, {0, 0}, {0, 4}}},
       "a ring of strokes: one chain from its lower free end, closed"},
      {{{{0, 0}, {5, 5}, {1, 0}}}, {{{0, 0}, {5, 5}, {1, 0}}}, "a stroke's own ends a step apart stay apart"},
      {{{{0, 0}, {3, 0}}, {{4, 0}}, {{5, 0}, {9, 0}}}, {{{0, 0}, {3, 0}, {4, 0}, {5, 0}, {9, 0}}}, "a dot between two"},
      {{{{2, 2}}, {{2, 2}}}, {{{2, 2}}}, "two dots at one position: one"},
      {{{{9, 9}, {8, 6}}, {{0, 0}, {1, 1}}, {{20, 20}, {1, 2}}},
       {{{9, 9}, {8, 6}}, {{0, 0}, {1, 1}, {1, 2}, {20, 20}}},
       "chains in the order of their first strokes, each from its lower free end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // In the ring row the joint left open is the one at (0, 4), between strokes 2 and 3. The chain
    // starts from the end of stroke 2, the lower of the two free ends, so all four strokes come
    // out backwards.
    EXPECT_EQ(ListOf(JoinStrokes(Make(c.strokes))), c.chains);
  }
}

TEST(StrokeChains, ClosedMeansBackAtTheFirstPointAfterMoreThanADot) {
  static const struct {
    std::vector<StepPoint> stroke;
    bool closed;
  } cases[] = {
      {{{0, 0}, {5, 0}, {0, 0}}, true},
      {{{0, 0}, {5, 0}, {5, 5}, {0, 0}}, true},
      {{{0, 0}, {5, 0}, {0, 1}}, false},
      {{{0, 0}, {0, 0}}, false},
      {{{0, 0}}, false},
  };
  // Equal first and last points are not enough: (0, 0), (0, 0) counts as open, and so does an end
  // one step from the first point. The rows have no text of their own, so a failure prints the
  // number of points.
  for (const auto& c : cases) EXPECT_EQ(IsClosed(c.stroke), c.closed) << c.stroke.size();
}

}  // namespace
