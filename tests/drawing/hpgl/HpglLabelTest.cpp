// HP-GL labels as a plotter draws them: where the characters land, how big, which way, and where
// the pen is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/support/DrawingTestSupport.h"
#include "drawing/hpgl/HpglReader.h"

namespace {

// SI1,1.5: characters 400 plotter units wide and 600 high, in cells of 600 by 1200. The face's H
// fills its character exactly, and so do M and W, narrowed to it.
constexpr double W = 400, H = 600, kCell = 1.5 * W, kLine = 2 * H;
const std::string kSize = "IN;SI1,1.5;";
constexpr double kTolerance = 1e-6;

struct Box {
  double x0, y0, x1, y1;
};

// Every piece's points in order, and the kind of the piece each point ends (glyphs and labels are
// lines: a point a piece).
std::vector<PointF> PointsOf(const Outline& o) {
  std::vector<PointF> points;
  o.ForEachPiece([&](PieceKind k, PointF, const PointF* q) { points.insert(points.end(), q, q + ::PointsOf(k)); });
  return points;
}

std::vector<PieceKind> KindsOf(const Outline& o) {
  std::vector<PieceKind> kinds;
  o.ForEachPiece([&](PieceKind k, PointF, const PointF*) { kinds.push_back(k); });
  return kinds;
}

// The box of an outline's points from first to end (not included) that keep says to, y up,
// from origin; all zero for none.
template <typename Keep>
Box BoxOf(const std::vector<PointF>& points, std::size_t first, std::size_t end, PointF origin, Keep keep) {
  Box b{0, 0, 0, 0};
  bool any = false;
  for (std::size_t i = first; i < end; ++i) {
    const PointF q{points[i].x - origin.x, -points[i].y - origin.y};
    if (!keep(q)) continue;
    b = any ? Box{std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y)}
            : Box{q.x, q.y, q.x, q.y};
    any = true;
  }
  return b;
}

bool All(PointF) { return true; }

// What a label left: the box of its ink and where the pen is after it, both from where the pen
// was (2000, 2000) before it, y up. "PD;PU;" after the file marks the pen with a dot, which is
// not counted in the box.
struct LabelInk {
  Box box;
  PointF pen;
  std::vector<std::string> warnings;
};

// Every content read here is also a seed for the fuzzers, as the tables' Parse makes it.
ReadOutcome Read(const std::string& content) {
  KeepAsSeed(content, DrawingFormat::Hpgl);
  return ReadHpgl(content);
}

LabelInk InkOf(const std::string& text) {
  const ReadOutcome r = Read("PA2000,2000;" + text + "PD;PU;");
  EXPECT_TRUE(r.ok()) << r.reason();
  LabelInk ink{{0, 0, 0, 0}, {0, 0}, {}};
  if (!r.ok()) return ink;
  const std::vector<PointF> p = PointsOf(r->outline);
  EXPECT_GE(p.size(), 1u);
  if (p.empty()) return ink;
  ink.box = BoxOf(p, 0, p.size() - 1, {2000, 2000}, All);
  ink.pen = {p.back().x - 2000, -p.back().y - 2000};
  ink.warnings = r->warnings.texts;
  return ink;
}

void ExpectBox(const Box& got, const Box& want) {
  EXPECT_NEAR(got.x0, want.x0, kTolerance);
  EXPECT_NEAR(got.y0, want.y0, kTolerance);
  EXPECT_NEAR(got.x1, want.x1, kTolerance);
  EXPECT_NEAR(got.y1, want.y1, kTolerance);
}

void ExpectPen(PointF got, PointF want) {
  EXPECT_NEAR(got.x, want.x, kTolerance);
  EXPECT_NEAR(got.y, want.y, kTolerance);
}

struct Placed {
  std::string text;
  Box box;
  PointF pen;
  const char* why;
};

void ExpectPlaced(const std::vector<Placed>& cases) {
  for (const Placed& c : cases) {
    SCOPED_TRACE(c.why);
    const LabelInk ink = InkOf(c.text);
    ExpectBox(ink.box, c.box);
    ExpectPen(ink.pen, c.pen);
    EXPECT_EQ(ink.warnings, std::vector<std::string>{});
  }
}

