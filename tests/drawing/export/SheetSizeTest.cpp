/*
 * Checks how a plan's extent in steps becomes a sheet in millimetres: at the drawing's own step,
 * or scaled and centred within a page's margins. The first table gives PlaceOnSheet made-up
 * bounds. The second parses small files, plans them and places them with default options, so that
 * the chain from a file's units to the sheet is covered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/export/ExportPlacement.h"
#include "drawing/export/PlanExport.h"
#include "drawing/export/PlanWalk.h"

namespace {

// The page goes in as option text, so names in either case and custom sizes such as 300x100mm pass
// through the option's parser too.
ExportOptions OnPage(const char* page, double margin = 0, bool landscape = false) {
  ExportOptions o;
  EXPECT_EQ(SetExportOption(o, "--page", page), "");
  o.marginMm = margin;
  o.landscape = landscape;
  return o;
}

// A plan reaching from (-300, -100) to (300, 200): 600 by 300 steps.
constexpr StepBounds kWide{-300, -100, 300, 200, false};

TEST(SheetSize, OwnSizeOrFittedIntoThePage) {
  static const struct {
    const char* why;
    StepBounds bounds;
    double ownStepMm;
    ExportOptions options;
    // Fitting takes the smaller of two ratios: A4 with 10 mm margins leaves 190 x 277 mm, so 600
    // by 300 steps get min(190 / 600, 277 / 300). The plan is then 95 mm high and starts at 148.5
    // - 47.5 = 101 mm.
    double stepMm, width, height;
    PointMm topLeft;  // where (x0, y0) lands
    // clang-format off
  } cases[] = {
      {"own size: the extent at the drawing's step", kWide, 0.5, {}, 0.5, 300, 150, {0, 0}},
      {"own size with a margin round it", kWide, 0.5, [] { ExportOptions o; o.marginMm = 10; return o; }(), 0.5, 320,
       170, {10, 10}},
      {"A4 upright: the width fills 190 mm, centred up and down", kWide, 0.5, OnPage("A4", 10), 190.0 / 600, 210,
       297, {10, 148.5 - 47.5}},
      {"A4 laid down: wider, still bounded by the width", kWide, 0.5, OnPage("a4", 10, true), 277.0 / 600, 297, 210,
       {10, 105 - 150 * 277.0 / 600}},
      {"a tall plan on A4: the height bounds it", {-100, -300, 100, 300, false}, 0.5, OnPage("A4", 10), 277.0 / 600,
       210, 297, {105 - 100 * 277.0 / 600, 10}},
      {"letter", kWide, 0.5, OnPage("letter"), 215.9 / 600, 215.9, 279.4, {0, 139.7 - 215.9 / 4}},
      {"a page of its own size, wide already: --landscape keeps it", kWide, 0.5, OnPage("300x100mm", 0, true),
       1.0 / 3, 300, 100, {50, 0}},
      {"A3, A5", kWide, 1, OnPage("A5"), 148.0 / 600, 148, 210, {0, 105 - 37}},
      {"a dot: at the page's centre", {5, 5, 5, 5, false}, 0, OnPage("A3"), 0, 297, 420, {148.5, 210}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Placement p = PlaceOnSheet(c.bounds, c.ownStepMm, c.options);
    // Tighter than the checks below because a step is multiplied up: 1e-12 over 600 steps is
    // already 6e-10 mm.
    EXPECT_NEAR(p.stepMm, c.stepMm, 1e-12);
    EXPECT_NEAR(p.widthMm, c.width, 1e-9);
    EXPECT_NEAR(p.heightMm, c.height, 1e-9);
    const PointMm at = p.At(c.bounds.x0, c.bounds.y0);
    EXPECT_NEAR(at.x, c.topLeft.x, 1e-9);
    EXPECT_NEAR(at.y, c.topLeft.y, 1e-9);
  }
}

// The files' own units: SVG's px at 96 per inch, HPGL's 0.025 mm, G-code's mm (inches turned).
TEST(SheetSize, TheFilesOwnSizeIsKept) {
  // Worked sizes: a viewBox of 8 units across 80 mm makes a unit 10 mm, 4000 HPGL units are 4000 *
  // 0.025 = 100 mm, and 2 inches are 50.8 mm.
  static const struct {
    const char* name;
    const char* content;
    DrawingFormat format;
    double width, height;
    // clang-format off
  } cases[] = {
      {"mm.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='80mm' height='40mm' viewBox='0 0 8 4'>"
                 "<path d='M0 0 H8 V4' stroke='black'/></svg>", DrawingFormat::Svg, 80, 40},
      {"px.svg", "<svg xmlns='http://www.w3.org/2000/svg'><path d='M0 0 H96 V48' stroke='black'/></svg>",
       DrawingFormat::Svg, 25.4, 12.7},
      {"t.hpgl", "IN;SP1;PU0,0;PD4000,0,4000,1000;", DrawingFormat::Hpgl, 100, 25},
      {"t.nc", "G20\nG0 X0 Y0\nG1 X2 Y1\n", DrawingFormat::Gcode, 50.8, 25.4},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<Drawing> d = ParseDrawing(c.name, c.content, c.format);
    ASSERT_TRUE(d.ok()) << d.reason();
    const std::vector<PenPlan> plans = PlanPens(*d, false);
    const Placement p = PlaceOnSheet(PlanBounds(plans), OwnStepMm(*d), {});
    EXPECT_NEAR(p.widthMm, c.width, 1e-9);
    EXPECT_NEAR(p.heightMm, c.height, 1e-9);
  }
}

}  // namespace
