/*
 * Checks that an Outline stores pens as runs, each the index of a subpath and the pen from there
 * on, with pen 0 assumed before the first run. PenOf looks a subpath up by index, PenCursor walks
 * them in order, and both must agree.
 */
#include "drawing/model/Outline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Subpaths begun between SetPen calls: pens[i] is set before subpath i.
Outline Drawn(const std::vector<int>& pens) {
  Outline o;
  for (int pen : pens) {
    o.SetPen(std::uint8_t(pen));
    o.MoveTo({0, 0});
    o.LineTo({1, 1});
  }
  return o;
}

TEST(Pens, EachSubpathKeepsThePenSetBeforeItBegan) {
  struct Case {
    std::vector<int> pens;
    std::vector<PenRun> runs;
  };
  // Pens 0, 2, 2, 3 leave runs at subpaths 1 and 3 only: the leading 0 is the default and the
  // repeated 2 changes nothing.
  const Case cases[] = {
      {{0, 0, 0}, {}},
      {{1, 1, 0}, {{0, 1}, {2, 0}}},
      {{0, 2, 2, 3}, {{1, 2}, {3, 3}}},
  };
  for (const Case& c : cases) {
    const Outline o = Drawn(c.pens);
    EXPECT_EQ(o.PenRuns(), c.runs);
    PenCursor cursor(o.PenRuns());
    for (std::size_t i = 0; i < c.pens.size(); ++i) {
      EXPECT_EQ(o.PenOf(i), c.pens[i]) << i;
      EXPECT_EQ(cursor.Next(), c.pens[i]) << i;
    }
  }
}

TEST(Pens, PensSetWithoutASubpathBetweenLeaveOnlyTheLast) {
  Outline o;
  o.SetPen(3);
  o.SetPen(0);
  o.MoveTo({0, 0});
  EXPECT_TRUE(o.PenRuns().empty());
  o.SetPen(1);
  o.SetPen(2);
  o.LineTo({1, 0});  // not a new subpath: the first keeps pen 0
  o.MoveTo({2, 0});
  EXPECT_EQ(o.PenRuns(), (std::vector<PenRun>{{1, 2}}));
  EXPECT_EQ(o.PenOf(0), 0);
  EXPECT_EQ(o.PenOf(1), 2);
  // Pen 2 is current here, so Clear has to reset the pen along with the runs.
  o.Clear();
  EXPECT_TRUE(o.PenRuns().empty());
  EXPECT_EQ(o.CurrentPen(), 0);
}

}  // namespace