// "HH" is two characters 2.5 widths long: LO aligns that length and the capitals' height.
TEST(HpglLabel, EachOriginPutsTheLabelWhereHpSays) {
  const double L = kCell + W;
  const std::string hh = "LBHH\x03";
  ExpectPlaced({
      {kSize + "LBHH\x03", {0, 0, L, H}, {2 * kCell, 0}, "default: LO1, the pen at the first cell's corner"},
      {kSize + "LO1;" + hh, {0, 0, L, H}, {2 * kCell, 0}, "LO1: left, bottom"},
      {kSize + "LO2;" + hh, {0, -H / 2, L, H / 2}, {2 * kCell, 0}, "LO2: left, middle; labels run on"},
      {kSize + "LO3;" + hh, {0, -H, L, 0}, {2 * kCell, 0}, "LO3: left, top"},
      {kSize + "LO4;" + hh, {-L / 2, 0, L / 2, H}, {0, 0}, "LO4: centred, bottom; the pen goes back"},
      {kSize + "LO5;" + hh, {-L / 2, -H / 2, L / 2, H / 2}, {0, 0}, "LO5: centred on the pen"},
      {kSize + "LO6;" + hh, {-L / 2, -H, L / 2, 0}, {0, 0}, "LO6: centred, top"},
      {kSize + "LO7;" + hh, {-L, 0, 0, H}, {0, 0}, "LO7: right, bottom"},
      {kSize + "LO8;" + hh, {-L, -H / 2, 0, H / 2}, {0, 0}, "LO8: right, middle"},
      {kSize + "LO9;" + hh, {-L, -H, 0, 0}, {0, 0}, "LO9: right, top"},
      {kSize + "LO11;" + hh, {W / 2, H / 2, L + W / 2, 1.5 * H}, {2 * kCell, 0}, "LO11: half a character right and up"},
      {kSize + "LO12;" + hh, {W / 2, -H / 2, L + W / 2, H / 2}, {2 * kCell, 0}, "LO12: right only"},
      {kSize + "LO13;" + hh, {W / 2, -1.5 * H, L + W / 2, -H / 2}, {2 * kCell, 0}, "LO13: right and down"},
      {kSize + "LO14;" + hh, {-L / 2, H / 2, L / 2, 1.5 * H}, {0, 0}, "LO14: up only"},
      {kSize + "LO15;" + hh, {-L / 2, -H / 2, L / 2, H / 2}, {0, 0}, "LO15: as LO5"},
      {kSize + "LO16;" + hh, {-L / 2, -1.5 * H, L / 2, -H / 2}, {0, 0}, "LO16: down only"},
      {kSize + "LO17;" + hh, {-L - W / 2, H / 2, -W / 2, 1.5 * H}, {0, 0}, "LO17: left and up"},
      {kSize + "LO18;" + hh, {-L - W / 2, -H / 2, -W / 2, H / 2}, {0, 0}, "LO18: left only"},
      {kSize + "LO19;" + hh, {-L - W / 2, -1.5 * H, -W / 2, -H / 2}, {0, 0}, "LO19: left and down"},
      {kSize + "LO5;LBHH\r\nH\x03",
       {-L / 2, -kLine - H / 2, L / 2, H / 2},
       {0, 0},
       "each line after a carriage return is placed by its own length"},
      {kSize + "LO7;LBH\x03", {-W, 0, 0, H}, {0, 0}, "one character: its own width"},
      {kSize + "LO9;LB\x03", {0, 0, 0, 0}, {0, 0}, "an empty label draws nothing and leaves the pen"},
  });
}

