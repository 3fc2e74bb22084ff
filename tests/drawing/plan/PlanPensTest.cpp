/*
 * Plans strokes of several pens with PlanDrawing and checks that the plan falls into one part per
 * pen, in the order the pens are first used. Parts writes a plan as text, with a mark where a part
 * begins and the x of its moves, which is enough because the strokes run along x. Without inks
 * passed in, strokes of two pens are planned as if of one.
 */
#include "drawing/plan/Plan.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/support/StrokeLists.h"

namespace {

// The strokes with these pens.
Strokes WithPens(const StrokeList& list, std::vector<std::uint8_t> pens) {
  Strokes s = Make(list);
  s.pens = std::move(pens);
  return s;
}

// Each part as "pen@first-action: the points its moves go to".
std::string Parts(const Plan& p) {
  std::string s;
  for (std::size_t i = 0; i < p.actions.size(); ++i) {
    // The test for empty pens comes first, as a plan for one pen has no part to index.
    if (!p.pens.empty() && p.pens[PenPartAt(p, i)].firstAction == i) {
      s += "|";
      s += std::to_string(p.pens[PenPartAt(p, i)].pen);
      s += ":";
    }
    const PlanAction& a = p.actions[i];
    if (a.op == PlanOp::Travel || a.op == PlanOp::Draw) {
      s += a.op == PlanOp::Travel ? " t" : " d";
      s += std::to_string(a.x);
    }
  }
  return s;
}

TEST(PlanPens, EachPensStrokesArePlottedTogetherInTheOrderOfFirstUse) {
  // Strokes along x, at 10, 20, ... in the file, of pens 1, 0, 1, 2, 0.
  const StrokeList strokes = {{{10, 0}, {11, 0}},
                              {{20, 0}, {21, 0}},
                              {{30, 0}, {31, 0}},
                              {{40, 0}, {41, 0}},
                              {{50, 0}, {51, 0}}};
  const Strokes s = WithPens(strokes, {1, 0, 1, 2, 0});
  // From x = 60, pen 1 takes the stroke at 30 first, backwards, and ends at 10; pen 0 goes on from
  // there and ends at 51, which is why pen 2 enters at 41.
  static const struct {
    bool sort;
    StepPoint start;
    const char* parts;
    const char* why;
  } cases[] = {
      {false, {0, 0}, "|1: t10 d11 t30 d31|0: t20 d21 t50 d51|2: t40 d41", "file order within each pen"},
      {true,
       {60, 0},
       "|1: t31 d30 t11 d10|0: t20 d21 t50 d51|2: t41 d40",
       "shorter travel within each pen, each from where the last ended"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The inks are indexed by pen number, the parts by first use: pen 1 comes first, so
    // plan.pens[0] is black, the second ink.
    const Plan plan = PlanDrawing(s, c.start, c.sort, {{0x0000ff, "red"}, {0, "black"}, {0xff0000, "blue"}});
    EXPECT_EQ(Parts(plan), c.parts);
    ASSERT_EQ(plan.pens.size(), 3u);
    EXPECT_EQ(plan.pens[0].ink.name, "black");
    EXPECT_EQ(plan.pens[1].ink.name, "red");
    PlanStats sum;
    for (const PlanPen& p : plan.pens) {
      sum.strokes += p.stats.strokes, sum.penLifts += p.stats.penLifts;
      sum.penDownSteps += p.stats.penDownSteps, sum.penUpSteps += p.stats.penUpSteps;
    }
    EXPECT_EQ(sum.strokes, 5u);
    EXPECT_EQ(sum.penLifts, plan.stats.penLifts);
    EXPECT_EQ(sum.penDownSteps, plan.stats.penDownSteps);
    EXPECT_EQ(sum.penUpSteps, plan.stats.penUpSteps);
    // Pen 2 has a single stroke, from 40 to 41.
    EXPECT_EQ(plan.pens[2].stats.penDownSteps, 1u);
  }
}

TEST(PlanPens, StrokesOfTwoPensMeetingAreNotJoined) {
  const Strokes s = WithPens({{{0, 0}, {5, 0}}, {{5, 0}, {9, 0}}}, {0, 1});
  const Plan plan = PlanDrawing(s, {0, 0}, false, {{0, "black"}});
  EXPECT_EQ(Parts(plan), "|0: t0 d5|1: t5 d9");
  EXPECT_EQ(plan.stats.penLifts, 2u);
  // Pen number 1 has no ink here, and the name made up for it counts from 1.
  EXPECT_EQ(plan.pens[1].ink.name, "pen 2");  // beyond the pens named
  // Between the pens the pen is raised.
  EXPECT_EQ(plan.actions[plan.pens[1].firstAction - 1].op, PlanOp::PenUp);
}

TEST(PlanPens, OnePenPlansAsBefore) {
  const Strokes one = Make({{{0, 0}, {5, 0}}, {{5, 0}, {9, 0}}});
  Strokes multi = one;
  multi.pens = {0, 1};
  const Strokes& two = multi;
  // One pen, or strokes of several with no pens given.
  for (const Strokes* s : {&one, &two}) {
    // No inks are passed, so the pens of the second set have no effect and the strokes meeting at
    // 5 are joined.
    const Plan plan = PlanDrawing(*s, {0, 0}, false);
    EXPECT_TRUE(plan.pens.empty());
    EXPECT_EQ(Parts(plan), " t0 d5 d9");
  }
}

}  // namespace
