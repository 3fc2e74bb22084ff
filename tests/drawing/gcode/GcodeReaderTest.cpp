/*
 * Runs small G-code programs through the parser and checks what comes out: strokes in steps,
 * warnings for what was passed over, or a refusal with its place in the text. Most tests are
 * tables of independent programs, with a reason that names the rule a row pins down. The programs
 * for strokes mostly span 600 units, which the fit turns into steps from -300 to 300, so expected
 * points can be worked out by hand. Some tables add the pen-down steps, which would grow if a
 * travel move were drawn.
 */
#include "drawing/gcode/GcodeReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/support/DrawingTestSupport.h"

namespace {

// Drawings spanning 600 units: a unit is a step. Machine y is flipped.
TEST(GcodeReader, ProgramsGiveTheirStrokes) {
  // clang-format off
  ExpectStrokes({
      {"G0 X0 Y0\nG1 X600\nG1 Y600\nG0 X0\n", {{{-300, 300}, {300, 300}, {300, -300}}},
       "no pen codes, no Z: G0 up, G1 down"},
      {"N10 G0 X0 Y0 (start)\nN20 G01 X600 F300 ; feed\nY600\n", {{{-300, 300}, {300, 300}, {300, -300}}},
       "line numbers, comments, F ignored; the motion is modal"},
      {"G0 X0 Y0 Z5\nG1 Z-1\nG1 X600\nG0 Z5\nG0 Y600\nG1 Z-1\nG1 X0\nG1 Z5\n",
       {{{-300, 300}, {300, 300}}, {{300, -300}, {-300, -300}}}, "two Z values: the lower one is down"},
      {"G91\nG0 X0 Y0\nG1 X600\nG1 Y600\n", {{{-300, 300}, {300, 300}, {300, -300}}}, "relative moves"},
      {"G20\nG0 X0 Y0\nG1 X10\nG21\nG1 Y254\n", {{{-300, 300}, {300, 300}, {300, -300}}}, "inches, then mm"},
      {"G0 X100 Y100\nG92 X0 Y0\nG1 X600\nG28\nG1 X0 Y600\n", {{{-214, 214}, {300, 214}}, {{-300, 300}, {-214, -300}}},
       "G92 sets the position; G28 homes with the pen up (s = 600 / 700)"},
      {"G0 X0 Y0\nG1 X600\nM2\nG1 Y600\n", {{{-300, 0}, {300, 0}}}, "M2 ends the program"},
  }, DrawingFormat::Gcode);
  // clang-format on
}

// Arcs are measured by their exact extent, so they reach the paper's edges, and flattened after
// the fitting: every point within half a step of the circle before rounding.
TEST(GcodeReader, ArcsAreMeasuredExactlyAndFlattenedInSteps) {
  // The points are in steps, after the fit. First row: the arc runs from (600, 300) to (0, 300)
  // round (300, 300), and over the top it reaches y 600. Its box is 600 by 300 with its middle at
  // (300, 450), so a machine point becomes (x - 300, 450 - y): the start is (300, 150), the centre
  // (0, 150) and the highest point -150. Clockwise, the box is y 0 to 300 instead, which moves the
  // start and the centre to -150.
  static const struct {
    const char* text;
    StepPoint first, last, centre;
    int top, bottom;
    const char* why;
    // clang-format off
  } cases[] = {
      {"G0 X600 Y300\nG3 X0 Y300 I-300 J0\n", {300, 150}, {-300, 150}, {0, 150}, -150, 150,
       "half turn counter-clockwise: over the top with y up, so upward on the screen"},
      {"G0 X600 Y300\nG2 X0 Y300 I-300 J0\n", {300, -150}, {-300, -150}, {0, -150}, -150, 150,
       "half turn clockwise: under the bottom"},
      {"G0 X0 Y0\nG3 X0 Y0 I300 J0\n", {-300, 0}, {-300, 0}, {0, 0}, -300, 300, "an end on the start: a full turn"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result<Drawing> r = Parse(c.text, DrawingFormat::Gcode);
    // The checks below look into the drawing, so a refusal has to end the test here.
    ASSERT_TRUE(r.ok());
    const auto s = r->strokes.Stroke(0);
    EXPECT_EQ(s.front(), c.first);
    EXPECT_EQ(s.back(), c.last);
    // The distance check below sees only the points, not the chords between them, so a coarse
    // polygon with its corners on the circle would pass it. At radius 300, chords that stray at
    // most half a step span about 0.115 radians, some 28 of them to a half turn; 20 is a loose
    // lower bound.
    EXPECT_GT(s.size(), 20u);
    // Each starts at the opposite edge of the paper, so the stroke's points replace them. Screen y
    // grows downward, so the top is the smallest y.
    int top = 300, bottom = -300;
    for (const StepPoint& p : s) {
      top = std::min<int>(top, p.y), bottom = std::max<int>(bottom, p.y);
      // Half a step for the flattening, plus the rounding to whole steps, which moves a point by
      // up to half a step on both axes: sqrt(0.5), about 0.71.
      EXPECT_NEAR(std::hypot(p.x - c.centre.x, p.y - c.centre.y), 300, 0.5 + 0.71) << p;
    }
    // Compared exactly, because the paper is sized by the arc's true extent. Measured by its ends
    // alone, the first row's arc would have a box of no height.
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(bottom, c.bottom);
  }
}

// Repeats of G41 and M6 add nothing, and the order is that of first appearance. M6 counts as
// unsupported here because the program names a single tool, so there is no second pen to change
// to. A warning does not fail the reading: the drawing is still returned.
TEST(GcodeReader, UnsupportedCodesAreNamedOnce) {
  const Result<Drawing> r = Parse("G41 G54\nG41\nM6 T1\nG0 X0 Y0 A5\nG1 X1\nM6\n", DrawingFormat::Gcode);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->warnings,
            (std::vector<std::string>{"G-code G41 is not supported: ignored", "G-code G54 is not supported: ignored",
                                      "G-code M6 is not supported: ignored", "G-code word A is ignored"}));
}

// Columns count from 1 and point at the spot where reading failed: after "G1 F " the missing
// number is reported at column 6, where the comment starts, and an open comment at its
// parenthesis. A parameter is reported at its '#'. A program of G0 moves alone reads without error
// but draws nothing, so its message names the file without a line.
TEST(GcodeReader, BadContentIsRefusedWithItsPlace) {
  // clang-format off
  ExpectRefused({
      {"G0 X0\nG1 F (no number)\n", "f.nc: line 2, column 6: expected a number after 'F'"},
      {"G0 X0 (open\n", "f.nc: line 1, column 7: comment not closed on its line"},
      {"G1 X#0\n", "f.nc: line 1, column 5: parameter numbers run from 1 to 5399"},
      {"G1 X1 = 2\n", "f.nc: line 1, column 7: expected a G-code word, found '='"},
      {"G1 X1\nG1 Y3000000000\n", "f.nc: line 2, column 5: a number beyond 1e9 units"},
      {"G0 X1 Y1\nG0 X5\n", "f.nc: the drawing has no stroke"},
  }, DrawingFormat::Gcode, "f.nc");
  // clang-format on
}

// Files shaped as the programs that write them; each drawing spans 600 units. The pen-down steps
// show that no travel is drawn.
TEST(GcodeReader, ThePenFollowsTheFirstRuleTheFileUses) {
  // The rows fix the order in which pen rules are tried: Z levels, then M3 to M5, then servo
  // angles, then plain G0 and G1. A rule that cannot both raise and lower, such as one Z value or
  // one angle, is passed over. Levels 5, 1 and 3 put the pen down at 1 only, so the G1 at Z3
  // travels; with levels on both sides of 0, Z0 draws as well as Z-1. Where M3 comes with M300
  // S30, G0 X600 travels although the servo angle alone would have drawn it.
  const StrokeList squareAndSide = {{{-300, 300}, {300, 300}, {300, -300}}, {{-300, -300}, {-300, 300}}};
  // Three sides of 600 steps make 1800 above and two make 1200 here. The jump between the strokes
  // is another 600, so drawing it would both raise the count and join the strokes into one.
  const StrokeList twoLines = {{{-300, 300}, {300, 300}}, {{300, -300}, {-300, -300}}};
  // clang-format off
  ExpectStrokes({
      {"%\n(1001)\n(T1 D=3.175 CR=0. - ZMIN=-1. - FLAT END MILL)\nG90 G94\nG17\nG21\nG28 G91 Z0.\nG90\n"
       "(2D CONTOUR1)\nT1 M6\nS12000 M3\nG54\nG0 X0. Y0.\nZ15.\nZ5.\nG1 Z-1. F300.\nX600. F1000.\nY600.\n"
       "G0 Z5.\nX0.\nG1 Z-1. F300.\nY0. F1000.\nG0 Z15.\nM5\nG28 G91 Z0.\nG90\nM30\n%\n",
       squareAndSide, "a CAM post-processor: Z straddles 0, M3 only starts the spindle, rapids travel", 1800},
      {"G0 Z5\nG0 X0 Y0\nG1 Z1\nG1 X600\nG1 Z3\nG1 Y600\nG1 Z1\nG1 X0\n", twoLines,
       "Z levels above 0: the lowest draws, the others travel", 1200},
      {"G0 Z5\nG0 X0 Y0\nG1 Z0\nG1 X600\nG1 Z-1\nG1 Y600\nG0 Z5\nG0 X0\n", {{{-300, 300}, {300, 300}, {300, -300}}},
       "Z levels straddling 0: 0 and below draw", 1200},
      {"G21\nG0 Z0\nG0 X0 Y0\nG1 X600\nG1 Y600\nG0 X0\nG1 Y0\n", squareAndSide,
       "a single Z value falls through: G0 travels, G1 draws", 1800},
      {"; LightBurn 1.4.03\n; GRBL device profile, absolute coords\n; Bounds: X0 Y0 to X600 Y600\n"
       "G00 G17 G40 G21 G54\nG90\nM4\n; Cut @ 1000 mm/min, 80% power\nM8\nG0 X0Y0\n; Layer C00\n"
       "G1 X600S800F1000\nG1 Y600\nG1 X0 S0\nG1 Y0 S800\nM9\nG1S0\nM5\nG90\n"
       "; return to user-defined finish pos\nG0 X0 Y0\nM2\n",
       squareAndSide, "a laser engraver's M4: G1 burns unless S0 is in force", 1800},
      {"M05 S0\nG90\nG21\nG1 F3000\nG1 X0 Y0\nG4 P0\nM03 S255\nG4 P0\nG1 F750\nG1 X600 Y0\nG1 X600 Y600\n"
       "G4 P0\nM05 S0\nG1 F3000\nG1 X0 Y600\nG4 P0\nM03 S255\nG4 P0\nG1 F750\nG1 X0 Y0\nG4 P0\nM05 S0\n"
       "G1 F3000\nG1 X0 Y0\n",
       squareAndSide, "a laser plug-in's M3/M5: G1 travels with the laser off", 1800},
      {"M3 S1000\nG0 X0 Y0\nG1 X600\nG0 Y600\nG1 X0\nM5\n", twoLines, "G0 travels with the laser on", 1200},
      {"(Scribbled version of square @ 3500.00)\n( unicorn.py --pen-up-angle=60 --pen-down-angle=35 )\n"
       "G21 (metric ftw)\nG90 (absolute mode)\nG92 X0.00 Y0.00 Z0.00 (you are here)\nM300 S60 (pen up)\n"
       "G4 P150 (wait 150ms)\n(Polyline consisting of 2 segments.)\nG1 X0.00 Y0.00 F3500.00\n"
       "M300 S35.00 (pen down)\nG4 P150 (wait 150ms)\nG1 X600.00 Y0.00 F3500.00\nG1 X600.00 Y600.00 F3500.00\n"
       "M300 S60.00 (pen up)\nG4 P150 (wait 150ms)\nG1 X0.00 Y600.00 F3500.00\nM300 S35.00 (pen down)\n"
       "G1 X0.00 Y0.00 F3500.00\nM300 S60.00 (pen up)\n(end of print job)\nM300 S255 (turn off servo)\n"
       "G1 X0 Y0 F3500.00\nG1 Z0.00 F150.00 (go up to finished level)\nM18 (drives off)\n",
       squareAndSide, "a servo pen with tuned angles: the lowest S lowers it, S255 switches it off", 1800},
      {"G28\nM280 P0 S90\nG1 X0 Y0\nM280 P0 S30\nG1 X600\nM280 P0 S90\nG1 Y600\nM280 P0 S30\nG1 X0\nM280 P0 S90\n",
       twoLines, "Marlin's M280 servo, whatever the motion", 1200},
      {"M300 S10 P200\nM300 S50\nG0 X0 Y0\nM300 S30\nG0 X600\nM300 S50\nG1 Y600\n", {{{-300, 0}, {300, 0}}},
       "M300 with P is a tone: its S is no angle", 600},
      {"M300 S30\nG0 X0 Y0\nG1 X600\nG0 Y600\nG1 X0\n", twoLines,
       "a single servo angle cannot raise and lower: G0 travels, G1 draws", 1200},
      {"M300 S50\nG0 X0 Y0\nM3 S1000\nM300 S30\nG0 X600\nG1 Y600\nM5\nM300 S50\n", {{{0, 300}, {0, -300}}},
       "M3 before servo codes", 600},
      {"M300 S50\nG0 Z5 X0 Y0\nM300 S30\nG1 Z-1\nG1 X600\nG0 Z5\nG0 Y600\n", {{{-300, 0}, {300, 0}}},
       "Z before servo codes", 600},
  }, DrawingFormat::Gcode);
  // clang-format on
}

// Some rows are worked sums. In "2 * 3 ** 2 - 18" the power binds first, giving 0; COS takes
// degrees, so 600 * COS[90] is 0 as well. In "#1 = 600 #2 = #1 G0 X#1 Y#2" the line still sees the
// old #1 of 0, so the pen starts at (0, 0). In the pstoedit program 200 points span 600 steps, 3
// steps a point, and a diagonal step counts once: 600 + 600 + 600 + 150 = 1950.
TEST(GcodeReader, LinesAreReadAsControllersAndConvertersWriteThem) {
  // Rows that end in this shape show that the extra words around the moves change nothing. Were
  // G10's X0 Y0 run as a G1 move, the pen would draw back to the origin and then up the left side:
  // 1800 steps, not 1200.
  const StrokeList twoSides = {{{-300, 300}, {300, 300}, {300, -300}}};
  // clang-format off
  ExpectStrokes({
      {"N1 M110 N0*124\nN2 M117 Plotting square*20\nN3 G0 X0 Y0*57\nN4 G1 X600*98\nN5 G1 Y600*98\nN6 M117 Done*34\n",
       twoSides, "Marlin: line numbers, checksums (not checked), messages with free text", 1200},
      {"%\nO1001 (SQUARE)\nG0 X0 Y0\nG1 X600\n%\nG1 Y600\n", {{{-300, 0}, {300, 0}}},
       "a program number; the second '%' line ends the program", 600},
      {"/G0 X0 Y0\nG1 X600\n/ G1 Y600\n", twoSides, "block delete: the lines run", 1200},
      {"g0 x0 y0 (start) ; rapid\ng01 x600 (cut (not nested)\ny600 ; modal\n", twoSides,
       "both comment kinds, lower case", 1200},
      {"G0 X0 Y0\nT2 M6\nG4 P0.5\nM0\nM1\nM7\nG1 X600 F1200 S8000\nG4 S1\nM9\nG1 Y600\n", twoSides,
       "tool changes, pauses, dwells, coolant, feeds and speeds change nothing", 1200},
      {"#1 = 600\n#2 = 0\n#3 = 1\nG#2 X#2 Y#2\nG#3 X#1\nY[#1 * #3]\n", twoSides, "parameters in any word", 1200},
      {"#1 = 0\n#1 = 600 #2 = #1 G0 X#1 Y#2\nG1 X#1\nG1 Y#1\n", twoSides,
       "settings take effect after their line", 1200},
      {"G0 X[2 * 3 ** 2 - 18] Y0\nG1 X[ROUND[600.4]]\nG1 Y[SQRT[360000]]\nG1 X[600 * COS[90] + ATAN[0]/[1]]\n",
       {{{-300, 300}, {300, 300}, {300, -300}, {-300, -300}}}, "expressions", 1800},
      {"( Generated by pstoedit 3.78 from square.ps at 20240101120000  )\n"
       "( gcode output module by Lawrence Glaister VE7IT )\n"
       "G20            ( set inches mode )\nG90            ( absolute distance mode )\n"
       "G17            ( XY plane )\nG64 P0.003     ( continuous mode with path tolerance )\n"
       "#1000 = 0.100  ( safe Z )\n#1001 = 10.0   ( feedrate )\n#1002 = -0.010 ( cutting depth )\n"
       "( mirror about X by setting scale factor negative )\n"
       "#1003 = 0.0139 ( X points to inches scale factor =1/72 )\n"
       "#1004 = 0.0139 ( Y points to inches scale factor =1/72 )\n"
       "M3 S15000      ( spindle cw at 15000rpm )\nG4 P2          ( let spindle get to speed )\n"
       "M7             ( mist coolant on )\nG01 Z#1000 F#1001\n\n"
       "G00 Z#1000\nG00 X[#1003*100] Y[#1004*100]\nG01 Z#1002\nG01 X[#1003*300] Y[#1004*100]\n"
       "G01 X[#1003*300] Y[#1004*300]\nG01 X[#1003*100] Y[#1004*100]\n\n"
       "G00 Z#1000\nG00 X[#1003*150] Y[#1004*250]\nG01 Z#1002\n G01 X[#1003*200] Y[#1004*250]\n"
       "G00 Z#1000 ( safe Z )\nM5         ( spindle off )\nM9         ( coolant off )\n"
       "M2         ( end of program )\n",
       {{{-300, 300}, {300, 300}, {300, -300}, {-300, 300}}, {{-150, -150}, {0, -150}}},
       "pstoedit: parameters, expressions, safe Z and cutting depth", 1950},
      {"G0 X0 Y0\nG1 X600\nM30\nG1 Y600\n", {{{-300, 0}, {300, 0}}}, "M30 ends the program", 600},
      {"$H\n$32=1\nG0 X0 Y0\nM4 S500\nG1 X600\nG1 Y600\nM5\n", twoSides, "GRBL commands skipped", 1200},
      {"G0 X0 Y0\nG1 X600\nG10 L20 P1 X0 Y0\nG53 G1 Y0\nG1 Y600\n", twoSides,
       "G10 and G53 keep their axis words: no move", 1200},
      {"G0 X0 Y0\nG18\nG2 X600 I300 K0\n", {{{-300, 0}, {300, 0}}}, "an arc in G18 goes to its end as a line", 600},
      {"G0 X0 Y0\nG2 X600\n", {{{-300, 0}, {300, 0}}}, "an arc without I, J or R: a line", 600},
  }, DrawingFormat::Gcode);
  // clang-format on
}

// Arcs by their box, ends and pen-down steps (a circle of radius r takes about 4 sqrt(2) r steps).
TEST(GcodeReader, ArcsByCentreOrRadius) {
  // clang-format off
  ExpectShapes({
      {"G0 X600 Y300\nG3 X0 Y300 R300\n", 1, {-300, -150}, {300, 150}, {300, 150}, {-300, 150}, 848,
       "R, a half turn counter-clockwise: over the top with y up"},
      {"G0 X600 Y300\nG2 X0 Y300 R300\n", 1, {-300, -150}, {300, 150}, {300, -150}, {-300, -150}, 848,
       "R, a half turn clockwise: under the bottom"},
      {"G0 X600 Y0\nG3 X0 Y600 R600\n", 1, {-300, -300}, {300, 300}, {300, 300}, {-300, -300}, 848,
       "a positive R: the short way, a quarter turn"},
      {"G0 X600 Y0\nG3 X0 Y600 R-600\n", 1, {-300, -300}, {300, 300}, {0, 300}, {-300, 0}, 1272,
       "a negative R: the long way, three quarters round (600, 600)"},
      {"G0 X0 Y0\nG2 X600 Y0 R299.999\n", 1, {-300, -150}, {300, 150}, {-300, 150}, {300, 150}, 848,
       "R short of half the chord within the tolerance: a half turn"},
      {"G90.1\nG0 X600 Y300\nG3 X0 Y300 I300 J300\n", 1, {-300, -150}, {300, 150}, {300, 150}, {-300, 150}, 848,
       "G90.1: the centre in absolute coordinates"},
      {"G20\nG0 X0 Y0\nG3 X0 Y0 I0.5 J0\n", 1, {-300, -300}, {300, 300}, {-300, 0}, {-300, 0}, 1696,
       "I J: a full turn when the end is the start, in inches"},
  }, DrawingFormat::Gcode);
  // clang-format on
}

// An empty list is an expectation too: set-up codes, display messages, tones and printer settings
// must stay silent, so that warnings are kept for what may alter the drawing. Related codes share
// one message, and the one for servo codes names the rule that was used in their place.
TEST(GcodeReader, WhatIsSkippedOrGuessedIsSaidOnce) {
  using W = std::vector<std::string>;
  std::string manyCodes;
  W manyNamed;
  // Thirty codes, G100 to G129, against a limit of twenty named: G100 to G119 get a warning of
  // their own and the last ten share one. G130 has to stay out of the first twenty, since it is
  // dropped silently and would leave its expected warning unmet.
  for (int code = 100; code < 130; ++code) {
    // Appended piece by piece, clear of a false -Wrestrict warning of GCC 12 on "G" + string.
    const std::string number = std::to_string(code);
    manyCodes.append("G").append(number).append("\n");
    if (code < 120) manyNamed.push_back(std::string("G-code G").append(number).append(" is not supported: ignored"));
  }
  // The summary comes after the twenty, making 21 entries; the G100 repeated in the row below adds
  // none.
  manyNamed.push_back("G-code: other codes are not supported either: ignored");
  // clang-format off
  ExpectWarnings({
      {manyCodes + "G100\nG1 X1\n", manyNamed, "twenty codes named, the others summed up"},
      {"G17 G21 G40 G49 G80 G90 G94\nG64 P0.003\nG61\nG4 P2\nM7\nM8\nM9\nM0\nM1\nT1\nS1000\nG43 H1\n"
       "G0 X0 Y0\nG1 X1 F100\nM17\nM18\nM84\nM400\nM2\n",
       W{}, "set-up lines of CAM programs and converters change nothing, silently"},
      {"M117 Plotting (50%)\nG0 X0 Y0\nM118 E1 done\nG1 X1\n", W{}, "messages for the display change nothing"},
      {"/G0 X0 Y0\n/G1 X1\n", W{"G-code lines with block delete (/) are plotted, as with the switch off"},
       "block delete"},
      {"$H\n$X\nG1 X1\n", W{"GRBL commands and settings ($) are skipped"}, "GRBL commands"},
      {"M300 S440 P200\nM300\nG1 X1\n", W{}, "tones change nothing"},
      {"M104 S200\nM140 S60\nM109 S200\nM190 S60\nM106 S255\nM107\nM82\nM83\nM73 P50\nM201 X500 Y500\n"
       "M203 X200 Y200\nM204 S1000\nM205 X10 Y10\nM220 S100\nM221 S100\nM906 X800 Y800\nM907 X1 Y1\n"
       "M92 X80 Y80\nM500\nM503\nG92 E0\nG1 X1 E2\n",
       W{}, "a 3D printer's temperatures, fans, progress, speeds, currents and extrusion change nothing, silently"},
      {"M300 S50\nG0 Z5 X0 Y0\nM300 S30\nG1 Z-1 X1\n",
       W{"G-code servo commands (M280, M300) are ignored: Z lowers the pen"}, "servo codes under Z"},
      {"M280 P0 S50\nM3\nM280 P0 S30\nG1 X1\n",
       W{"G-code servo commands (M280, M300) are ignored: M3 to M5 switch the pen"}, "servo codes under M3"},
      {"M300 S30\nG1 X1\nM300 S30\n", W{"G-code servo commands (M280, M300) set one angle only: ignored"},
       "one servo angle"},
      {"G19\nG2 Y1 Z1 J1 K0\nG18\nG3 X1 I1\n", W{"G-code arcs in G18 and G19 are drawn as lines to their end"},
       "arcs outside the XY plane"},
      {"G2 X1\nG3 X2\n", W{"G-code arcs without I, J or R are drawn as lines to their end"}, "arcs without a centre"},
      {"G2 X2 R1 I1\n", W{"G-code arcs with both R and I or J are drawn by R"}, "arcs with two centres"},
      {"G1 X1 P5 Q2\n", W{"G-code word P is ignored", "G-code word Q is ignored"}, "P and Q without their code"},
      {"G1 X1\nG10 L2 P1 X0\nG53 X1\nG92.1\n",
       W{"G-code G10 is not supported: ignored", "G-code G53 is not supported: ignored",
         "G-code G92.1 is not supported: ignored"},
       "codes that keep their axis words"},
  }, DrawingFormat::Gcode);
  // clang-format on
}

// Marlin's and MakerBot's axis letters without a number, and the words of codes that are not
// read: G28 homes the axes it names; any other code ignores them, and an ignored code's words
// are ignored with it, never run as a move in the motion mode in force.
TEST(GcodeReader, AxisWordsBelongToTheirCode) {
  // Worked rows: after (600, 600), "G28 X" leaves the pen at (0, 600), so G1 Y0 draws down the
  // left side as a new stroke. G130's X50 Y50 run as a move would make the drawing 50 units wide,
  // and the 10 units of the real line would no longer fill the 600 steps. G38.2 comes while G1 is
  // in force, so running its words would draw a diagonal to (300, 300) and break this shape.
  const StrokeList twoSides = {{{-300, 300}, {300, 300}, {300, -300}}};
  // clang-format off
  ExpectTolerated({
      {"G0 X0 Y0\nG1 X600 Y600\nG28 X\nG1 Y0\n", {{{-300, 300}, {300, -300}}, {{-300, -300}, {-300, 300}}}, {},
       "G28 X homes x alone"},
      {"G0 X0 Y0\nG1 X600\nG28 X Y\nG1 Y600\n", {{{-300, 300}, {300, 300}}, {{-300, 300}, {-300, -300}}}, {},
       "G28 X Y homes both, the pen lifted"},
      {"G0 X300 Y300\nG1 X600 Y600\nG28 X0\nG1 Y0\n", {{{0, 0}, {300, -300}}, {{-300, -300}, {-300, 300}}}, {},
       "G28 X0: x alone, with a number as without"},
      {"G0 X0 Y0\nG1 X600\nG1 X Y\nG1 Y600\n", twoSides, {}, "bare letters on another code are no move"},
      {"G1 X0 Y0\nG130 X50 Y50\nG1 X10 Y0\n", {{{-300, 0}, {300, 0}}}, {},
       "MakerBot's G130 sets motor currents: its X and Y are no move"},
      {"G0 X0 Y0\nG1 X600\nG38.2 X300 Y300\nG1 Y600\n", twoSides, {"G-code G38.2 is not supported: ignored"},
       "a code not read is ignored with its axis words, whatever the motion mode"},
      {"G0 X0 Y0\nG1 X600\nM206 X300 Y300 A5\nG1 Y600\n", twoSides, {"G-code M206 is not supported: ignored"},
       "an M code's too, and its other words with it"},
      {"M136\nG162 X Y F2500\nG161 Z F1100\nG92 X0 Y0 Z0 A0 B0\nM132 X Y Z A B\nG130 X20 Y20 A20 B20\n"
       "M104 S230 T0\nM133 T0\nG1 X600 Y0 F3000\nG1 X600 Y600\nM137\n",
       twoSides,
       {"G-code G162 is not supported: ignored", "G-code G161 is not supported: ignored",
        "G-code M132 is not supported: ignored"},
       "a MakerBot program's start: homing to the end stops and recalled offsets are ignored, the rest is silent"},
  }, DrawingFormat::Gcode);
  // clang-format on
}

TEST(GcodeReader, SubroutinesNamedParametersAndBadArcsAreRefused) {
  // clang-format off
  ExpectRefused({
      {"G0 X0 Y0\nG2 X600 Y0 R200\n", "f.nc: line 2, column 12: the radius R is shorter than half the arc's chord"},
      {"G0 X10 Y10\nG3 X10 Y10 R5\n", "f.nc: line 2, column 12: an arc given by R cannot end where it starts"},
      {"G0 X0\nO100 sub\n", "f.nc: line 2, column 1: subroutines are not read"},
      {"o<square> call [10]\n", "f.nc: line 1, column 1: subroutines are not read"},
      {"G0 X0\nM98 P1000\n", "f.nc: line 2, column 1: subroutines are not read"},
      {"G0 X0\nO100 if [#1 GT 0]\n", "f.nc: line 2, column 1: control flow is not read"},
      {"O101 while [#1 LT 3]\n", "f.nc: line 1, column 1: control flow is not read"},
      {"#<size> = 5\n", "f.nc: line 1, column 1: named parameters are not read"},
      {"G1 X#<size>\n", "f.nc: line 1, column 5: named parameters are not read"},
      {"G1 X[1/0]\n", "f.nc: line 1, column 7: division by zero"},
      {"G1 X[1 + 2\n", "f.nc: line 1, column 11: expected ']' to close the expression"},
      {"G1 X" + std::string(100000, '['), "f.nc: line 1, column 69: expressions nested deeper than 64 levels"},
      {"G1 X1*\n", "f.nc: line 1, column 7: expected a checksum after '*'"},
      {"#1 5\n", "f.nc: line 1, column 4: expected '=' after the parameter, found '5'"},
      {"#1 = 3000000000\nG1 X#1\n", "f.nc: line 2, column 5: a number beyond 1e9 units"},
      {"%\nG0 X0 Y0\n%\nG1 X1\n", "f.nc: the drawing has no stroke"},
  }, DrawingFormat::Gcode, "f.nc");
  // clang-format on
}

}  // namespace