TEST(HpglLabel, DirectionTurnsTheLabel) {
  const double L = kCell + W, r = std::sqrt(0.5);
  ExpectPlaced({
      {kSize + "DI1,0;LBHH\x03", {0, 0, L, H}, {2 * kCell, 0}, "DI1,0: along x"},
      {kSize + "DI0,1;LBHH\x03", {-H, 0, 0, L}, {0, 2 * kCell}, "DI0,1: up the page, the capitals' tops to the left"},
      {kSize + "DI-1,0;LBHH\x03", {-L, -H, 0, 0}, {-2 * kCell, 0}, "DI-1,0: upside down, right to left"},
      {kSize + "DI0,-1;LBHH\x03", {0, -L, H, 0}, {0, -2 * kCell}, "DI0,-1: down the page"},
      {kSize + "DI5,5;LBH\x03",
       {-H * r, 0, W * r, (W + H) * r},
       {kCell * r, kCell * r},
       "DI5,5: 45 degrees, run and rise"},
      {kSize + "IP0,0,4000,2000;DR0,50;LBHH\x03", {-H, 0, 0, L}, {0, 2 * kCell}, "DR: percentages of P2-P1"},
      {kSize + "IP0,0,4000,2000;DR25,50;LBH\x03",
       {-H * r, 0, W * r, (W + H) * r},
       {kCell * r, kCell * r},
       "DR25,50 of a 4000 x 2000 frame is 45 degrees"},
      {kSize + "DI0,1;DI;LBH\x03", {0, 0, W, H}, {kCell, 0}, "DI; goes back to along x"},
      {"IN;SI-1,1.5;LBHH\x03", {-L, 0, 0, H}, {-2 * kCell, 0}, "a negative width mirrors the label, right to left"},
      {"IN;SI1,-1.5;LBH\x03", {0, -H, W, 0}, {kCell, 0}, "a negative height turns the characters over"},
  });
}

TEST(HpglLabel, SlantLeansTheCapitals) {
  ExpectPlaced({
      {kSize + "SL0.5;LBH\x03", {0, 0, W + H / 2, H}, {kCell, 0}, "SL0.5: the top half a height to the right"},
      {kSize + "SL-0.5;LBH\x03", {-H / 2, 0, W, H}, {kCell, 0}, "SL-0.5: to the left"},
      {kSize + "SL0.5;SL;LBH\x03", {0, 0, W, H}, {kCell, 0}, "SL; upright again"},
      {"BP;" + kSize + "SD5,1;LBH\x03", {0, 0, W + 0.2 * H, H}, {kCell, 0}, "an italic font leans 0.2"},
  });
}

// CP counts in cells and lines, ES adds to both; CR, LF and BS inside a label move the pen as
// a plotter's carriage does.
TEST(HpglLabel, CharacterPlotAndControlsMoveThePen) {
  ExpectPlaced({
      {kSize + "CP2,1;LBH\x03",
       {2 * kCell, kLine, 2 * kCell + W, kLine + H},
       {3 * kCell, kLine},
       "CP2,1: two cells on and a line up"},
      {kSize + "CP-1,-2;LBH\x03",
       {-kCell, -2 * kLine, -kCell + W, -2 * kLine + H},
       {0, -2 * kLine},
       "CP-1,-2: back a cell and down two lines"},
      {kSize + "LBHH\x03"
               "CP;LBH\x03",
       {0, -kLine, kCell + W, H},
       {kCell, -kLine},
       "CP; a carriage return and line feed: back under the label's start"},
      {kSize + "LBH\x03"
               "CP;CP;LBH\x03",
       {0, -2 * kLine, W, H},
       {kCell, -2 * kLine},
       "CP; twice: two lines down"},
      {kSize + "ES1,1;CP1,-1;LBH\x03",
       {2 * kCell, -2 * kLine, 2 * kCell + W, -2 * kLine + H},
       {4 * kCell, -2 * kLine},
       "ES1,1 doubles the cell's advance and the line's"},
      {kSize + "ES0.5;LBHH\x03",
       {0, 0, 1.5 * kCell + W, H},
       {3 * kCell, 0},
       "ES0.5: half a cell more between characters"},
      {kSize + "ES-0.5;ES;LBHH\x03", {0, 0, kCell + W, H}, {2 * kCell, 0}, "ES; no extra space again"},
      {kSize + "LBH\rH\x03", {0, 0, W, H}, {kCell, 0}, "CR: back to the label's start, the H drawn twice"},
      {kSize + "LBH\nH\x03", {0, -kLine, kCell + W, H}, {2 * kCell, -kLine}, "LF: a line down, on from there"},
      {kSize + "LBH\r\nH\x03", {0, -kLine, W, H}, {kCell, -kLine}, "CR LF: the next line's start"},
      {kSize + "LBHH\b\bH\x03", {0, 0, kCell + W, H}, {kCell, 0}, "BS: a cell back each"},
      {kSize + "LBH\x03"
               "LB\r\nH\x03",
       {0, -kLine, W, H},
       {kCell, -kLine},
       "a label run on from the last returns to where that one started"},
      {kSize + "CP1,0;LB\rH\x03", {0, 0, W, H}, {kCell, 0}, "CP's spaces move the pen, not the carriage-return point"},
      {kSize + "LBH\x03"
               "LO1;LB\rH\x03",
       {0, 0, kCell + W, H},
       {2 * kCell, 0},
       "LO sets the carriage-return point at the pen"},
  });
}

