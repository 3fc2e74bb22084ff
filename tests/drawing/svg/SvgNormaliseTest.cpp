/*
 * Feeds small SVG documents through the whole reader and compares the path text it draws, together
 * with its warnings, with what is expected. Most tests are tables of rows passed to one checking
 * function, which wraps a body in a page, draws it and reports a failing row by its reason. The
 * tables go through viewports, references, lengths and transforms, visibility, clipping, markers
 * and dashes. Documents built in loops try the limits on copies, chained references and nesting.
 * One clipping case measures the outline itself, because it needs a finer check than the rounded
 * text allows.
 */
#include "drawing/svg/SvgNormalise.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/svg/SvgTestSupport.h"

namespace {

// A row: a document (body in a 100 x 100 px page unless the root's attributes are given), what
// the reader draws in the root viewport's px, and the warnings it gives.
struct Row {
  std::string body;
  std::string drawn;
  // Shown with a failure, so that a row can be found in its table.
  const char* why;
  // Comes before the warnings, so a row that expects a warning has to spell out the page's size
  // even when it is the usual one. An empty string is a root without width, height or view box,
  // not the default page.
  std::string root = R"~(width="100" height="100")~";
  // Left empty, it means that the row must give no warning at all.
  std::vector<std::string> warnings = {};
};

// The default options must leave covered lines in the drawing: the marker rows, for one, expect a
// polyline whole under filled squares. With hiding on, the expected texts would differ.
void Expect(const std::vector<Row>& rows, const SvgReadOptions& options = AllOutlines()) {
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    // Declared inside the loop, so one row's warnings cannot reach the next.
    std::vector<std::string> warnings;
    EXPECT_EQ(Drawn(Doc(r.body, r.root), &warnings, options), r.drawn);
    // The whole list is compared, order included, so an extra, missing or reordered warning fails
    // the row even when the drawing is right.
    EXPECT_EQ(warnings, r.warnings);
  }
}

const std::string kLine = R"~( stroke="#000" fill="none")~";

