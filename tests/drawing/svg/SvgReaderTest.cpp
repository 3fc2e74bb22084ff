/*
 * Runs SVG text and sample files through the reader and compares what comes out: the strokes, the
 * warnings, or the reason for a refusal. Documents built by Svg() go through the whole path, so
 * their strokes are checked in steps after the fit to the paper. Those built by Doc() go through
 * Drawn() and are checked in the root viewport's px, where the fit plays no part. Refusals are
 * compared as full messages, so a change of wording or of a reported column fails here.
 */
#include "drawing/svg/SvgReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/support/DrawingTestSupport.h"
#include "drawing/svg/SvgTestSupport.h"

namespace {

// The ~ in the raw string's delimiter is needed by bodies such as url(#c)", where a plain raw
// string would end at the bracket and quote. The xlink prefix is declared for the images'
// xlink:href. The opening tag is 108 characters long, and columns expected in
// BadContentIsRefusedWithItsPlace count on that.
std::string Svg(const std::string& body) {
  return R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="600" height="600">)~" +
         body + "</svg>";
}

// A 600 x 600 document: a unit is a step and (300, 300) is the origin, once the shapes span it.
TEST(SvgReader, ShapesGiveTheirOutlinesOnce) {
  // With the page spanned, x becomes x - 300 and y becomes y - 300. In the transform row, the line
  // from (0, 0) to (0, 1200) is halved and moved to x = 300, y 0 to 600, which gives (0, -300) to
  // (0, 300); the second line is there to span the page's width. A closed outline repeats its
  // first point at the end, an open one does not.
  ExpectStrokes(
      {
          {Svg(R"~(<rect width="600" height="600" fill="red" stroke="black"/>)~"),
           {{{-300, -300}, {300, -300}, {300, 300}, {-300, 300}, {-300, -300}}},
           "filled and stroked: once, closed"},
          {Svg(R"~(<path d="M0 0 L600 0 M0 600 L600 600" fill="none" stroke="black"/>)~"),
           {{{-300, -300}, {300, -300}}, {{-300, 300}, {300, 300}}},
           "each subpath a stroke"},
          {Svg(R"~(<polyline points="0,0 600,0 600,600" fill="none" stroke="black"/>)~"),
           {{{-300, -300}, {300, -300}, {300, 300}}},
           "an open polyline stays open"},
          {Svg(R"~(<g transform="translate(300 0) scale(0.5)"><line x1="0" y1="0" x2="0" y2="1200" stroke="black"/></g>
          <line x1="0" y1="0" x2="600" y2="0" stroke="black"/>)~"),
           {{{0, -300}, {0, 300}}, {{-300, -300}, {300, -300}}},
           "with the state's transform"},
          {Svg(R"~(<rect width="600" height="600" stroke="black" fill="none"/><rect x="5" width="9" height="9" display="none"/>
          <rect y="5" width="9" height="9" visibility="hidden"/><rect width="5" height="5" fill="none" stroke="none"/>)~"),
           {{{-300, -300}, {300, -300}, {300, 300}, {-300, 300}, {-300, -300}}},
           "hidden elements skipped"},
          {Svg(R"~(<clipPath id="c"><rect width="9" height="9"/></clipPath><symbol id="s"><rect width="9" height="9"/></symbol>
          <defs><rect id="r" width="9" height="9"/></defs><line x2="600" y2="600" stroke="black" clip-path="url(#c)"/>)~"),
           {{{-300, -300}, {300, 300}}},
           "no shapes from clip paths, symbols and defs"},
      },
      DrawingFormat::Svg);
}