TEST(HpglLabel, TheTerminatorIsDefinedAndMaybePrinted) {
  ExpectPlaced({
      {kSize + "DT#,1;LBHH#", {0, 0, kCell + W, H}, {2 * kCell, 0}, "DT#,1: a terminator that is not printed"},
      {kSize + "DTM,0;LBHM", {0, 0, kCell + W, H}, {2 * kCell, 0}, "DTM,0: printed, in a cell of its own"},
      {kSize + "DTM;LBHM", {0, 0, kCell + W, H}, {2 * kCell, 0}, "HP-GL prints a printing terminator"},
      {"BP;" + kSize + "DTM;LBHHM", {0, 0, kCell + W, H}, {2 * kCell, 0}, "HP-GL/2 does not, unless told"},
      {kSize + "DT\r,0;LBHH\r", {0, 0, kCell + W, H}, {0, 0}, "a printed carriage return does its work"},
      {kSize + "DT#;DT;LBH\x03", {0, 0, W, H}, {kCell, 0}, "DT; is ETX again"},
      {kSize + "DT*,1;LBH*DF;SI1,1.5;LBH\x03",
       {0, 0, kCell + W, H},
       {2 * kCell, 0},
       "DF takes the terminator back to ETX"},
  });
}

// Where the pen is after a label shows in what comes next: a relative move goes on from there.
TEST(HpglLabel, MovesAfterALabelStartWhereItLeftThePen) {
  const ReadOutcome r = Read(kSize + "PA1000,1000;LBHH\x03PD;PR600,0;PU;");
  ASSERT_TRUE(r.ok()) << r.reason();
  const std::vector<PointF> p = PointsOf(r->outline);
  ASSERT_GE(p.size(), 2u);
  EXPECT_EQ(KindsOf(r->outline)[p.size() - 2], PieceKind::Move);
  EXPECT_NEAR(p[p.size() - 2].x, 1000 + 2 * kCell, kTolerance);
  EXPECT_NEAR(p.back().x, 1000 + 2 * kCell + 600, kTolerance);
  EXPECT_NEAR(p.back().y, -1000, kTolerance);
}

