#include "drawing/hpgl/HpglReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "drawing/support/DrawingTestSupport.h"

namespace {

// The square's two sides as the tables below expect them: 600 units right, then 600 up.
const StrokeList kCorner = {{{-300, 300}, {300, 300}, {300, -300}}};

// Every drawing here spans 600 units, so that a unit is a step; plotter y is flipped, and the
// centre of the box goes to the origin.
TEST(HpglReader, CommandsGiveTheirStrokes) {
  // clang-format off
  ExpectStrokes({
      {"IN;PU0,0;PD600,0,600,600;PU;", {{{-300, 300}, {300, 300}, {300, -300}}}, "y grows upward: flipped"},
      {"in;pu0 0;pd 600 0 600 600;", {{{-300, 300}, {300, 300}, {300, -300}}}, "any case, spaces"},
      {"PU0,0PD600,0\nPD600,600", {{{-300, 300}, {300, 300}, {300, -300}}}, "ended by the next command, a line break"},
      {"PA0,0;PD;PR600,0,0,600;PU;", {{{-300, 300}, {300, 300}, {300, -300}}}, "relative moves"},
      {"PD0,0;PU600,600;PD;PU;", {{{-300, 300}}, {{300, -300}}}, "a bare PD before PU is a dot"},
      {"PU0,0;PD600,0;PU;PD0,600;PU;", {{{-300, 300}, {300, 300}}, {{300, 300}, {-300, -300}}},
       "pen up ends a stroke; PD lowers the pen where it is, then moves"},
      {"SP1;PU300,300;CI300,90;", {{{300, 0}, {0, -300}, {-300, 0}, {0, 300}, {300, 0}}},
       "a circle of 90 degree chords, counter-clockwise with y up"},
      {"PU600,300;PD;AA300,300,180,90;PU;", {{{300, 150}, {0, -150}, {-300, 150}}}, "an arc by its chords"},
      {"PU600,300;PD;AR-300,0,-90,45;PU;", {{{300, -300}, {124, 124}, {-300, 300}}},
       "a relative arc, clockwise: its chord point is part of the extent"},
      {"PU0,0;PD600,600;LB\x03PD600,0;", {{{-300, 300}, {300, -300}, {300, 300}}},
       "an empty label draws nothing; the pen goes on from where it was"},
      {"PU0,0;PD6e2,0,6.0E+2,60000e-2;ES0,0;", {{{-300, 300}, {300, 300}, {300, -300}}},
       "numbers with an exponent, as converters write them; E and a letter is still a command"},
  }, DrawingFormat::Hpgl);
  // clang-format on
}

// What printer drivers, CAD programs and desktop plotters wrap HP-GL in, and how they separate
// it: each file draws the same corner.
TEST(HpglReader, WrappersAndSeparatorsAreSkipped) {
  // clang-format off
  ExpectStrokes({
      {"\x1b%-12345X@PJL JOB NAME=\"Drawing1\"\r\n@PJL SET RESOLUTION=600\r\n@PJL ENTER LANGUAGE=PCL\r\n"
       "\x1b" "E\x1b&l1O\x1b&l0E\x1b*p0x0Y\x1b%1BBP1,\"Drawing1\",5,1;IN;SP1;PU0,0;PD600,0,600,600;PU;"
       "\x1b%0A\x1b" "E\x1b%-12345X@PJL EOJ NAME=\"Drawing1\"\r\n\x1b%-12345X",
       kCorner, "a Windows driver's job: UEL, PJL, PCL reset and page set-up, HP-GL/2 between ESC%1B and ESC%0A",
       1200},
      {"\x1b" "E\x1b*r1A\x1b*b11WPD9999,9999\x1b*b0m2W\x01\x1b\x1b*rB\x1b%0BIN;PA0,0;PD600,0,600,600;\x1b%0A", kCorner,
       "PCL raster data between, skipped by its byte count although it reads as HP-GL", 1200},
      {"\x1b%-12345X@PJL ENTER LANGUAGE = HPGL2\r\nIN;PD0,0,600,0,600,600;", kCorner, "PJL entering HP-GL/2 itself",
       1200},
      {"\x1b%-12345X@PJL\r\nIN;PD0,0,600,0,600,600;", kCorner, "a job without ENTER LANGUAGE opening with a command",
       1200},
      {"\x1b%-12345X@PJL ENTER LANGUAGE=POSTSCRIPT\r\n%!PS\n0 0 moveto\n"
       "\x1b%-12345X@PJL ENTER LANGUAGE=HPGL2\r\nIN;PD0,0,600,0,600,600;",
       kCorner, "the job's PostScript part is not read", 1200},
      {"\x1b.(\x1b.I81;;17:\x1b.N;19:\x1b.M10;13:\x1b.@;0:\x1b.R\x1b.K\x1b.J\x1b.B\x1b.E\x1b.O\x1b.L"
       "IN;SP1;PU0,0;PD600,0,600,600;PU;SP0;\x1b.)",
       kCorner, "an HP 7475A's device control: plotter on, handshakes, output mode, plotter off", 1200},
      {"\x1b.)PD0,0,9000,9000;\x1b.YIN;PD0,0,600,0,600,600;", kCorner, "while the plotter is off it reads nothing",
       1200},
      {"BP\"Plan 1\";CO\"drawn; by hand\";IN;PD0,0,600,0,600,600;", kCorner,
       "BP with a quoted name, a comment with one", 1200},
      {"IN;PD0,0,600,0,600,600;PU;\x1a\x1a\x1a", kCorner, "a DOS Ctrl-Z ends the file", 1200},
      {std::string("IN;PD0,0,600,0,600,600;PU;\0PD9000,9000;", 37), kCorner, "NUL ends it too, with what follows",
       1200},
      {"IN;PU0,0;PD600,0,\r\n600,\r\n600;PU;", kCorner, "a coordinate list continued on the next lines", 1200},
      {"IN SP1,PU 0 0\tPD 600,0 , 600 600 PU", kCorner, "commas, spaces and tabs between anything; no ';'", 1200},
      {"IN;PA0,0;PD;PR600-0+0+600;", kCorner, "signs separate numbers", 1200},
  }, DrawingFormat::Hpgl);
  // clang-format on
}

// Scaling, windows, rotation and plot size put the lines where a plotter puts them.
TEST(HpglReader, CoordinatesAreAPlottersOwn) {
  // clang-format off
  ExpectStrokes({
      {"IN;IP0,0,600,300;SC0,10,0,10;PA0,0;PD10,0,10,10;", {{{-300, 150}, {300, 150}, {300, -150}}},
       "SC type 0: P1-P2 (0,0)-(600,300) holds 10 x 10 user units", 900},
      {"IN;IP0,0,600,300;SC0,10,0,10,1,100,0;PA0,0;PD10,10;PU;SC;PA0,0;PD600,300;",
       {{{0, 150}, {300, -150}}, {{-300, 150}, {300, -150}}},
       "SC type 1: equal units, the spare room all on the left; plotter units again after SC;", 900},
      {"IN;IP0,0,600,300;SC0,10,0,10,1;PA0,0;PD10,10;PU;SC;PA0,0;PD600,300;",
       {{{-150, 150}, {150, -150}}, {{-300, 150}, {300, -150}}}, "SC type 1 centred by default", 900},
      {"IN;IP100,100,200,200;SC0,100,0,150,2;PA0,0;PD2,0,2,2;", {{{-200, 300}, {200, 300}, {200, -300}}},
       "SC type 2: 100 and 150 plotter units a user unit from P1", 1000},
      {"IN;IP0,0,600,300;IP300,0;SC0,1,0,1;PA0,0;PD1,1;PU;SC;PA0,0;PD1,1;",
       {{{-100, 100}, {300, -100}}, {{-300, 100}, {-299, 99}}}, "IP with P1 alone moves P2 along", 401},
      {"IN;SC0,1,0,1;PA0,0;PD1,1;PU;SC;PA0,0;PD;", {{{-266, 189}, {300, -218}}, {{-300, 218}}},
       "the default P1/P2 of an A4 sheet on the HP 7475A, against the plotter's origin", 566},
      {"IN;IR0,0,50,100;SC0,1,0,1;PA0,0;PD1,1;PU;SC;PA0,0;PD11040,7721;",
       {{{-300, 210}, {0, -210}}, {{-300, 210}, {300, -210}}}, "IR in percent of the plot", 1020},
      {"IN;PS2000,1000;SC0,1,0,1;PA0,0;PD1,1;", {{{-300, 150}, {300, -150}}},
       "PS sets the plot and puts P1/P2 on its corners", 600},
      {"IN;IW100,100,500,500;PA0,300;PD600,300;PU300,0;PD300,600;PU;IW;PA0,0;PD;PU600,600;PD;",
       {{{-200, 0}, {200, 0}}, {{0, 200}, {0, -200}}, {{-300, 300}}, {{300, -300}}}, "IW cuts strokes at the window",
       800},
      {"BP;IN;SC0,1,0,1;IW0,0,0.5,0.5;PA0,0;PD1,1;PU;IW;PA1,0;PD;", {{{-300, 108}, {0, -108}}, {{300, 108}}},
       "IW in HP-GL/2 takes user units", 300},
      {"IN;IW0,0,600,300;PA300,0;CI300,90;", {{{300, 150}, {0, -150}, {-300, 150}}},
       "a circle cut by the window: its chords up to the edge", 600},
      {"IN;RO90;PA0,0;PD600,0,600,300;", {{{150, 300}, {150, -300}, {-150, -300}}},
       "RO 90 turns the frame a quarter counter-clockwise", 900},
      {"IN;RO180;PA0,0;PD600,0,600,300;", {{{300, -150}, {-300, -150}, {-300, 150}}}, "RO 180", 900},
      {"IN;RO270;PA0,0;PD600,0,600,300;", {{{-150, -300}, {-150, 300}, {150, 300}}}, "RO 270", 900},
      {"IN;PA600,0;RO90;PD0,600;", {{{-300, 0}, {300, 0}}}, "RO keeps the pen where it is on the paper", 600},
      {"IN;IP0,0,600,300;RO90;SC0,1,0,1;PA0,0;PD1,1;PU;SC;PA0,0;PD600,300;",
       {{{150, 300}, {-150, -300}}, {{150, 300}, {-150, -300}}}, "P1/P2 turn with the frame, keeping their values",
       1200},
      {"IN;SC0,1,0,1;RO90;IN;PA0,0;PD600,0;PU;SC0,1,0,1;DF;PA0,0;PD1,0;",
       {{{-300, 15}, {-266, 15}}, {{-266, -15}, {300, -15}}}, "IN puts back the frame, DF keeps it", 600},
  }, DrawingFormat::Hpgl);
  // clang-format on
}

// Each way of drawing a plotter knows.
TEST(HpglReader, EveryDrawingCommandDraws) {
  // clang-format off
  ExpectStrokes({
      {"IN;PU;PU0,0;PD;PD600,0;PD600,600;PU;PD;PU;", {{{-300, 300}, {300, 300}, {300, -300}}, {{300, -300}}},
       "PD and PU with none, one or many pairs", 1200},
      {"IN;PE<=\xBF\xBFo\xD1\xBF\xBFo\xD1;", kCorner, "PE, 8-bit: pen-up and absolute flags, then relative pairs",
       1200},
      {"IN;PE7<=__OD`__OD`;", kCorner, "PE, 7-bit", 1200},
      {"IN;PE>\xC1<=\xBF\xBF_\xE4\xBF<`\xE4_\xE4_\xE4\xBF;", {{{-300, 300}, {300, 300}}, {{-300, -300}, {300, -300}}},
       "PE with a fractional bit and a pen-up move between", 1200},
      {"IN;PE<=\xBF\xBFo\r\n\xD1\xBF<\xBFo\xD1p\xD1\xBF", {{{-300, 300}, {300, 300}}, {{300, -300}, {-300, -300}}},
       "PE's data may be broken by line ends, and its ';' be missing at the end", 1200},
      {"IN;PA0,0;PD;AT300,300,600,0,90;", {{{-300, 150}, {0, -150}, {300, 150}}},
       "AT: a three-point arc through its middle point", 600},
      {"IN;PA0,0;PD;RT300,-300,600,0,90;", {{{-300, -150}, {0, 150}, {300, -150}}}, "RT: the same relative to the pen",
       600},
      {"IN;PA0,0;PD;AT300,0,600,0;", {{{-300, 0}, {300, 0}}}, "AT on a line draws the line", 600},
      {"IN;CT1;PA300,300;CI300,87.868;", {{{300, 0}, {0, -300}, {-300, 0}, {0, 300}, {300, 0}}},
       "CT1: the chord from the deviation (a square's for 1 - cos 45 of the radius)", 1200},
      {"IN;PA300,300;PD;CI300,90;PU;", {{{0, 0}}, {{300, 0}, {0, -300}, {-300, 0}, {0, 300}, {300, 0}}, {{0, 0}}},
       "CI with the pen down: drawn, then a dot where the pen is back down", 1200},
      {"IN;PA0,0;EA600,300;", {{{-300, 150}, {300, 150}, {300, -150}, {-300, -150}, {-300, 150}}},
       "EA: a rectangle's edges from the pen", 1800},
      {"IN;PA600,300;ER-600,-300;", {{{300, -150}, {-300, -150}, {-300, 150}, {300, 150}, {300, -150}}}, "ER: relative",
       1800},
      {"IN;PA0,0;EW600,0,90,45;", {{{-300, 300}, {300, 300}, {124, -124}, {-300, -300}, {-300, 300}}},
       "EW: a wedge's edges", 2048},
      {"IN;PA300,300;EW300,0,360,90;", {{{300, 0}, {0, -300}, {-300, 0}, {0, 300}, {300, 0}}},
       "EW of a whole turn is a circle", 1200},
      {"IN;PW10;FT2;PA0,0;RA1200,1200;",
       {{{-300, 200}, {300, 200}}, {{-300, 0}, {300, 0}}, {{-300, -200}, {300, -200}}},
       "FT2: solid, every line drawn the same way", 1800},
      {"IN;PW10;FT1;PA0,0;RA1200,1200;",
       {{{-300, 200}, {300, 200}}, {{300, 0}, {-300, 0}}, {{-300, -200}, {300, -200}}},
       "FT1: solid, the lines drawn back and forth", 1800},
      {"IN;FT3,300,90;AC100,0;PA0,0;RA1200,600;",
       {{{300, 200}, {300, -200}}, {{100, -200}, {100, 200}}, {{-100, 200}, {-100, -200}}, {{-300, -200}, {-300, 200}}},
       "FT3: hatch lines through the anchor at the spacing and angle", 1600},
      {"IN;PA0,0;PM0;PD600,0,600,600;PU;PM2;EP;", kCorner,
       "EP draws only the edges to points stored with the pen down: lifted before PM2, no closing edge", 1200},
      {"IN;PA0,0;PM0;PD600,0,600,600;PM2;PU;EP;", {{{-300, 300}, {300, 300}, {300, -300}, {-300, 300}}},
       "down at PM2: the closing edge is drawn"},
      {"IN;PA0,0;PM0;PD600,0,600,600;PU;PM1;PD0,600;PM2;PU;EP;", {{{-300, 300}, {300, 300}, {300, -300}}},
       "PM1 with the pen up leaves the ring open too; the next ring starts with a move"},
      {"IN;PA0,0;PM0;PD600,0,0,600;PM2;PA600,600;", {{{-300, 300}, {300, -300}}},
       "the pen is down after PM2 as PD left it: a stray line until PU", 600},
  }, DrawingFormat::Hpgl);
  // clang-format on
  // clang-format off
  ExpectShapes({
      {"IN;PW10;PA0,0;RA1200,1200;", 3, {-300, -200}, {300, 200}, {-300, 200}, {300, -200}, 1800,
       "RA: a rectangle filled solid, lines at the pen's width (PW in mm: 3 of 10 mm)"},
      {"IN;PT10;PA1200,1200;RR-1200,-1200;", 3, {-300, -200}, {300, 200}, {-300, 200}, {300, -200}, 1800,
       "RR relative, PT sets the thickness of the pen in use"},
      {"IN;FT4,400;AC200,200;PA0,0;RA1200,1200;", 6, {-300, -300}, {300, 300}, {-300, 200}, {-200, -300}, 3600,
       "FT4: cross-hatch, both ways"},
      {"IN;FT3,200,90;PA0,0;WG600,0,90,45;", 2, {-116, -300}, {116, 300}, {116, -204}, {-116, -300}, 1104,
       "WG: a filled quarter wedge, its hatch cut at the arc"},
      {"IN;FT3,100;PA0,0;PM0;PD600,0,600,600,0,600,0,0;PM1;PU200,200;PD400,200,400,400,200,400;PM2;PU;FP;EP;", 10,
       {-300, -300}, {300, 300}, {-300, 300}, {-100, 100}, 6400,
       "PM, EP and FP: a square with a square hole, a subpolygon each, filled even-odd, then edged"},
      {"IN;FT3,100;PA0,0;PM0;PD600,0,600,600,0,600,0,0;PM1;PU200,200;PD400,200,400,400,200,400;PM2;PU;FP1;", 6,
       {-300, -250}, {300, 250}, {-300, 250}, {-300, -250}, 3600,
       "FP1: the hole of a ring turning the same way is filled by the non-zero rule"},
      {"IN;FT3,100;PA0,0;PM0;PD600,0,600,600,0,600;PM1;" "PU300,300;CI100,30;PM2;FP;", 8, {-300, -250}, {300, 250},
       {-300, 250}, {-300, -250}, 3400, "a circle inside PM is a subpolygon: a hole in the fill"},
  }, DrawingFormat::Hpgl);
  // clang-format on
}

// libplot (here pstoedit's plot-hpgl of a gnuplot figure) draws every path as a polygon, lifting
// the pen before PM2 where the path is open: the figure is its paths as plain polylines, with no
// chord across the curve and no glyph stroke closed.
TEST(HpglReader, LibplotsOpenPathsStayOpen) {
  const std::string one = "BP;IN;PS10668;IP0,0,8128,8128;SC0,10000,0,10000;SP1;PA2067,825;PM0;PD;"
                          "PA2072,828,2080,836,2080,780;PU;PM2;EP;";
  const Result<Drawing> digit = Parse(one, DrawingFormat::Hpgl);
  ASSERT_TRUE(digit.ok()) << digit.reason();
  ASSERT_EQ(digit->strokes.Count(), 1u);
  EXPECT_EQ(digit->strokes.Stroke(0).size(), 4u) << "the 1's stroke, not a triangle";

  std::ifstream in(std::string(GRYX_READER_FILES) + "/libplot-sine.hpgl", std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  const std::string polygons = file.str();
  const std::string polylines =
      std::regex_replace(std::regex_replace(polygons, std::regex("PM0;"), ""), std::regex("PU;PM2;EP;"), "PU;");
  ASSERT_NE(polylines, polygons);
  const Result<Drawing> a = Parse(polygons, DrawingFormat::Hpgl), b = Parse(polylines, DrawingFormat::Hpgl);
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_EQ(ListOf(a->strokes), ListOf(b->strokes));
  EXPECT_EQ(a->warnings, std::vector<std::string>{}) << "TR and LA change nothing the pen draws";
  const Result<Drawing> pstoedit = LoadDrawing(std::string(GRYX_READER_FILES) + "/pstoedit-sine.hpgl");
  ASSERT_TRUE(pstoedit.ok()) << pstoedit.reason();
  EXPECT_EQ(pstoedit->warnings, std::vector<std::string>{}) << "nor do pstoedit's EC and OE";
}

// Arcs, circles and wedges are circles in user units: under SC0,500,0,500 on the default P1 and
// P2 a user unit is 20 plotter units across and 14.4 up, so they are ellipses on the paper (the
// fitted box 600 x 432) and each ends where its sweep in user units ends.
TEST(HpglReader, ArcsAreCirclesInUserUnits) {
  const std::string sc = "IN;SC0,500,0,500;";
  // clang-format off
  ExpectShapes({
      {sc + "PA100,50;PD;PA400,50;AA400,100,90;PA450,400;AA400,400,90,10;PA100,450;AR0,-50,90;PA50,100;AR50,0,90;PU;",
       1, {-300, -216}, {300, 216}, {-225, 216}, {-225, 216}, 1916,
       "a frame of lines and quarter arcs, absolute and relative: it closes"},
      {sc + "PA250,250;CI100;", 1, {-300, -216}, {300, 216}, {300, 0}, {300, 0}, 1480, "CI: an ellipse"},
      {sc + "PA0,0;PD;AT100,100,200,0;PU;", 1, {-300, -108}, {300, 108}, {-300, 108}, {300, 108}, 740,
       "AT: the half circle through the three points in user units"},
      {sc + "PA0,0;EW100,0,90;", 1, {-300, -216}, {300, 216}, {-300, 216}, {-300, 216}, 1771,
       "EW: a quarter ellipse's wedge"},
      {"IN;SC500,0,0,500;PA0,0;EW100,0,90;", 1, {-300, -216}, {300, 216}, {300, 216}, {300, 216}, 1771,
       "mirrored in x: the angles turn from the user's x axis, which points left"},
  }, DrawingFormat::Hpgl);
  // clang-format on
  const Result<Drawing> file = LoadDrawing(std::string(GRYX_READER_FILES) + "/arcs-anisotropic.hpgl");
  ASSERT_TRUE(file.ok()) << file.reason();
  const auto frame = file->strokes.Stroke(0);
  EXPECT_EQ(frame.front(), frame.back()) << "the frame closes";
}

// Dashes and dots along the pen's path: the pattern's length is a share of the P1-P2 diagonal or
// millimetres; fixed types carry their pattern on from line to line.
TEST(HpglReader, LineTypesDashThePath) {
  // 4 % of the default diagonal is 493 units; here P1/P2 are (0,0)-(600,800), a diagonal of
  // 1000, so LT2,30 is a dash of 150 and a gap of 150.
  const std::string frame = "IN;IP0,0,600,800;PU0,0;PD;PU;PU600,0;PD;PU;";
  // clang-format off
  ExpectStrokes({
      {frame + "LT2,30;PA0,0;PD600,0;", {{{-300, 0}}, {{300, 0}}, {{-300, 0}, {-150, 0}}, {{0, 0}, {150, 0}}},
       "LT2: dash and gap", 300},
      {frame + "LT2,30;PA0,0;PD500,0,500,300;",
       {{{-300, 125}}, {{300, 125}}, {{-300, 125}, {-150, 125}}, {{0, 125}, {150, 125}}, {{200, 25}, {200, -125}}},
       "the pattern goes on round a corner", 450},
      {frame + "LT2,7.5,1;PA0,0;PD600,0;", {{{-300, 0}}, {{300, 0}}, {{-300, 0}, {-150, 0}}, {{0, 0}, {150, 0}}},
       "LT2 in mm: 150 units are 3.75 mm", 300},
      {frame + "LT-2,25;PA0,0;PD600,0;", {{{-300, 0}}, {{300, 0}}, {{-300, 0}, {-150, 0}}, {{0, 0}, {150, 0}}},
       "LT-2, adaptive: two whole patterns in the line", 300},
      {frame + "LT0;PA0,0;PD300,0,600,0;", {{{-300, 0}}, {{300, 0}}, {{-300, 0}}, {{0, 0}}, {{300, 0}}},
       "LT0: a dot at each end of each line", 0},
      {frame + "LT1,30;PA0,0;PD600,0;", {{{-300, 0}}, {{300, 0}}, {{-300, 0}}, {{0, 0}}},
       "LT1: a dot at each pattern's start", 0},
      {frame + "LT2,30;LT;PA0,0;PD600,0;PU;LT99;PA0,0;PD600,0;",
       {{{-300, 0}}, {{300, 0}}, {{-300, 0}, {300, 0}}, {{-300, 0}, {-150, 0}}, {{0, 0}, {150, 0}}},
       "a bare LT is solid; LT99 takes the dashes back", 900},
      {frame + "UL2,1,2;LT2,30;PA0,0;PD600,0;", {{{-300, 0}}, {{300, 0}}, {{-300, 0}, {-200, 0}}, {{0, 0}, {100, 0}}},
       "UL defines a pattern: a dash of 100, a gap of 200", 200},
  }, DrawingFormat::Hpgl);
  // clang-format on
}

// What real plotters are sent and read past, each fault reported and the plot gone on with, as
// the files of CAD programs, drivers and converters have it; each row is shaped like a file
// of that kind.
TEST(HpglReader, APlotterReadsPastWhatItCannotUse) {
  const std::string outOfPlace = "characters that start no HPGL command are skipped up to the next one (the first at ";
  // clang-format off
  ExpectTolerated({
      {"CO Concentric circles drawn with different linewidths;\nPU 300,300;\nCI300,90;\nPW0.4\nCI150,90;\n"
       "COThis is a comment which should not print!#;PU;",
       {{{300, 0}, {0, -300}, {-300, 0}, {0, 300}, {300, 0}}, {{150, 0}, {0, -150}, {-150, 0}, {0, 150}, {150, 0}}},
       {}, "CO's free text up to ';', however many of its words read as commands (CI, CO)"},
      {"IN;MG Plot of house 3;PA0,0;PD600,0,600,600;", kCorner, {},
       "MG's free text for the display, skipped like a comment"},
      {"IN;\nSP1;\nFT3,200,30;\nRA0,0,4000,4000;\nPU0,0;\nEA600,600;\nPG;\n",
       {{{-300, 300}, {300, 300}, {300, -300}, {-300, -300}, {-300, 300}}},
       {"HPGL command RA is given more parameters than it takes: the extra ones are dropped"},
       "RA with two corners: the first is taken (a rectangle of no size at the pen)"},
      {"IN;\nSP1;\nPA0,0;\nPD:\nPA600,0,600,600;\nSP0;PG", kCorner, {outOfPlace + "line 4, column 3)"},
       "a stray ':' where ';' ends PD: the pen goes down"},
      {"\x03INCA2IP0,0,10300,7650DI0,1SP2VSSP2PAPU0,0PRPD600,0,0,600PUPA", kCorner,
       {"control characters before the first HPGL command are skipped",
        "label fonts' typefaces, weights and character sets are ignored: every label is drawn in the stroke font"},
       "a Windows driver's plot opening with a stray ETX; its VS changes only the speed"},
      {"%-1BBPINSP1PA0,0PD600,0;%0A\r\n%1BPD600,600;PU;%0A", kCorner,
       {"PCL escapes that lost their ESC (%0B, %0A and the like) are skipped"},
       "PCL's ESC%-1B, ESC%1B and ESC%0A with their ESC lost in transit"},
      {"\x1b%0BBPINPSNPPCPW.1;;ES0.0666,-0.25IP0,0,13216,8128SC0,3304,0,2032\r\n\r\nX0=0;Y0=0;MaxY=1729;\r\n\r\n"
       "SP1PA0,0;PD150,0;PD150,150;PU;SP0;PG;\r\n\x1b%0A\x0c",
       kCorner, {"HPGL commands NP, PC, MA, XY are not supported: skipped", outOfPlace + "line 3, column 1)"},
       "a line of the plotting program's own between commands"},
      {"IN;PD10,20,30;", {{{-150, 300}, {150, -300}}},
       {"HPGL command PD ends with coordinates that make no whole point or curve: they are dropped"},
       "an unpaired last coordinate is dropped"},
      {"PD0,0,2000000000,0;", {{{0, 0}}},
       {"HPGL command PD is ignored where its parameters are too few or unusable"},
       "a number beyond 1e9: the pairs before it are drawn, the rest ignored"},
      {"IN;PA0,0;PD600,0,600,600;PU;CI;SP\"red\";PM3;", kCorner,
       {"HPGL commands CI, SP are ignored where their parameters are too few or unusable",
        "PM of a mode other than 0, 1 or 2 is ignored"},
       "commands with too few parameters, a string for a number, a mode out of range"},
      {"IN;PE<=\xBF\xBFo\xD1\xBF\xBFo\xD1;PE<=\xBF\xBFo;", kCorner,
       {"HPGL command PE is ignored where its parameters are too few or unusable"},
       "PE data cut off inside a number"},
      {"PS 11840 8100\nIP 0 0 11440 7700\nIW\nSC -5720 5720 -3850 3850\nSP3\nPUPA-300 -300\nPDPA300 -300\n"
       "PDPA300 300\nSP6\nPUPA19800 19800\nPDPA20200 19800\nPDPA20200 20200\nPDPA19800 20200\nSP1\nPUPA0 0\n",
       kCorner, {}, "IW without parameters after PS: the window is the plot, the box beyond it is cut away"},
  }, DrawingFormat::Hpgl);
  // clang-format on
}

// HP-GL/2's Béziers: BZ's points absolute, BR's each relative to its own curve's start.
TEST(HpglReader, BeziersAreCubicsFromThePen) {
  // clang-format off
  ExpectShapes({
      {"IN;SP1;PA1016,5080;PD;BZ1016,8128,5588,5080,4572,7112,4064,8128,7112,7620,7112,2032;", 1, {-300, -271},
       {300, 271}, {-300, -29}, {300, 271}, 1129, "BZ: two curves, the second from the first's end"},
      {"IN;SP1;PA1016,5080;PR;PD;BR0,3048,4572,0,3556,2032,-508,1016,2540,508,2540,-5080;", 1, {-300, -271},
       {300, 271}, {-300, -29}, {300, 271}, 1129, "BR: the same curves"},
      {"IN;IW0,0,600,200;PA0,0;PD;BZ0,400,600,400,600,0;", 2, {-300, -100}, {300, 100}, {-300, 100}, {300, 100}, 400,
       "cut by the window: its chords up to the edge"},
      {"IN;FT3,50;PA0,0;PM0;PD;BZ0,400,600,400,600,0;PD0,0;PM2;FP;", 7, {-300, -125}, {300, 125}, {-300, 125}, {-300, 125}, 3100,
       "in polygon mode: a ring of its chords, filled"},
  }, DrawingFormat::Hpgl);
  // clang-format on
  const std::string frame = "IN;IP0,0,600,800;PU0,0;PD;PU;PU600,0;PD;PU;";
  // clang-format off
  ExpectStrokes({
      {"IN;PA0,0;BZ0,300,600,300,600,0;PD;PR0,-600;", {{{0, -300}, {0, 300}}}, "with the pen up only the end counts"},
      {frame + "LT2,30;PA0,0;PD;BZ200,0,400,0,600,0;", {{{-300, 0}}, {{300, 0}}, {{-300, 0}, {-150, 0}}, {{0, 0}, {150, 0}}},
       "dashed along its chords"},
  }, DrawingFormat::Hpgl);
  // clang-format on
}

// SM's symbol is drawn centred on every point of the moves, the lines between them as before.
TEST(HpglReader, SymbolModeMarksEachPoint) {
  // clang-format off
  ExpectShapes({
      {"IN;SP1;SM*;PA0,0;PD600,0,600,600;PU;SM;PA0,0;", 12, {-296, -300}, {296, 300}, {-272, 244}, {272, -279}, 1544,
       "an asterisk at each of the three corners"},
  }, DrawingFormat::Hpgl);
  // clang-format on
}

TEST(HpglReader, WhatIsSkippedIsNamedOnce) {
  static const struct {
    std::string text;
    std::vector<std::string> warnings;
    // clang-format off
  } cases[] = {
      {"IN;SV1;SV0;PD0,0,1,1;LBa\x03LBb\x03" "DF;", {"HPGL command SV is not supported: skipped"}},
      {"IN;SV1;NP8;PD0,0,1,1;XY;SV0;", {"HPGL commands SV, NP, XY are not supported: skipped"}},
      // What changes nothing the pen draws, as libplot, pstoedit and drivers send it, silently.
      {"BP;IN;TR0;LA1,1,2,2;LA3,10;EC;OE;OI;VS10;FS3;AS2;MG\"plot\";WDready\x03PD0,0,1,1;EC0;", {}},
      {"IN;DT@,1;SI0.2,0.3;LBone@DI1,0;LBtwo;three@PD0,0,1,1;", {}},
      {"IN;DV1;BL\x03TD1;DV;PD0,0,1,1;", {"HPGL label commands DV, BL, TD are not supported: ignored"}},
      {"IN;PD0,0,1,1;PU;PG;PD5,5,6,6;PG;PD7,7;PG;PG;",
       {"2 pages after the first are not plotted"}},
      {"IN;PG;PD0,0,1,1;PU;PG;PD5,5,6,6;", {"1 page after the first is not plotted"}},
      {"\x1b" "E\x1b&l0OHello\x1b%0BIN;PD0,0,1,1;\x1b%0A\x1b*b2W\x01\x02\x1b" "E",
       {"PCL text outside HP-GL/2 is not plotted", "PCL raster graphics are not plotted"}},
      {"IN;PD0,0,1,1;\x1a" "PD5,5;", {"the bytes after the end mark (Ctrl-Z or NUL) are not read"}},
      {"\x1b.)hello\x1b.(IN;PD0,0,1,1;\x1b.X",
       {"what is sent while the plotter is off (from ESC.) to ESC.() is skipped",
        "device-control escape ESC.X is not known: skipped"}},
      {"IN;PM0;PD10,0,0,10;RA5,5;EP;PM2;EP;", {"RA in polygon mode is ignored", "EP in polygon mode is ignored"}},
      {"IN;RO45;SC0,0,1,1;FT11;LT12;PD0,0,1,1;",
       {"RO of an angle other than 0, 90, 180 or 270 is ignored", "SC with limits of no extent is ignored",
        "fill type 11 is drawn solid", "LT with a line type, pattern length or mode out of range is ignored"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<Drawing> r = Parse(c.text, DrawingFormat::Hpgl);
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->warnings, c.warnings);
  }
}

TEST(HpglReader, BadContentIsRefusedWithItsPlace) {
  // clang-format off
  ExpectRefused({
      {"IN;\nPD10,@;", "f.plt: line 2, column 6: expected a number, found '@'"},
      {"IN;\n  5,5;", "f.plt: line 2, column 3: expected a two-letter HPGL command, found '5'"},
      {"P;", "f.plt: line 1, column 1: expected a two-letter HPGL command, found ';'"},
      {"PD0,0;P", "f.plt: line 1, column 7: expected a two-letter HPGL command, found the end of the file"},
      {"CI;", "f.plt: line 1, column 1: CI takes a radius and an optional chord angle"},
      {"AA1,2;", "f.plt: line 1, column 1: AA takes a centre, a sweep angle and an optional chord angle"},
      {"IN;SC0,1,0;", "f.plt: line 1, column 4: SC takes no parameters, or xmin, xmax, ymin, ymax, a type and for "
                      "type 1 left and bottom"},
      {"IN;IP1,2,3;", "f.plt: line 1, column 4: IP takes no point, P1, or P1 and P2"},
      {"IN;PD\"a\",0;", "f.plt: line 1, column 6: expected a number, found '\"'"},
      {"IN;PM3;", "f.plt: line 1, column 4: PM takes 0, 1 or 2"},
      {"IN;PE<=\xBF\xBFo;", "f.plt: line 1, column 10: PE ends inside an encoded number"},
      {"IN;PE<=\xBF\xBF\xBF;", "f.plt: line 1, column 4: odd number of coordinates"},
      {"IN;SP1;PU10,10;", "f.plt: the drawing has no stroke"},
      // Out-of-place characters for one command in four, or more: not taken for HPGL.
      {"IN;PA0,0;PD600,0;\nX0=0;Y0=0;\nPD600,600;", "f.plt: line 2, column 1: expected a two-letter HPGL command, found '0'"},
      {"Dear plotter,\nthe pens are dry.\n", "f.plt: line 1, column 3: AR takes a centre, a sweep angle and an optional chord angle"},
      {"set term context size 5in,3in standalone\nplot sin(x)\n",
       "f.plt: line 1, column 3: expected a two-letter HPGL command, found character 0x20"},  // a gnuplot script
      {"\x1b%-12345X@PJL ENTER LANGUAGE=POSTSCRIPT\r\n%!PS\n", "f.plt: the drawing has no stroke"},
      {"\x1b" "E\x1b*r1A\x1b*b2W\x01\x02\x1b*b2W\x03\x04\x1b*rB\x1b" "E",
       "f.plt: the file is PCL raster print data, which is not plotted"},
      {"\x1b%-12345X@PJL ENTER LANGUAGE=PCLXL\r\n) HP-PCL XL;2;0\r\n\xc0\x00\xf8\x86\x1b%-12345X",
       "f.plt: the file is PCL XL print data, which is not plotted"},
  }, DrawingFormat::Hpgl, "f.plt");
  // clang-format on
  // Ghostscript's pxlmono output of a gnuplot figure, its suffix known to no reader.
  const std::string print = std::string(GRYX_READER_FILES) + "/ghostscript-sine.pxl";
  const Result<Drawing> job = LoadDrawing(print);
  ASSERT_FALSE(job.ok());
  EXPECT_EQ(job.reason(), print + ": the file is PCL XL print data, which is not plotted");
}

// Content without a suffix that says what it is: HP-GL by its own openings, never G-code or
// prose.
TEST(HpglReader, IsRecognisedByItsContent) {
  static const struct {
    const char* text;
    DrawingFormat format;
    // clang-format off
  } cases[] = {
      {"\x1b%-12345X@PJL JOB\r\n", DrawingFormat::Hpgl},
      {"\x1b" "E\x1b%0B", DrawingFormat::Hpgl},
      {"\x1b.(;IN;", DrawingFormat::Hpgl},
      {"@PJL ENTER LANGUAGE=HPGL2\r\n", DrawingFormat::Hpgl},
      {"BP\"drawing\";IN;", DrawingFormat::Hpgl},
      {"BP1,\"drawing\";IN;", DrawingFormat::Hpgl},
      {"\n  IN;PD0,0,1,1;", DrawingFormat::Hpgl},
      {"INSP1;PA0,0;", DrawingFormat::Hpgl},
      {"IN SP1", DrawingFormat::Hpgl},
      {"PU 10 20", DrawingFormat::Hpgl},
      {"CO\"made by hand\"", DrawingFormat::Hpgl},
      {"\x03IN;SP1;PA0,0;", DrawingFormat::Hpgl},        // a stray ETX first
      {"Inca trails", DrawingFormat::Unknown},
      {"%0BBPINPSNPPC", DrawingFormat::Hpgl},              // ESC%0B with its ESC lost
      {"%-1BBPIN", DrawingFormat::Hpgl},
      {"%0B and more", DrawingFormat::Unknown},
      {"\x03\0\0\0*\0", DrawingFormat::Unknown},
      {"G1 X1 Y1", DrawingFormat::Gcode},
      {"N10 G0 X0", DrawingFormat::Gcode},
      {"In my opinion, plotters are fine.", DrawingFormat::Unknown},
      {"Inspect the pens.", DrawingFormat::Unknown},
      {"Dear plotter,", DrawingFormat::Unknown},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatByContent(c.text), c.format);
  }
  EXPECT_EQ(FormatBySuffix("plan.HP"), DrawingFormat::Hpgl);
}

}  // namespace

namespace {

// What a short file can ask for is bounded: each of these ends at once, with a drawing or a
// refusal.
TEST(HpglReader, ShortFilesCannotAskForEndlessWork) {
  const std::string polygon = [] {
    std::string s = "IN;PA0,0;PM0;PD";
    for (int i = 0; i < 110'000; ++i) s += std::to_string(i % 2 * 100) + "," + std::to_string(i) + ",";
    return s + "0,0;PM2;PU;FT3,1000;FP;";
  }();
  static const struct {
    std::string text;
    std::string outcome;  // the warning or the refusal
    // clang-format off
  } cases[] = {
      {"IN;PA0,0;AA0,1,1000000000;PD1,1;", ""},                   // a pen-up arc of many turns: its end only
      {"IN;PA0,0;PD;AA0,1,1000000000,0.1;", "t: more than 4 million points"},  // drawn: up to the limit
      {"IN;PW0.1;PA0,0;RA1000000000,1000000000;", "a fill of more than 10000 lines is drawn with wider spacing"},
      {"IN;LT2,0.000001;PA0,0;PD1000000000,0;", "t: more than 4 million points"},
      {"IN;LT1;PA0,0;PD;AA0,1,1000000000;", "t: more than 4 million points"},  // dotted: most chords leave no point
      {"IN;IW0,0,1,1;LT2,0.000001;PA10,10;PD1000000000,10;PU;PA0,0;PD1,1;", ""},  // dashes out of the window
      {polygon, "a polygon of more than 100000 points is cut off there"},
      {"IN;PD0,0,1,1;PG;PD;AA0,1,1000000000,0.1;PG;", "1 page after the first is not plotted"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    const Result<Drawing> r = Parse(c.text, DrawingFormat::Hpgl);
    if (c.outcome.starts_with("t: ")) {
      ASSERT_FALSE(r.ok());
      EXPECT_EQ(r.reason(), c.outcome);
    } else {
      ASSERT_TRUE(r.ok()) << r.reason();
      EXPECT_EQ(r->warnings, c.outcome.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.outcome});
    }
  }
}

}  // namespace