// A circle's cubics are measured by their exact extent, which touches the paper's edges, and
// flattened within half a step of the circle.
TEST(SvgReader, CurvesAreMeasuredExactlyAndFlattenedInSteps) {
  // The circle is 20 units across and is enlarged to the paper's 600 steps, 30 steps a unit, so
  // its radius becomes 300 around the origin.
  const Result<Drawing> r = Parse(Svg(R"~(<circle cx="50" cy="50" r="10"/>)~"), DrawingFormat::Svg);
  ASSERT_TRUE(r.ok());
  const auto s = r->strokes.Stroke(0);
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  // Starting the extremes at 0 is sound because the fitted circle surrounds the origin. The
  // explicit <int> gives both arguments one type, whatever the type of the point's coordinates.
  for (const StepPoint& p : s) {
    x0 = std::min<int>(x0, p.x), x1 = std::max<int>(x1, p.x);
    y0 = std::min<int>(y0, p.y), y1 = std::max<int>(y1, p.y);
    // The allowances add up: 0.5 for flattening, 0.71 for rounding both coordinates to whole steps
    // (half a step each way, hypot 0.707), and 0.1 for the cubic, as 0.03% of 300 is 0.09.
    EXPECT_NEAR(std::hypot(p.x, p.y), 300, 0.5 + 0.71 + 0.1) << p;  // Qt's cubic is within 0.03% of a circle
  }
  // Equality asks for a vertex on each edge of the paper; a chord cutting across an extreme would
  // stop short of it.
  EXPECT_EQ(x0, -300);
  EXPECT_EQ(x1, 300);
  EXPECT_EQ(y0, -300);
  EXPECT_EQ(y1, 300);
  EXPECT_EQ(s.front(), s.back());
  // A chord half a step off a radius of 300 spans about 0.115 radians, so a full turn takes about
  // 54 of them. A much coarser polygon fails here.
  EXPECT_GT(s.size(), 40u);
}

// A clip path that the file does not have cuts nothing and is not named.
TEST(SvgReader, ImagesAreNamedOnceAndTextIsPlotted) {
  const Result<Drawing> r = Parse(
      Svg(R"~(<image width="5" height="5" xlink:href="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="/>
             <line x2="600" y2="600" stroke="black" clip-path="url(#c)"/><image width="5" height="5"/>)~"),
      DrawingFormat::Svg);
  ASSERT_TRUE(r.ok());
  // Two image elements, one without any data, must give a single warning, and comparing the whole
  // list also shows that the unknown clip path adds none.
  EXPECT_EQ(r->warnings, (std::vector<std::string>{"images are not plotted"}));
  EXPECT_EQ(r->strokes.Count(), 1u);
  // H is three strokes, i two (its dot one of them): each its own stroke, as the outline of a shape is.
  const Result<Drawing> text = Parse(Svg(R"~(<text x="50" y="50" font-size="40">Hi</text>)~"), DrawingFormat::Svg);
  ASSERT_TRUE(text.ok());
  EXPECT_TRUE(text->warnings.empty());
  EXPECT_EQ(text->strokes.Count(), 5u);
}

TEST(SvgReader, BadContentIsRefusedWithItsPlace) {
  // Parse errors carry the place where the parser stopped, often the end of the offending tag. For
  // the extra root, 108 characters of opening tag, 36 of line and 6 of closing tag make 150, and
  // <svg/> ends at column 156. The cut at 60 characters falls inside the xmlns:xlink attribute.
  // The PNG bytes need their explicit length of 10, or the string would end at the first zero
  // byte. The last two rows are well-formed XML, so their messages name no line.
  ExpectRefused(
      {
          {"<svg xmlns=\"http://www.w3.org/2000/svg\">\n  <rect width=\"5\"\n</svg>",
           "f.svg: line 3, column 1: malformed SVG: Expected '>' or '/', but got '<'."},
          {"<svg xmlns=\"http://www.w3.org/2000/svg\"><g></svg>",
           "f.svg: line 1, column 49: malformed SVG: Opening and ending tag mismatch."},
          {std::string("\x89PNG\r\n\x1a\n\0\0", 10),
           "f.svg: line 1, column 1: malformed SVG: Encountered incorrectly encoded content."},
          {"<html><body/></html>", "f.svg: line 1, column 6: not an SVG document: the root element is <html>"},
          {Svg(R"~(<rect width="5" height="5" fill="none"/>)~").substr(0, 60),
           "f.svg: line 1, column 60: malformed SVG: Premature end of document."},
          {Svg(R"~(<line x2="5" y2="5" stroke="black"/>)~") + "<svg/>",
           "f.svg: line 1, column 156: malformed SVG: Extra content at end of document."},
          {Svg(""), "f.svg: the drawing has no stroke"},
          {Svg(R"~(<line x2="2e9" y2="1" stroke="black"/>)~"),
           "f.svg: a coordinate is not a finite number within 1e9 units"},
      },
      DrawingFormat::Svg, "f.svg");
}

