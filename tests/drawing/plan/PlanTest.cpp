/*
 * Plans stroke lists from (0, 0) with PlanDrawing and compares the actions, written by Ops as one
 * line of text, so that their order is checked along with their targets. Rows with sort off keep
 * the file order; those with sort on may reverse a stroke or enter it elsewhere to shorten the
 * travel.
 */
#include "drawing/plan/Plan.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/support/StrokeLists.h"

namespace {

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "t" + std::string.
void AppendMove(std::string& s, char kind, const PlanAction& a) {
  s += kind;
  s += std::to_string(a.x);
  s += ',';
  s += std::to_string(a.y);
  s += ' ';
}

std::string Ops(const Plan& p) {
  std::string s;
  for (const PlanAction& a : p.actions) {
    switch (a.op) {
      case PlanOp::PenUp: s += "U "; break;
      case PlanOp::PenDown: s += "D "; break;
      case PlanOp::Travel: AppendMove(s, 't', a); break;
      case PlanOp::Draw: AppendMove(s, 'd', a); break;
    }
  }
  return s;
}

// A dot is a stroke of one point: the pen goes down and up with no draw between. With sort on, the
// step from (5, 5) to (6, 6) is drawn rather than lifted over, and the closed stroke is entered at
// (10, 10), its corner nearest (0, 0), keeping its direction.
TEST(Plan, StrokesBecomeMovesAndJoinedOnesKeepThePenDown) {
  static const struct {
    StrokeList strokes;
    bool sort;
    const char* ops;
    std::uint64_t lifts;
    const char* why;
    // clang-format off
  } cases[] = {
      {{{{5, 0}, {5, 5}}}, false, "U t5,0 D d5,5 U ", 1, "pen raised first, move, lower, draw, raise"},
      {{{{5, 0}, {5, 5}}, {{5, 5}, {0, 5}}}, false, "U t5,0 D d5,5 d0,5 U ", 1, "a stroke from the end of the last one joins it"},
      {{{{5, 0}}, {{7, 7}}}, false, "U t5,0 D U t7,7 D U ", 2, "dots"},
      {{{{0, 0}}, {{0, 0}}}, false, "U t0,0 D U ", 1, "a dot where the last ended joins it"},
      {{{{5, 0}, {5, 5}}, {{6, 6}, {9, 9}}}, false, "U t5,0 D d5,5 U t6,6 D d9,9 U ", 2, "file order: a step apart lifts"},
      {{{{5, 0}, {5, 5}}, {{9, 9}, {6, 6}}}, true, "U t5,0 D d5,5 d6,6 d9,9 U ", 1, "shorter travel: the step drawn"},
      {{{{5, 0}, {5, 5}}, {{0, 5}, {5, 5}}}, true, "U t5,0 D d5,5 d0,5 U ", 1, "shorter travel: an end reversed to join"},
      {{{{30, 30}, {10, 30}, {10, 10}, {30, 10}, {30, 30}}}, true, "U t10,10 D d30,10 d30,30 d10,30 d10,10 U ", 1,
       "shorter travel: a closed stroke entered nearest the pen"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Plan p = PlanDrawing(Make(c.strokes), {0, 0}, c.sort);
    EXPECT_EQ(Ops(p), c.ops);
    EXPECT_EQ(p.stats.strokes, c.strokes.size());
    // The raise that opens a plan is not counted: "U t5,0 D d5,5 U " has one lift.
    EXPECT_EQ(p.stats.penLifts, c.lifts);
  }
}

}  // namespace