// A view box is mapped on its viewport by one scale for both axes unless the aspect ratio is
// "none". In the nested rows a 10 x 10 box goes into 40 x 20 at (10, 20). "none" stretches by 4
// and 2, so (10, 10) lands on (50, 40). The default takes the smaller scale, 2, and halves the 20
// px left over, so drawing starts at x = 20. "slice" takes the larger, 4: the line would run from
// y = 10 to 50 and is cut to 20 to 40.
TEST(SvgViewports, RootAndNestedViewports) {
  // Without width and height the view box gives the size, and with one of them the other follows
  // its aspect: width 40 with a 20 x 10 box makes 40 x 20, a scale of 2. With neither size nor
  // view box there is no page to cut at, yet percentages still need a basis: 50% of 300 is 150 and
  // 10% of 150 is 15.
  Expect({
      {R"~(<line x2="20" y2="10" stroke="#000"/>)~", "M0,0 L200,100", "the view box fitted into width and height",
       R"~(width="200" height="100" viewBox="0 0 20 10")~"},
      {R"~(<line x2="20" y2="10" stroke="#000"/>)~", "M0,0 L20,10", "no width and height: the view box's size",
       R"~(viewBox="0 0 20 10")~"},
      {R"~(<line x2="20" y2="10" stroke="#000"/>)~", "M0,0 L40,20", "one size: the other by the view box's aspect",
       R"~(width="40" viewBox="0 0 20 10")~"},
      {R"~(<line x2="10" y2="10" stroke="#000"/>)~", "M0,0 L37.795,37.795", "mm at 96 per inch",
       R"~(width="10mm" height="10mm" viewBox="0 0 10 10")~"},
      {R"~(<line x2="10" y2="10" stroke="#000"/>)~", "M0,0 L100,100", "preserveAspectRatio none",
       R"~(width="100" height="200" viewBox="0 0 10 20" preserveAspectRatio="none")~"},
      {R"~(<line x1="-50" x2="150" y1="50" y2="50" stroke="#000"/>)~", "M0,50 L100,50", "cut at the page"},
      {R"~(<line x1="-50" x2="150" y1="50" y2="50" stroke="#000"/>)~", "M-50,50 L150,50", "unless overflow is visible",
       R"~(width="100" height="100" overflow="visible")~"},
      {R"~(<line x1="-50" x2="500" stroke="#000"/>)~", "M-50,0 L500,0", "no size and no view box: no page to cut at",
       ""},
      {R"~(<rect width="50%" height="10%" fill="#000"/>)~", "M0,0 L150,0 L150,15 L0,15 L0,0",
       "... and percentages of 300 x 150", ""},
      {R"~(<svg x="10" y="20" width="40" height="20" viewBox="0 0 10 10" preserveAspectRatio="none"><line x2="10" y2="10" stroke="#000"/></svg>)~",
       "M10,20 L50,40", "a nested svg's x, y, width, height and view box, stretched"},
      {R"~(<svg x="10" y="20" width="40" height="20" viewBox="0 0 10 10"><line x2="10" y2="10" stroke="#000"/></svg>)~",
       "M20,20 L40,40", "... met in the middle"},
      {R"~(<svg x="10" y="20" width="40" height="20" viewBox="0 0 10 10" preserveAspectRatio="xMidYMid slice"><line x1="5" x2="5" y2="10" stroke="#000"/></svg>)~",
       "M30,20 L30,40", "... sliced, and cut at its viewport"},
      {R"~(<svg width="50%" height="20"><line x2="100" stroke="#000"/><rect width="100%" height="1" fill="#000"/></svg>)~",
       "M0,0 L50,0 M0,0 L50,0 L50,1 L0,1 L0,0", "percentages of the nearest viewport"},
      {R"~(<svg width="0" height="20"><line x2="100" stroke="#000"/></svg>)~", "", "a nested svg of no width"},
      {R"~(<svg width="20" height="20" style="overflow: visible"><line x2="100" stroke="#000"/></svg>)~", "M0,0 L100,0",
       "a nested svg with overflow visible"},
  });
}

// A use draws its target moved by x and y inside the use's own transform: scale(2) with x = 10
// starts the line at 20, not 10. The width and height of a use matter when the target is a symbol
// or an svg: a 10 x 10 view box in a use of 20 x 20 doubles the content, so the symbol's line at
// (10, 10) ends at (30, 30).
TEST(SvgReferences, UseSymbolSvgAndSwitch) {
  // Content of defs is not drawn where it stands, so the expected texts hold the line just where a
  // use puts it.
  const std::string a = R"~(<defs><g id="a"><line x2="10" stroke="#000"/></g></defs>)~";
  const std::string s =
      R"~(<defs><symbol id="s" viewBox="0 0 10 10"><line x2="10" y2="10" stroke="#000"/></symbol></defs>)~";
  // Conditions are tested on the element that carries them. A switch then draws the first child
  // that passes and drops the rest, even those without conditions, which would pass too. A list of
  // languages needs one match, as "de, en-GB" shows, while a list of features needs them all. A
  // bad reference costs nothing but itself: it is skipped with a warning and what stands beside it
  // is still drawn.
  Expect({
      {a + R"~(<use href="#a" x="5" y="5"/>)~", "M5,5 L15,5", "href, x and y"},
      {a + R"~(<use xlink:href="#a" x="5"/>)~", "M5,0 L15,0", "xlink:href"},
      {R"~(<use href="#b" x="5"/><defs><line id="b" x2="10" stroke="#000"/></defs>)~", "M5,0 L15,0",
       "a forward reference"},
      {a + R"~(<defs><use id="u" href="#a" y="5"/></defs><use href="#u" x="5"/>)~", "M5,5 L15,5", "a use of a use"},
      {a + R"~(<use href="#a" x="10" transform="scale(2)"/>)~", "M20,0 L40,0", "x and y after the use's transform"},
      {s + R"~(<use href="#s" x="10" y="10" width="20" height="20"/>)~", "M10,10 L30,30",
       "a symbol's view box fitted into the use's width and height"},
      {s + R"~(<use href="#s"/>)~", "M0,0 L100,100", "a symbol's viewport is 100% by default"},
      {R"~(<symbol id="s"><line x2="200" stroke="#000"/></symbol><use href="#s" width="50" height="50"/>)~",
       "M0,0 L50,0", "cut at the symbol's viewport"},
      {R"~(<defs><svg id="v" width="10" height="10" viewBox="0 0 1 1"><line x2="1" stroke="#000"/></svg></defs><use href="#v" width="40" height="40"/>)~",
       "M0,0 L40,0", "a use of an svg sets its size"},
      {R"~(<g display="none"><symbol id="s"><rect width="5" height="5"/></symbol><rect id="r" width="5" height="5"/></g><use href="#s"/><use href="#r" x="10"/>)~",
       "M0,0 L5,0 L5,5 L0,5 L0,0 M10,0 L15,0 L15,5 L10,5 L10,0",
       "sprites in a hidden group still draw through use: only the referenced element's own display counts"},
      {R"~(<defs><rect id="r" width="5" height="5" display="none"/></defs><use href="#r"/>)~", "",
       "a hidden referenced element"},
      {R"~(<defs><rect id="r" width="5" height="5"/></defs><use href="#r" display="none"/>)~", "", "a hidden use"},
      {R"~(<g id="g"><line x2="5" stroke="#000"/><use href="#g"/></g>)~",
       "M0,0 L5,0",
       "a use inside what it refers to",
       R"~(width="100" height="100")~",
       {"a reference to an element that contains it is skipped"}},
      {R"~(<use id="u" href="#u"/><use href="#missing"/><use href="other.svg#x"/>)~",
       "",
       "refers to itself, to nothing, to another file",
       R"~(width="100" height="100")~",
       {"a reference to an element that contains it is skipped",
        "a <use> of an element the file does not have is skipped", "references to other files are not followed"}},
      {R"~(<switch><line systemLanguage="fr" x2="1" stroke="#000"/><line systemLanguage="de, en-GB" x2="2" stroke="#000"/><line x2="3" stroke="#000"/></switch>)~",
       "M0,0 L2,0", "switch: the first child whose language is the user's"},
      {R"~(<switch><line requiredFeatures="http://www.w3.org/TR/SVG11/feature#Image" x2="1" stroke="#000"/><line requiredFeatures="http://www.w3.org/TR/SVG11/feature#Shape http://www.w3.org/TR/SVG11/feature#Text" x2="2" stroke="#000"/></switch>)~",
       "M0,0 L2,0", "requiredFeatures holds for what is plotted"},
      {R"~(<switch><line requiredExtensions="http://example.org/x" x2="1" stroke="#000"/><line systemLanguage="" x2="2" stroke="#000"/><g><line x2="3" stroke="#000"/></g><line x2="4" stroke="#000"/></switch>)~",
       "M0,0 L3,0", "requiredExtensions never; an empty list never"},
      {R"~(<line systemLanguage="fr" x2="1" stroke="#000"/>)~", "", "conditions hold outside switch too"},
  });
}

// Each <use> of the next level uses the level below ten times: ten levels would make 10^10 lines.
TEST(SvgReferences, ReferencesThatMultiplyStopAtTheirLimit) {
  // The path has no stroke and is drawn for its default black fill.
  std::string body = R"~(<defs><path id="l0" d="M0 0 L1 1"/>)~";
  for (int level = 1; level <= 10; ++level) {
    body += "<g id=\"l" + std::to_string(level) + "\">";
    // The text stays small, ten uses in each of ten groups, while the drawing it asks for grows
    // tenfold with each level.
    for (int i = 0; i < 10; ++i) body += "<use href=\"#l" + std::to_string(level - 1) + "\"/>";
    body += "</g>";
  }
  body += R"~(</defs><use href="#l10"/>)~";
  SvgReadOptions options = AllOutlines();
  // Far below what the document asks for, so the limit is reached quickly. The warning's text
  // speaks of a million whatever is set here.
  options.maxInstances = 5000;
  std::vector<std::string> warnings;
  const std::string drawn = Drawn(Doc(body), &warnings, options);
  // Each copy of the path writes one M, so counting them counts the copies. The lower bound shows
  // that what came before the limit is kept; the upper one shows that groups and uses use up the
  // limit as well as paths.
  EXPECT_GT(std::count(drawn.begin(), drawn.end(), 'M'), 1000);  // of the 5000 elements, the paths
  EXPECT_LT(std::count(drawn.begin(), drawn.end(), 'M'), 5000);
  EXPECT_EQ(warnings,
            std::vector<std::string>{"references that make too many elements (a million): the rest are skipped"});

  std::string chain = R"~(<defs><line id="u40" x2="1" stroke="#000"/>)~";
  // Each use points to the next higher number, down to the line u40. The loop writes u39 first,
  // but the order in the file is of no account, since forward references work too.
  for (int i = 39; i >= 0; --i)
    chain += "<use id=\"u" + std::to_string(i) + "\" href=\"#u" + std::to_string(i + 1) + "\"/>";
  chain += R"~(</defs><use href="#u0"/><use href="#u20"/>)~";
  // From #u20 the chain is the outer use and u20 to u39, 21 in all; from #u0 it is 41. The limit
  // of 32 lies between them, so one document shows both sides. The list of warnings still held the
  // one from the drawing before, and has to come back with this drawing's alone.
  EXPECT_EQ(Drawn(Doc(chain), &warnings), "M0,0 L1,0");  // 21 uses down: drawn; 41: skipped
  EXPECT_EQ(warnings, std::vector<std::string>{"references chained more than 32 deep are skipped"});

  std::string deep;
  // 300 groups go past the limit of 256, so the line inside them is lost. The reader must answer
  // with a warning and an empty drawing instead of failing or recursing without bound.
  for (int i = 0; i < 300; ++i) deep += "<g>";
  deep += R"~(<line x2="1" stroke="#000"/>)~";
  for (int i = 0; i < 300; ++i) deep += "</g>";
  EXPECT_EQ(Drawn(Doc(deep), &warnings), "");
  EXPECT_EQ(warnings, std::vector<std::string>{"elements nested more than 256 deep are skipped"});
}

// The radius row shows the third basis for percentages: the normalised diagonal of a 100 x 100
// page is 100, so 10% is 10. The circle is then four cubics whose control points lie 10 * 0.5523 =
// 5.523 from the axes, starting at the right and going through the bottom, as y grows downwards.
TEST(SvgLengthsAndTransforms, InTheirPlaces) {
  // Transforms in a list apply from the right: rotate(90) takes (5, 0) to (0, 5), and translate(10
  // 10) then moves it to (10, 15). An em in font-size itself refers to the parent's size, so 2em
  // at the root's 16 px is 32 px, and the element's width of 1em uses that 32. A transform that
  // cannot be parsed is dropped, whereas a valid but singular one flattens the shape and draws
  // nothing.
  Expect({
      {R"~(<line x2="1in" y2="72pt" stroke="#000"/>)~", "M0,0 L96,96", "in and pt at 96 per inch"},
      {R"~(<line x2="10%" y2="50%" stroke="#000"/>)~", "M0,0 L10,50", "percentages of the viewport"},
      {R"~(<circle cx="50" cy="50" r="10%" fill="#000"/>)~",
       "M60,50 C60,55.523 55.523,60 50,60 C44.477,60 40,55.523 40,50 C40,44.477 44.477,40 50,40 C55.523,40 60,44.477 60,50",
       "a radius by the normalised diagonal"},
      {R"~(<g font-size="10"><rect width="2em" height="1ex" fill="#000"/></g>)~", "M0,0 L20,0 L20,5 L0,5 L0,0",
       "em and ex"},
      {R"~(<rect width="1em" height="1em" font-size="2em" fill="#000"/>)~", "M0,0 L32,0 L32,32 L0,32 L0,0",
       "font-size in em is the parent's; 16 px at first"},
      {R"~(<g transform="translate(10 10) rotate(90)"><line x2="5" stroke="#000"/></g>)~", "M10,10 L10,15",
       "a group's transform"},
      {R"~(<line x2="5" stroke="#000" style="transform: translate(10px, 0)" transform="translate(50 0)"/>)~",
       "M10,0 L15,0", "the CSS property over the attribute"},
      {R"~(<g transform="matrix(0 0 0 0 0 0)"><line x2="5" stroke="#000"/></g><line x2="5" transform="scale(0 1)" stroke="#000"/>)~",
       "", "a singular matrix draws nothing"},
      {R"~(<line x2="5" transform="rotate(" stroke="#000"/>)~", "M0,0 L5,0",
       "a transform that is not one is as if not given"},
  });
}

// A shape is drawn when its fill or its stroke would show. Fill is black unless stated, which is
// why many rows give none and rows about strokes have to set it to "none". Group opacity 0 and
// display "none" hold for everything below them and a child cannot undo them; visibility is
// inherited, so a child can turn it back on.
TEST(SvgPlotted, OnlyWhatAViewerShows) {
  // A gradient counts as paint if one of its stops shows. Stops come from the gradient itself or,
  // when it has none, from the one it refers to: "f" takes those of "g", while "h" with its own
  // stops ignores those of its target. In the row of elements that are not plotted, the animation
  // stands last in the body but its warning comes first, so the expected order is not the order of
  // the document.
  Expect({
      {R"~(<rect width="5" height="5" fill="none"/>)~", "", "neither fill nor stroke"},
      {R"~(<rect width="5" height="5" opacity="0"/>)~", "", "opacity 0"},
      {R"~(<rect width="5" height="5" fill="rgba(0,0,0,0)"/>)~", "", "a fill colour of alpha 0"},
      {R"~(<rect width="5" height="5" fill-opacity="0"/>)~", "", "a fill opacity of 0"},
      {R"~(<rect width="5" height="5" fill="none" stroke="#000" stroke-width="0"/>)~", "", "a stroke of no width"},
      {R"~(<rect width="5" height="5" fill="none" stroke="#000" stroke-opacity="0"/>)~", "", "a stroke opacity of 0"},
      {R"~(<g opacity="0"><rect width="5" height="5"/></g>)~", "", "inside a group of opacity 0"},
      {R"~(<g display="none"><g display="inline"><rect width="5" height="5"/></g></g>)~", "", "under display none"},
      {R"~(<g visibility="hidden"><rect width="5" height="5"/><rect x="10" width="5" height="5" visibility="visible"/></g>)~",
       "M10,0 L15,0 L15,5 L10,5 L10,0", "a visible child of a hidden group"},
      {R"~(<linearGradient id="g"><stop offset="0"/></linearGradient><rect width="5" height="5" fill="url(#g)"/>)~",
       "M0,0 L5,0 L5,5 L0,5 L0,0", "a gradient is paint"},
      {R"~(<linearGradient id="e"/><rect width="5" height="5" fill="url(#e)"/>)~", "",
       "a gradient without stops is not"},
      {R"~(<linearGradient id="e"/><linearGradient id="h" href="#e"/><linearGradient id="f" xlink:href="#g"/><linearGradient id="g"><stop/></linearGradient><rect width="5" height="5" fill="url(#f)"/>)~",
       "M0,0 L5,0 L5,5 L0,5 L0,0", "... unless it has them from the one it refers to"},
      {R"~(<style>.t{stop-color:rgba(0,0,0,0)}</style><linearGradient id="g"><stop stop-opacity="0"/><stop style="stop-opacity:0" stop-opacity="1"/><stop class="t"/><stop stop-color="transparent"/><stop stop-color="currentColor" color="rgba(1,2,3,0)"/></linearGradient><rect width="5" height="5" fill="url(#g)"/>)~",
       "", "a gradient whose every stop is transparent is not"},
      {R"~(<linearGradient id="g"><stop stop-opacity="0"/></linearGradient><linearGradient id="h" href="#g"><stop stop-opacity="0"/><stop offset="1" stop-opacity="0.1"/></linearGradient><rect width="5" height="5" fill="url(#g)"/><rect x="10" width="5" height="5" fill="url(#h)"/>)~",
       "M10,0 L15,0 L15,5 L10,5 L10,0", "... one stop that shows is enough; a gradient's own stops are the ones used"},
      {R"~(<rect width="5" height="5" fill="url(#missing) none"/><rect x="10" width="5" height="5" fill="url(#missing) red"/>)~",
       "M10,0 L15,0 L15,5 L10,5 L10,0", "a missing paint server: its fallback"},
      {R"~(<pattern id="p" width="1" height="1"><rect width="1" height="1"/></pattern><rect width="5" height="5" fill="url(#p)"/>)~",
       "M0,0 L5,0 L5,5 L0,5 L0,0",
       "a pattern is paint, its content is not drawn",
       R"~(width="100" height="100")~",
       {"patterns are not plotted: the shapes they fill are drawn as outlines"}},
      {R"~(<polygon points="0,0 5,0 5,5" fill="red" stroke="#000"/><polyline points="0,10 5,10" fill="red" stroke="#000"/>)~",
       "M0,0 L5,0 L5,5 L0,0 M0,10 L5,10", "filled and stroked: once"},
      {R"~(<rect width="0" height="5"/><rect width="5" height="-5"/><circle r="0"/><ellipse rx="0" ry="5"/><ellipse/>)~",
       "", "shapes of no size"},
      {R"~(<ellipse cx="10" cy="10" rx="5" fill="#000"/>)~",
       "M15,10 C15,12.761 12.761,15 10,15 C7.239,15 5,12.761 5,10 C5,7.239 7.239,5 10,5 C12.761,5 15,7.239 15,10",
       "an ellipse's radius not given takes the other"},
      {R"~(<rect width="10" height="10" rx="2" fill="#000"/>)~",
       "M2,0 L8,0 C9.105,0 10,0.895 10,2 L10,8 C10,9.105 9.105,10 8,10 L2,10 C0.895,10 0,9.105 0,8 L0,2 C0,0.895 0.895,0 2,0",
       "rect's ry not given takes rx"},
      {R"~(<path d="L5 5 L10 0"/>)~",
       "",
       "a path without an initial moveto",
       R"~(width="100" height="100")~",
       {"path data with an error is drawn up to the error"}},
      {R"~(<path d="M0 0 L5 5 L10" stroke="#000"/>)~",
       "M0,0 L5,5",
       "a syntax error ends the path",
       R"~(width="100" height="100")~",
       {"path data with an error is drawn up to the error"}},
      {R"~(<image width="5" height="5"/><foreignObject width="5" height="5"/><rect width="5" height="5" mask="url(#m)" filter="blur(2px)"/><animate/>)~",
       "M0,0 L5,0 L5,5 L0,5 L0,0",
       "what is named once and not plotted",
       R"~(width="100" height="100")~",
       {"animations are not plotted: the drawing is taken as it stands", "images are not plotted",
        "foreignObject content is not plotted", "masks are not plotted: the shapes are drawn without them",
        "filters are not plotted: the shapes are drawn without them"}},
      {R"~(<marker id="m"><rect width="5" height="5"/></marker><mask id="k"><rect width="5" height="5"/></mask><clipPath id="c"><rect width="5" height="5"/></clipPath><pattern id="p"><rect width="5" height="5"/></pattern><mystery><rect width="5" height="5"/></mystery>)~",
       "", "the content of markers, masks, clip paths, patterns and unknown elements, outside defs too"},
  });
}

// Clips work on outlines, so a cut shape becomes open pieces and gains no edge along the cut. The
// rect in bounding box units shows it: 0.25 and 0.5 of its width 40 keep x from 10 to 30, which
// leaves a piece of the top and a piece of the bottom. The bottom one runs from 30 to 10 because
// the outline goes round.
TEST(SvgClipping, ContentIsCutAtClipOutlines) {
  // Two cases that look alike end in opposite ways: a reference to a clip path that does not exist
  // cuts nothing, while one that exists but has no usable shape cuts everything. Overflow belongs
  // to the second: 1e308 times 10 is infinite, so that outline is left out and no area remains to
  // draw in. A line in bounding box units ends the same way, as its box has no height.
  Expect({
      {R"~(<clipPath id="c"><rect x="10" y="10" width="20" height="20"/></clipPath><line x2="40" y2="40" stroke="#000" clip-path="url(#c)"/>)~",
       "M10,10 L30,30", "a clip path cuts strokes"},
      {R"~(<clipPath id="c" transform="translate(10 0)"><rect width="20" height="20"/></clipPath><g clip-path="url(#c)"><line y1="5" x2="40" y2="5" stroke="#000"/></g>)~",
       "M10,5 L30,5", "with its own transform, on a group"},
      {R"~(<clipPath id="c" clipPathUnits="objectBoundingBox"><rect x="0.25" width="0.5" height="1"/></clipPath><line x1="0" x2="40" y1="5" y2="5" stroke="#000" clip-path="url(#c)"/>)~",
       "", "in the bounding box's units: a line has a box of no height"},
      {R"~(<clipPath id="c" clipPathUnits="objectBoundingBox"><rect x="0.25" width="0.5" height="1"/></clipPath><rect y="10" width="40" height="10" fill="none" stroke="#000" clip-path="url(#c)"/>)~",
       "M10,10 L30,10 M30,20 L10,20", "... and a rect's"},
      {R"~(<clipPath id="c"><rect width="20" height="20"/><rect x="5" y="5" width="10" height="10"/></clipPath><line y1="10" x2="40" y2="10" stroke="#000" clip-path="url(#c)"/>)~",
       "M0,10 L20,10", "the union of its shapes"},
      {R"~(<clipPath id="c"><path clip-rule="evenodd" d="M0 0 H20 V20 H0 Z M5 5 H15 V15 H5 Z"/></clipPath><line y1="10" x2="40" y2="10" stroke="#000" clip-path="url(#c)"/>)~",
       "M0,10 L5,10 M15,10 L20,10", "clip-rule evenodd"},
      {R"~(<clipPath id="c"><rect width="20" height="20"/></clipPath><g transform="translate(10 0)"><line y1="5" x2="40" y2="5" stroke="#000" clip-path="url(#c)"/></g>)~",
       "M10,5 L30,5", "in the user units of the element cut"},
      {R"~(<clipPath id="c"><rect width="20" height="20" display="none"/><rect width="10" height="10"/></clipPath><line y1="5" x2="40" y2="5" stroke="#000" clip-path="url(#c)"/>)~",
       "M0,5 L10,5", "a hidden shape of a clip path counts for nothing"},
      {R"~(<clipPath id="c"/><line x2="40" stroke="#000" clip-path="url(#c)"/>)~", "",
       "an empty clip path cuts everything"},
      {R"~(<clipPath id="c" clip-path="url(#d)"><rect width="20" height="20"/></clipPath><clipPath id="d"><rect width="10" height="40"/></clipPath><line y1="5" x2="40" y2="5" stroke="#000" clip-path="url(#c)"/>)~",
       "M0,5 L10,5", "a clip path cut by its own"},
      {R"~(<defs><rect id="r" width="10" height="10"/></defs><clipPath id="c"><use href="#r" x="5"/></clipPath><line y1="5" x2="40" y2="5" stroke="#000" clip-path="url(#c)"/>)~",
       "M5,5 L15,5", "a use in a clip path"},
      {R"~(<line x2="40" stroke="#000" clip-path="url(#nothing)"/>)~", "M0,0 L40,0",
       "a clip path that is not there: none"},
      {R"~(<clipPath id="c"><rect width="1e308" height="1e308" transform="scale(10)"/></clipPath><line x2="40" stroke="#000" clip-path="url(#c)"/>)~",
       "", "a clip outline off to infinity is left out"},
      {R"~(<line x2="40" stroke="#000" clip-path="circle(5px)"/>)~",
       "M0,0 L40,0",
       "a CSS shape is not applied",
       R"~(width="100" height="100")~",
       {"clip paths given as CSS shapes are not applied: the shapes are drawn whole"}},
  });
  // A tiny stroke across a large circle's edge fills the paper once fitted: the circle is
  // flattened again, finer, until the cut lies within a fiftieth of a step (here 1.7e-6 px).
  const ReadOutcome tiny = ReadSvg(Doc(
      R"~(<clipPath id="c"><circle r="1000"/></clipPath><line x1="877.556234" y1="479.411156" x2="877.608889" y2="479.439921" stroke="#000" clip-path="url(#c)"/>)~",
      R"~(width="2000" height="2000")~"));
  // The stroke is about 0.06 px long and crosses the edge near its middle: its ends are some
  // 999.97 and 1000.03 from the circle's centre. A flattening fit for the circle's size alone
  // could miss the crossing by a good part of that length.
  ASSERT_TRUE(tiny.ok());
  PointF end;
  // Overwritten by each piece, so the last one counts; for a line q[0] is its end, here the place
  // of the cut. Points are taken from the outline because the drawn text, with three decimals,
  // could not show an error of 1e-6 px.
  tiny->outline.ForEachPiece([&](PieceKind, PointF, const PointF* q) { end = q[0]; });
  EXPECT_NEAR(std::hypot(end.x, end.y), 1000, 1.7e-6);
  // A circle cuts a curve and a line within a hair of its true outline.
  const std::string drawn = Drawn(Doc(
      R"~(<clipPath id="c"><circle cx="50" cy="50" r="30"/></clipPath><line y1="50" x2="100" y2="50" stroke="#000" clip-path="url(#c)"/>)~"));
  // The line runs through the centre, so the cuts are at 50 - 30 and 50 + 30.
  EXPECT_EQ(drawn, "M20,50 L80,50");
}

// Markers follow the path they belong to in the output, and their reference point is laid on the
// vertex. The arrow's 10 x 10 view box in a 4 x 4 marker gives a scale of 0.4, multiplied by the
// stroke width. With width 1 its corner (0, 0), which is (-10, -5) from the reference point, lands
// at (50 - 4, 10 - 2) = (46, 8). With width 2 and a line going down it is (-8, -4) turned by 90
// degrees, (4, -8), so (14, 42).
TEST(SvgMarkers, DrawnAtEachVertex) {
  const std::string arrow =
      R"~(<marker id="a" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="4" markerHeight="4" orient="auto"><path d="M0 0 L10 5 L0 10"/></marker>)~";
  // At the corner the directions are 0 and 90 degrees, so the marker turns by 45 and its line of
  // length 2 ends 1.414 further both ways. Units of "userSpaceOnUse" leave the stroke width out.
  // Content outside the marker's own viewport is cut unless overflow is visible: a line of 5 in a
  // 1 x 1 marker keeps 1. A marker that carries itself is drawn once, and the inner reference is
  // skipped with a warning.
  Expect({
      {arrow + R"~(<line x1="10" y1="10" x2="50" y2="10" stroke="#000" marker-end="url(#a)"/>)~",
       "M10,10 L50,10 M46,8 L50,10 L46,12", "marker-end by orient auto, the stroke width scaling the marker"},
      {arrow + R"~(<line x1="10" y1="10" x2="10" y2="50" stroke="#000" stroke-width="2" marker-end="url(#a)"/>)~",
       "M10,10 L10,50 M14,42 L10,50 L6,42", "turned with the line, twice the size for twice the width"},
      {R"~(<marker id="d" markerUnits="userSpaceOnUse" markerWidth="2" markerHeight="2" refX="1" refY="1" overflow="visible"><rect width="2" height="2"/></marker><polyline points="10,10 20,10 20,20" fill="none" stroke="#000" marker-start="url(#d)" marker-mid="url(#d)"/>)~",
       "M10,10 L20,10 L20,20 M9,9 L11,9 L11,11 L9,11 L9,9 M19,9 L21,9 L21,11 L19,11 L19,9",
       "start and mid, in user units; orient 0 by default"},
      {R"~(<marker id="d" markerWidth="2" markerHeight="2" orient="auto" overflow="visible"><line x2="2" stroke="#000"/></marker><polyline points="10,10 20,10 20,20" fill="none" stroke="#000" marker-mid="url(#d)"/>)~",
       "M10,10 L20,10 L20,20 M20,10 L21.414,11.414", "orient auto at a corner: the bisector"},
      {R"~(<marker id="s" markerWidth="2" markerHeight="2" orient="auto-start-reverse" overflow="visible"><line x2="2" stroke="#000"/></marker><line x1="10" x2="20" stroke="#000" stroke-width="1" marker-start="url(#s)" marker-end="url(#s)"/>)~",
       "M10,0 L20,0 M10,0 L8,0 M20,0 L22,0", "auto-start-reverse turns the start one round"},
      {R"~(<style>line { marker: url(#k) }</style><marker id="k" markerWidth="1" markerHeight="1" orient="90"><rect width="1" height="1"/></marker><line x1="10" y1="10" x2="20" y2="10" stroke="#000"/>)~",
       "M10,10 L20,10 M10,10 L10,11 L9,11 L9,10 L10,10 M20,10 L20,11 L19,11 L19,10 L20,10",
       "the marker shorthand in a sheet; a fixed angle"},
      {R"~(<marker id="c" markerWidth="1" markerHeight="1"><line x2="5" stroke="#000"/></marker><line x2="10" stroke="#000" marker-end="url(#c)"/>)~",
       "M0,0 L10,0 M10,0 L11,0", "cut at the marker's viewport"},
      {R"~(<marker id="r" markerWidth="1" markerHeight="1" overflow="visible"><line x2="1" stroke="#000" marker-end="url(#r)"/></marker><line x2="10" stroke="#000" marker-end="url(#r)"/>)~",
       "M0,0 L10,0 M10,0 L11,0",
       "a marker inside itself",
       R"~(width="100" height="100")~",
       {"a reference to an element that contains it is skipped"}},
      {arrow + R"~(<line y1="10" x2="10" y2="10" fill="none" stroke="none" marker-end="url(#a)"/>)~",
       "M6,8 L10,10 L6,12", "drawn for a path that is not itself"},
  });
}

// Dashes replace the outline when the stroke alone shows. If a fill shows as well, its edge is
// visible in the gaps, so the outline is drawn whole. A fill without area does not count, which is
// why the path of two straight lines is dashed though its fill is black.
TEST(SvgDashesDrawn, AStrokeOnlyIsItsDashes) {
  // An odd list is doubled to make pairs: "2" is 2 on and 2 off, and an offset of 1 starts in the
  // middle of a dash, giving 0 to 1, 3 to 5 and 7 to 9. pathLength rescales the pattern: 5
  // declared on a line of 10 doubles "1 1.5" to 2 and 3. A pattern with a negative value or a sum
  // of zero is ignored, and the second could not be stepped along at all.
  Expect({
      {R"~(<line x2="10" stroke="#000" stroke-dasharray="2 3"/>)~", "M0,0 L2,0 M5,0 L7,0", "dashes"},
      {R"~(<line x2="10" stroke="#000" stroke-dasharray="2" stroke-dashoffset="1"/>)~", "M0,0 L1,0 M3,0 L5,0 M7,0 L9,0",
       "an odd list repeated; the offset"},
      {R"~(<g transform="scale(2)"><line x2="10" stroke="#000" stroke-dasharray="2 3"/></g>)~", "M0,0 L4,0 M10,0 L14,0",
       "the pattern scaled with the shape"},
      {R"~(<line x2="10" stroke="#000" stroke-dasharray="1 1.5" pathLength="5"/>)~", "M0,0 L2,0 M5,0 L7,0",
       "pathLength"},
      {R"~(<rect width="10" height="10" fill="#000" stroke="#000" stroke-dasharray="2 3"/>)~",
       "M0,0 L10,0 L10,10 L0,10 L0,0", "filled too: the outline whole"},
      {R"~(<path d="M0 0 H10 M0 5 H10" stroke="#000" stroke-dasharray="2 3"/>)~",
       "M0,0 L2,0 M5,0 L7,0 M0,5 L2,5 M5,5 L7,5", "a fill along lines covers nothing: dashes"},
      {R"~(<polyline points="0,0 10,0 10,10" stroke="#000" stroke-dasharray="20 1"/>)~", "M0,0 L10,0 L10,10",
       "a polyline's fill closes it: the outline whole"},
      {R"~(<line x2="10" stroke="#000" stroke-dasharray="2 -3"/><line y1="5" x2="10" y2="5" stroke="#000" stroke-dasharray="0 0"/>)~",
       "M0,0 L10,0 M0,5 L10,5", "a negative or empty pattern: solid"},
  });
}

}  // namespace
