#include "drawing/export/PlanExport.h"

#include <gtest/gtest.h>

#include "drawing/export/ExportTestSupport.h"

namespace {

// A line and a corner, then a dot, 600 by 300 steps at 0.1 mm: a sheet of 60 x 30 mm. With y up
// the line runs along the top edge, the corner comes down the right one and the dot sits at the
// origin.
Drawing LineAndDot() { return MakeDrawing({{{-300, -150}, {300, -150}, {300, 150}}, {{-300, 150}}}); }

std::string Exported(const Drawing& d, ExportFormat format, const ExportOptions& options = {}) {
  return ExportText(d, PlanPens(d, false), format, options);
}

// Each profile raises and lowers its pen its own way; the moves between are the same G0 and G1.
TEST(ExportText, EachGcodeProfileHasItsHeaderPenMovesAndFooter) {
  static const struct {
    const char* profile;
    const char* up;
    const char* down;
    const char* feed;
    const char* end;
  } cases[] = {
      {"grbl-servo", "M3 S50\nG4 P0.15\n", "M3 S30\nG4 P0.15\n", "2000", "M2\n"},
      {"grbl-z", "G0 Z5\n", "G1 Z0 F500\n", "2000", "M2\n"},
      {"cnc-z", "G0 Z5\n", "G1 Z0 F500\n", "2000", "M2\n"},
      {"marlin-servo", "M280 P0 S90\nG4 P150\n", "M280 P0 S50\nG4 P150\n", "3000", ""},  // dwell in ms
      {"laser", "M5\n", "M4 S1000\n", "1500", "M2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    ExportOptions options;
    options.profile = c.profile;
    const std::string up = c.up, down = c.down, feed = c.feed;
    EXPECT_EQ(Exported(LineAndDot(), ExportFormat::Gcode, options),
              "; t, exported by gryx for " + std::string(c.profile) +
                  ": 60 x 30 mm\n"
                  "G21 ; millimetres\n"
                  "G90 ; absolute\n" +
                  up +
                  "; pen 1: black\n"
                  "G0 X0 Y30\n" +
                  down + "G1 X60 Y30 F" + feed +
                  "\n"
                  "G1 X60 Y0\n" +
                  up + "G0 X0 Y0\n" + down + "G1 X0 Y0 F" + feed + "\n" + up +  // the dot
                  "; park\n" + up + "G0 X0 Y0\n" + c.end);
  }
}

TEST(ExportText, TheOptionsSetLevelsFeedsAndDwell) {
  ExportOptions options;
  options.profile = "grbl-z";
  options.penUp = 2.5, options.penDown = -0.5, options.feed = 1200, options.penFeed = 300, options.dwell = 0.5;
  const std::string text = Exported(LineAndDot(), ExportFormat::Gcode, options);
  EXPECT_NE(text.find("G0 Z2.5\nG4 P0.5\n"), std::string::npos) << text;
  EXPECT_NE(text.find("G1 Z-0.5 F300\nG4 P0.5\nG1 X60 Y30 F1200\n"), std::string::npos) << text;
}

TEST(ExportText, HpglInPlotterUnits) {
  EXPECT_EQ(Exported(LineAndDot(), ExportFormat::Hpgl), "IN;\n"
                                                        "SP1;\n"
                                                        "PU0,1200;PD2400,1200,2400,0;\n"
                                                        "PU0,0;PD;PU;\n"
                                                        "PU;SP0;\n");
}

TEST(ExportText, SvgInMillimetresWithALayerPerPen) {
  EXPECT_EQ(Exported(LineAndDot(), ExportFormat::Svg),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!-- t, exported by gryx -->\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
            "width=\"60mm\" height=\"30mm\" viewBox=\"0 0 60 30\">\n"
            "<g inkscape:groupmode=\"layer\" id=\"layer1\" inkscape:label=\"1 black\" fill=\"none\" stroke=\"#000000\" "
            "stroke-width=\"0.3\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
            "<path d=\"M0 0 L60 0 60 30\"/>\n"
            "<path d=\"M0 30 h0\"/>\n"
            "</g>\n"
            "</svg>\n");
}

// Three strokes of two pens, the second pen's between the first's: pen 1's two are plotted, then
// pen 2's one.
Drawing TwoPens() {
  return MakeDrawing({{{-300, 0}, {0, 0}}, {{0, 100}, {300, 100}}, {{0, -100}, {300, -100}}}, 0.1,
                     {{0x0000FF, "red"}, {0xFF8000, "#0080ff"}}, {0, 1, 0});
}

TEST(ExportText, AnotherPenIsAskedForInEachFormat) {
  static const struct {
    const char* profile;  // G-code's, or none for the other formats
    ExportFormat format;
    const char* first;
    const char* change;
  } cases[] = {
      {"grbl-servo", ExportFormat::Gcode, "; pen 1: red\n", "M0 ; pen 2: #0080ff\n"},
      {"cnc-z", ExportFormat::Gcode, "; pen 1: red\n", "T2 M6 ; pen 2: #0080ff\n"},
      {"laser", ExportFormat::Gcode, "; pen 1: red\n", "M0 ; pen 2: #0080ff\n"},
      {nullptr, ExportFormat::Hpgl, "SP1;\n", "SP2;\n"},
      {nullptr, ExportFormat::Svg, "id=\"layer1\" inkscape:label=\"1 red\" fill=\"none\" stroke=\"#ff0000\"",
       "</g>\n<g inkscape:groupmode=\"layer\" id=\"layer2\" inkscape:label=\"2 #0080ff\" fill=\"none\" "
       "stroke=\"#0080ff\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    ExportOptions options;
    if (c.profile) options.profile = c.profile;
    const std::string text = Exported(TwoPens(), c.format, options);
    const std::size_t first = text.find(c.first), change = text.find(c.change);
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(change, std::string::npos) << text;
    // Pen 1's strokes, both, come before the change: its second one ends at x 300, y -100.
    const char* pen1End = c.format == ExportFormat::Gcode  ? "G1 X60 Y20"
                          : c.format == ExportFormat::Hpgl ? "2400,800"
                                                           : "60 0";
    const std::size_t end1 = text.find(pen1End);
    ASSERT_NE(end1, std::string::npos) << text;
    EXPECT_LT(first, end1);
    EXPECT_LT(end1, change);
    EXPECT_EQ(text.find(c.change, change + 1), std::string::npos) << "one change";
  }
}

}  // namespace
