// What is exported reads back into the same plan: the same moves in steps, pen up and down, in
// the same order, whatever the format, the profile, the order or the page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>

#include "drawing/export/ExportTestSupport.h"
#include "drawing/export/PlanExport.h"

namespace {

using Move = std::tuple<PlanOp, int, int>;

// The plans' actions as one walk, the raise of a pen already up left out: a pen's plan begins
// with one, as the first plan does.
std::vector<Move> Walk(const std::vector<PenPlan>& plans) {
  std::vector<Move> w;
  bool down = false;
  for (const PenPlan& p : plans) {
    for (const PlanAction& a : p.plan.actions) {
      if (a.op == PlanOp::PenUp && !down) continue;
      if (a.op == PlanOp::PenUp || a.op == PlanOp::PenDown) down = a.op == PlanOp::PenDown;
      w.emplace_back(a.op, a.x, a.y);
    }
  }
  return w;
}

std::uint64_t PenUpSteps(const std::vector<PenPlan>& plans) {
  std::uint64_t n = 0;
  for (const PenPlan& p : plans) n += p.plan.stats.penUpSteps;
  return n;
}

std::string Sample(const std::string& name) {
  std::ifstream f(std::string(GRYX_DRAWINGS) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Output {
  const char* name;  // its suffix chooses the format
  const char* profile;
};

constexpr Output kOutputs[] = {
    {"o.gcode", "grbl-servo"}, {"o.nc", "grbl-z"}, {"o.gcode", "marlin-servo"},
    {"o.gcode", "laser"},      {"o.plt", nullptr}, {"o.svg", nullptr},
};

// Exports the drawing's plan and reads the file back; false with the reason when it differs.
void ExpectReadBackAlike(const Drawing& original, bool sort, const ExportOptions& options) {
  const std::vector<PenPlan> plans = PlanPens(original, sort);
  for (const Output& out : kOutputs) {
    SCOPED_TRACE(std::string(out.name) + " " + (out.profile ? out.profile : ""));
    ExportOptions o = options;
    if (out.profile) o.profile = out.profile;
    const ExportFormat format = *ExportFormatOf(out.name);
    const std::string text = ExportText(original, plans, format, o);
    const Result<Drawing> back = ParseDrawing(out.name, text, FormatBySuffix(out.name));
    ASSERT_TRUE(back.ok()) << back.reason();
    const std::vector<PenPlan> again = PlanPens(*back, false);
    EXPECT_EQ(Walk(again), Walk(plans));
    EXPECT_EQ(PenUpSteps(again), PenUpSteps(plans));
  }
}

TEST(RoundTrip, TheSamplesReadBackIntoTheSamePlan) {
  ExportOptions onA4;
  ASSERT_EQ(SetExportOption(onA4, "--page", "A4"), "");
  onA4.marginMm = 12.5;
  for (const char* sample : {"harbour.svg", "house.hpgl", "plan.hpgl", "star.gcode"}) {
    const Result<Drawing> d = ParseDrawing(sample, Sample(sample), DrawingFormat::Unknown);
    ASSERT_TRUE(d.ok()) << d.reason();
    for (bool sort : {false, true}) {
      for (const ExportOptions& options : {ExportOptions{}, onA4}) {
        SCOPED_TRACE(std::string(sample) + (sort ? " sorted" : "") + (options.page ? " on A4" : ""));
        ExpectReadBackAlike(*d, sort, options);
      }
    }
  }
}

// Two pens, the second's stroke between the first's in the file: pen 1's two are written, then
// pen 2's, and read back in that order. A drawing whose file is narrow and tall, at a size of
// a fraction of a millimetre a step, so that HP-GL's units take decimals.
TEST(RoundTrip, ADrawingOfTwoPensReadsBackPenByPen) {
  const Drawing d = MakeDrawing({{{-100, -300}, {100, -300}}, {{0, 0}, {-100, 300}}, {{0, 0}, {100, 300}, {7, 5}}},
                                0.02, {{0x0000FF, "red"}, {0xFF0000, "blue"}}, {0, 1, 0});
  for (bool sort : {false, true}) {
    SCOPED_TRACE(sort ? "sorted" : "file order");
    ExpectReadBackAlike(d, sort, {});
  }
}

}  // namespace
