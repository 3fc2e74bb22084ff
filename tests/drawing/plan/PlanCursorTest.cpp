#include "drawing/plan/PlanCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Plan Actions(std::vector<PlanAction> actions) {
  Plan p;
  p.actions = std::move(actions);
  return p;
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "[" + std::string.
void Append(std::string& s, const char* before, int n, const char* after) {
  s += before;
  s += std::to_string(n);
  s += after;
}

void AppendPoint(std::string& s, const char* before, StepPoint p, const char* after) {
  Append(s, before, p.x, ",");
  Append(s, "", p.y, after);
}

// Each action the cursor gives, each step as "direction@x,y", and where the walk then stands.
std::string Walk(const Plan& plan, StepPoint start, bool steps) {
  std::string s;
  PlanCursor c(plan, start);
  while (const PlanAction* a = c.Next()) {
    Append(s, "[", int(c.Place().action), IsMove(a->op) ? "]m " : "]p ");
    for (std::uint8_t d; steps && c.Step(d);) {
      Append(s, "", d, "");
      AppendPoint(s, "@", c.At(), " ");
    }
    AppendPoint(s, "(", c.At(), ") ");
  }
  return s;
}

// Every move's steps are those of PlotTo's line from where the walk stands; a move left untaken
// ends where it was planned to; a pen action is done as it is given, a move once its steps are.
TEST(PlanCursor, GivesEachActionAndEachMoveStepByStepAsPlotToTakesIt) {
  const Plan plan = Actions({{PlanOp::PenUp},
                             {PlanOp::Travel, 2, 1},
                             {PlanOp::PenDown},
                             {PlanOp::Draw, 2, -1},
                             {PlanOp::Draw, 2, -1},
                             {PlanOp::PenUp}});
  static const struct {
    bool steps;
    const char* walk;
  } cases[] = {
      {true, "[1]p (0,0) [1]m 0@1,0 7@2,1 (2,1) [3]p (2,1) [3]m 2@2,0 2@2,-1 (2,-1) [4]m (2,-1) [6]p (2,-1) "},
      {false, "[1]p (0,0) [1]m (0,0) [3]p (2,1) [3]m (2,1) [4]m (2,-1) [6]p (2,-1) "},
  };
  for (const auto& c : cases) EXPECT_EQ(Walk(plan, {0, 0}, c.steps), c.walk);
}

// From(p) takes the move from where the carriage stands: the line from p, ending on the target;
// Place() counts the steps taken and passes the move once Step() says it is done.
TEST(PlanCursor, AMoveTakenFromElsewhereEndsOnItsTarget) {
  const Plan plan = Actions({{PlanOp::Draw, 3, 0}, {PlanOp::PenUp}});
  PlanCursor c(plan, {0, 0});
  ASSERT_NE(c.Next(), nullptr);
  c.From({0, 2});
  std::vector<std::uint8_t> directions;
  for (std::uint8_t d; c.Step(d);) {
    directions.push_back(d);
    EXPECT_EQ(c.Place().step, directions.size());
  }
  LineSteps line(0, 2, 3, 0);
  std::vector<std::uint8_t> expected;
  for (int i = line.Count(); i > 0; --i) expected.push_back(line.Next());
  EXPECT_EQ(directions, expected);
  EXPECT_EQ(c.At(), (StepPoint{3, 0}));
  EXPECT_EQ(c.Place().action, 1u);
  EXPECT_EQ(c.Place().step, 0u);
  ASSERT_NE(c.Next(), nullptr);
  EXPECT_EQ(c.Next(), nullptr);
  EXPECT_FALSE(Before(c.Place(), EndOf(plan)));
}

}  // namespace