// The character's capital height in plotter units, from SI in cm, SR in percent of P2-P1, or
// the font's points in HP-GL/2; the width from SI and SR or from the font's pitch.
TEST(HpglLabel, SizesAreThePlottersOwn) {
  constexpr double kPoint = 25.4 / 72 * 40;  // plotter units
  static const struct {
    std::string text;
    double width, height;
    const char* why;
  } cases[] = {
      {"IN;", 0.0075 * 10000, 0.015 * 7200, "HP-GL's default: SR 0.75, 1.5 of the A4 frame"},
      {"IN;IP0,0,4000,2000;", 0.0075 * 4000, 0.015 * 2000, "relative sizes follow P1 and P2"},
      {"IN;SI0.5,0.25;", 200, 100, "SI in centimetres"},
      {"IN;SR2,4;", 200, 288, "SR in percent of P2-P1"},
      {"IN;SI0.5,0.25;SI;", 75, 108, "SI; the default again"},
      {"IN;SI0.5,0.25;SR;", 75, 108, "SR; 0.75 and 1.5 percent"},
      {"BP;IN;", 25.4 * 40 / 9 / 1.5, 11.5 * kPoint * 2 / 3, "HP-GL/2: the stick font, 11.5 points at 9 an inch"},
      {"BP;IN;SD2,0,3,4.5,4,23;", 25.4 * 40 / 4.5 / 1.5, 23 * kPoint * 2 / 3, "SD's pitch and height"},
      {"BP;IN;SD4,23;SI0.5,0.25;", 200, 100, "SI over the font"},
      {"BP;IN;AD4,23;SA;", 25.4 * 40 / 9 / 1.5, 23 * kPoint * 2 / 3, "SA selects the alternate font of AD"},
      {"BP;IN;AD4,23;SA;SS;", 25.4 * 40 / 9 / 1.5, 11.5 * kPoint * 2 / 3, "SS the standard one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // H fills its character; the pen after it is a cell on.
    const LabelInk ink = InkOf(c.text + "LBH\x03");
    ExpectBox(ink.box, {0, 0, c.width, c.height});
    ExpectPen(ink.pen, {1.5 * c.width, 0});
  }
  // Shift-out inside a label goes on in the alternate font, shift-in back in the standard one.
  const double w = 25.4 * 40 / 9 / 1.5, large = 23 * kPoint * 2 / 3;
  const LabelInk ink = InkOf("BP;IN;AD4,23;LBH\x0eH\x0fH\x03");
  ExpectBox(ink.box, {0, 0, 3 * w + w, large});
  ExpectPen(ink.pen, {4.5 * w, 0});
}

// Sizes survive the fitting: a 6000-unit line and an H of SI1,1.5 is 600 steps wide, the H 60
// steps high; SR's and HP-GL/2's in proportion.
TEST(HpglLabel, CapitalsAreAsHighInSteps) {
  static const struct {
    std::string text;
    double steps;
    const char* why;
  } cases[] = {
      {"SI1,1.5;", 60, "SI: 600 units of 6000"},
      {"SI0.5,0.75;", 30, "half that"},
      {"IP0,0,6000,6000;SR2,5;", 30, "SR: 5 % of 6000"},
      {"", 10.8, "the default, 108 units"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result<Drawing> r = Parse("IN;PA0,0;PD6000,0;PU;" + c.text + "PA3000,0;LBH\x03", DrawingFormat::Hpgl);
    ASSERT_TRUE(r.ok()) << r.reason();
    std::int32_t lo = 1 << 30, hi = -(1 << 30);
    for (std::size_t i = 1; i < r->strokes.Count(); ++i)
      for (const StepPoint& p : r->strokes.Stroke(i))
        lo = std::min<std::int32_t>(lo, p.y), hi = std::max<std::int32_t>(hi, p.y);
    EXPECT_NEAR(hi - lo, c.steps, 1.0);
  }
}

// Labels go through the plotter's frame like any other line: the rotation, scaling of their
// place and the window's cut; in polygon mode into the buffer.
TEST(HpglLabel, LabelsTakeTheFrameOfOtherStrokes) {
  ExpectPlaced({
      {kSize + "IP0,0,10000,10000;SC0,100,0,100;PA10,10;LBH\x03",
       {-1000, -1000, -1000 + W, -1000 + H},
       {-1000 + kCell, -1000},
       "SC places the label, SI sizes it in centimetres whatever the units"},
      {kSize + "IW2000,2000,2200,9000;LBH\x03IW;", {0, 0, 200, H}, {kCell, 0}, "IW cuts the characters"},
      {kSize + "PM0;LBH\x03PU2000,2000;PM2;EP;",
       {0, 0, W, H},
       {0, 0},
       "in polygon mode the strokes go into the buffer, EP edges them"},
      {kSize + "PD;LBH\x03", {0, 0, W, H}, {kCell, 0}, "with the pen down: drawn as with it up, the pen down after"},
  });
  // RO 90 turns the plot: the label runs up the paper (the unturned frame's y), its tops to
  // the left.
  const ReadOutcome r = Read("IN;RO90;SI1,1.5;PA0,0;LBH\x03");
  ASSERT_TRUE(r.ok()) << r.reason();
  ExpectBox(BoxOf(PointsOf(r->outline), 0, PointsOf(r->outline).size(), {0, 0}, All), {11040 - H, 0, 11040, W});
}

// A plan as CAD programs plot it: P1/P2 and user units, then labels sized in centimetres,
// centred in their rooms.
TEST(HpglLabel, ACadPlotsLabelsInItsRooms) {
  const std::string plan =
      "IN;SP1;IP0,0,8000,8000;SC0,80,0,80;PU0,0;PD80,0,80,40,0,40,0,0;PU0,40;PD0,80,80,80,80,40;PU;"
      "SI0.4,0.6;LO5;PA40,20;LBM 12 W\x03PA40,60;LBW2\x03";
  const ReadOutcome r = Read(plan);
  ASSERT_TRUE(r.ok()) << r.reason();
  EXPECT_EQ(r->warnings.texts, std::vector<std::string>{});
  // The labels' ink after the two outlines' 9 points, the rooms' halves apart: each label's
  // box centred on its point, M and W filling their characters.
  const std::vector<PointF> p = PointsOf(r->outline);
  ASSERT_GT(p.size(), 9u);
  const double w = 160, h = 240;
  static const struct { double cx, cy, length; } rooms[] = {{4000, 2000, 5 * 1.5 * w + w}, {4000, 6000, 1.5 * w + w}};
  for (const auto& room : rooms) {
    const Box b = BoxOf(p, 9, p.size(), {room.cx, room.cy}, [&](PointF q) { return std::abs(q.y) < 2000; });
    ExpectBox(b, {-room.length / 2, -h / 2, room.length / 2, h / 2});
  }
}

// The sample plan reads whole: its labels among its lines, nothing left out.
TEST(HpglLabel, TheSamplePlanReadsWithoutWarnings) {
  const Result<Drawing> r = LoadDrawing(std::string(GRYX_DRAWINGS) + "/plan.hpgl");
  ASSERT_TRUE(r.ok()) << r.reason();
  EXPECT_EQ(r->warnings, std::vector<std::string>{});
  EXPECT_GT(r->strokes.Count(), 150u);  // a dozen lines, the rest the labels' strokes
}

TEST(HpglLabel, WhatIsNotDrawnIsNamed) {
  static const struct {
    std::string text;
    std::vector<std::string> warnings;
    const char* why;
  } cases[] = {
      {"IN;PD0,0,1,1;LBa\xE2\x98\x83"
       "b\xE2\x98\x83\x03",
       {"label characters not in the stroke font are left out: U+2603 \"\xE2\x98\x83\""},
       "UTF-8: a snowman, named once"},
      {"IN;PD0,0,1,1;LB\xE9t\xE9\x03", {}, "ISO 8859-1: the accented letter is drawn"},
      {"IN;PD0,0,1,1;LB\x07"
       "a\x80\x03",
       {"label characters not in the stroke font are left out: U+0007, U+0080"},
       "control characters"},
      {"IN;LB\xE2\x98\x83\xE2\x99\xA0\xE2\x99\xA3\xE2\x99\xA5\xE2\x99\xA6\xE2\x9C\x93\xE2\x98\x82x\x03",
       {"label characters not in the stroke font are left out: U+2603 \"\xE2\x98\x83\", U+2660 \"\xE2\x99\xA0\", "
        "U+2663 \"\xE2\x99\xA3\", U+2665 \"\xE2\x99\xA5\", U+2666 \"\xE2\x99\xA6\" and 2 more"},
       "the first five, and how many more"},
      {"IN;PD0,0,1,1;DV1;TD1;LBa\x03"
       "DV;",
       {"HPGL label commands DV, TD are not supported: ignored"},
       "character commands not read"},
      {"BP;IN;SD1,21,2,1,4,12,7,4148;FI5;PD0,0,1,1;",
       {"label fonts' typefaces, weights and character sets are ignored: every label is drawn in the stroke font"},
       "a typeface other than the stick font"},
      {"IN;PD0,0,1,1;SI0.5;LO10;DI0,0;SL1,2;CP1;",
       {"SI with 1 parameter is ignored", "LO of a position other than 1 to 9 or 11 to 19 is ignored",
        "DI with 2 parameters is ignored", "SL with 2 parameters is ignored", "CP with 1 parameter is ignored"},
       "settings a plotter cannot use"},
      {"IN;PD0,0,1,1;PM0;CP1,1;PM2;", {"CP in polygon mode is ignored"}, "CP in polygon mode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result<Drawing> r = Parse(c.text, DrawingFormat::Hpgl);
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->warnings, c.warnings);
  }
}

}  // namespace