// A filled shape that the page cuts keeps the page's edge there, as a viewer shows the region:
// Adwaita's system-run icon reaches 0.01 px past the page's left side, and each of its outlines
// stays closed.
TEST(SvgReader, AFillCutByThePageKeepsTheCutEdge) {
  // The page leaves x 0 to 300 and y 100 to 300 of the rect, 300 by 200 units, which doubles to
  // 600 by 400 steps. The fill gains an edge along the cut and closes with a fifth point. The
  // stroke keeps only the three sides on the page, so it has four points and stays open.
  ExpectStrokes(
      {
          {Svg(R"~(<rect x="-100" y="100" width="400" height="200" fill="black"/>)~"),
           {{{-300, -200}, {300, -200}, {300, 200}, {-300, 200}, {-300, -200}}},
           "a fill out past the left side"},
          {Svg(R"~(<rect x="-100" y="100" width="400" height="200" fill="none" stroke="black"/>)~"),
           {{{-300, -200}, {300, -200}, {300, 200}, {-300, 200}}},
           "a stroke is only cut"},
      },
      DrawingFormat::Svg);
  const Result<Drawing> icon = LoadDrawing(std::string(GRYX_READER_FILES) + "/adwaita-system-run-symbolic.svg");
  ASSERT_TRUE(icon.ok()) << icon.reason();
  // Checked before the loop, as a drawing without strokes would pass the loop untested.
  EXPECT_EQ(icon->strokes.Count(), 4u);
  for (std::size_t i = 0; i < icon->strokes.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(icon->strokes.Stroke(i).front(), icon->strokes.Stroke(i).back());
  }
}

// A drawing with nothing to plot says why, where the reader can tell: what it has instead.
TEST(SvgReader, ADrawingWithNothingToPlotSaysWhy) {
  const std::string image = R"~(<image width="5" height="5" xlink:href="data:image/png;base64,iVBORw0KGgo="/>)~";
  // The hidden row mixes four ways to hide a shape: display, visibility, no paint at all, and a
  // group's opacity of 0. Where a drawing has both images and hidden shapes, one reason names
  // both.
  ExpectRefused(
      {
          {Svg(image), "f.svg: the drawing has only images, which are not plotted"},
          {Svg("<flowRoot><flowRegion><rect width=\"200\" height=\"90\"/></flowRegion><flowPara>Hi</flowPara></flowRoot>"),
           "f.svg: the drawing has only Inkscape's flowed text (flowRoot), which is not plotted"},
          {Svg(R"~(<rect width="9" height="9" display="none"/><circle r="5" visibility="hidden"/>
          <path d="M0 0L9 9" fill="none"/><g opacity="0"><rect width="9" height="9"/></g>)~"),
           "f.svg: the drawing has only hidden shapes"},
          {Svg(image + R"~(<g display="none"><rect width="9" height="9"/></g>)~"),
           "f.svg: the drawing has only images and hidden shapes, which are not plotted"},
          {Svg(R"~(<defs><font id="cmex10"><font-face font-family="cmex10"/><glyph unicode="&#xE058;" d="M0 0L9 9"/></font></defs>
          <text x="9" y="9" font-family="cmex10">&#xE058;</text>)~"),
           "f.svg: the drawing's text is set in the file's own SVG fonts, which are not read"},
      },
      DrawingFormat::Svg, "f.svg");
  static const struct {
    const char* file;
    const char* reason;
  } files[] = {
      {"inkscape-flowed-text.svg", "the drawing has only Inkscape's flowed text (flowRoot), which is not plotted"},
      {"dvisvgm-formula.svg", "the drawing's text is set in the file's own SVG fonts, which are not read"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    const std::string path = std::string(GRYX_READER_FILES) + "/" + f.file;
    const Result<Drawing> r = LoadDrawing(path);
    // An assertion, not an expectation, so that reason() is read only from a failed result.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.reason(), path + ": " + f.reason);
  }
}

// What a new user met, tried on SVG files nobody here wrote and on constructs every viewer draws:
// each row a file that was plotted wrongly, and what it is now (in the root viewport's px).
TEST(SvgReader, WhatViewersShowIsWhatIsPlotted) {
  // Some rows worked out: the symbol's 2 by 2 viewBox is shown 20 wide, so its unit square becomes
  // 10 by 10. 1mm is 96 / 25.4 = 3.78 px, 72pt is one inch or 96 px, and 2em by 1ex is 32 by 8 at
  // a font size of 16. The marker's line of length 2 is set at the end point (10, 5) and runs to
  // (12, 5).
  static const struct {
    std::string svg;
    const char* drawn;
    const char* why;
  } cases[] = {
      {Doc(R"~(<defs><symbol id="s" viewBox="0 0 2 2"><rect width="1" height="1"/></symbol></defs><use href="#s" width="20" height="20"/>)~"),
       "M0,0 L10,0 L10,10 L0,10 L0,0", "a symbol drawn through use, even in a file of nothing else"},
      {Doc(R"~(<svg x="10" y="20" width="40" height="20" viewBox="0 0 1 1" preserveAspectRatio="none"><rect width="1" height="1"/></svg>)~"),
       "M10,20 L50,20 L50,40 L10,40 L10,20", "a nested svg's x, y, width, height; preserveAspectRatio none"},
      {Doc(R"~(<line x2="1in" y2="1mm" stroke="#000"/><line x2="72pt" stroke="#000"/>)~"), "M0,0 L96,3.78 M0,0 L96,0",
       "in, mm and pt at 96 per inch"},
      {Doc(R"~(<line x2="50%" stroke="#000"/>)~"), "M0,0 L50,0", "a percentage of the viewport"},
      {Doc(R"~(<rect width="2em" height="1ex"/>)~"), "M0,0 L32,0 L32,8 L0,8 L0,0", "a rect sized in em and ex"},
      {Doc(R"~(<marker id="m" markerWidth="2" markerHeight="2" overflow="visible"><line x2="2" stroke="#000"/></marker><line y1="5" x2="10" y2="5" stroke="#000" marker-end="url(#m)"/>)~"),
       "M0,5 L10,5 M10,5 L12,5", "a marker-end"},
      {Doc(R"~(<style>.h { visibility: hidden }</style><rect width="5" height="5" fill="none"/><rect width="5" height="5" opacity="0"/><rect width="5" height="5" fill="#0000"/><rect class="h" width="5" height="5"/><path d="L5 5"/><rect width="5" height="5" transform="matrix(0 0 0 0 0 0)"/><line x2="5" stroke="#000"/>)~"),
       "M0,0 L5,0", "no fill nor stroke, opacity 0, a fill of alpha 0, hidden by a class, no moveto, a zero matrix"},
      {Doc(R"~(<polygon points="0,0 5,0 5,5" fill="red" stroke="#000"/><polyline points="0,9 5,9" fill="red" stroke="#000"/>)~"),
       "M0,0 L5,0 L5,5 L0,0 M0,9 L5,9", "filled and stroked: once"},
      {Doc(R"~(<path d="M0 0 a0 5 0 0 1 10 0 l0 10" fill="none" stroke="#000"/>)~"), "M0,0 L10,0 L10,10",
       "a zero-radius arc is a line, and the next segment starts at its end"},
      {Doc(R"~(<mask id="k"><rect width="5" height="5"/></mask><pattern id="p"><rect width="5" height="5"/></pattern><marker id="m"><rect width="5" height="5"/></marker><line x2="5" stroke="#000"/>)~"),
       "M0,0 L5,0", "mask, pattern and marker content outside defs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Drawn(c.svg), c.drawn);
  }
}

// Content outside the page is cut away, so it does not shrink the fit: the square fills the paper.
TEST(SvgReader, ContentOutsideThePageNeitherPlotsNorShrinksTheFit) {
  // One line lies wholly right of the page, the other wholly left. If they counted in the fit, the
  // span would be -300 to 5000, and the square would shrink to about 68 steps.
  const Result<Drawing> r = Parse(Svg(R"~(<rect width="600" height="600" fill="none" stroke="#000"/>
      <line x1="700" x2="5000" y1="10" y2="10" stroke="#000"/><line x1="-300" x2="-10" stroke="#000"/>)~"),
                                  DrawingFormat::Svg);
  ASSERT_TRUE(r.ok()) << r.reason();
  EXPECT_EQ(ListOf(r->strokes), (StrokeList{{{-300, -300}, {300, -300}, {300, 300}, {-300, 300}, {-300, -300}}}));
}

// A file made only of symbols used is a drawing, not "no stroke".
TEST(SvgReader, ASpriteFileIsADrawing) {
  // Each use draws its own copy of the circle, while the symbol itself draws nothing: two strokes,
  // not three.
  const Result<Drawing> r =
      Parse(Svg(R"~(<symbol id="a"><circle cx="5" cy="5" r="5"/></symbol><use href="#a"/><use href="#a" x="20"/>)~"),
            DrawingFormat::Svg);
  ASSERT_TRUE(r.ok()) << r.reason();
  EXPECT_EQ(r->strokes.Count(), 2u);
}

}  // namespace
