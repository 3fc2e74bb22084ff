// SVG text read as a whole: small documents and the strokes they give, against glyphs set by
// hand in the face each should choose.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/Fitting.h"
#include "drawing/text/Glyphs.h"
#include "drawing/svg/SvgTestSupport.h"
#include "drawing/support/TableSeeds.h"

namespace {

// The delimiter ~ is needed in this file's raw strings, as markup such as url(#c)" holds the )"
// that would end a plain one. With a width and height and no viewBox one unit is one px, so
// expected positions can be written in the page's own units.
const std::string kPage = R"~(width="400" height="200")~";

// The reader's outline of a 400 x 200 page, its warnings and its refusal ("" when read).
struct Read {
  Outline outline;
  std::vector<std::string> warnings;
  std::string refusal;
};

// A refused document comes back with an empty outline and no warnings, so a test that looks only
// at the outline sees nothing drawn; refusal tells the two cases apart. The root argument replaces
// the size attributes of the svg element, and an empty one leaves the page without a size.
Read ReadText(const std::string& body, const std::string& root = kPage, const SvgReadOptions& options = AllOutlines()) {
  const std::string svg = Doc(body, root);
  KeepAsSeed(svg, DrawingFormat::Svg);
  ReadOutcome r = ReadSvg(svg, options);
  if (!r) return {{}, {}, r.reason()};
  return {std::move(r->outline), r->warnings.texts, ""};
}

// A glyph set by hand: its origin at (x, y), turned by `degrees`, `size` units to the em.
void Place(Outline& o, Face face, char32_t c, double x, double y, double size, double degrees = 0) {
  // Works from right to left: the glyph, given in ems, is scaled to size, turned about its own
  // origin and only then moved to (x, y). Turned after the move, it would swing round the page's
  // corner.
  AppendGlyph(face, c, Affine::Translate(x, y) * Affine::Rotate(degrees) * Affine::Scale(size, size), o);
}

// A run set by hand from x on the baseline y, each character advancing the pen.
Outline Set(Face face, std::u32string_view text, double x, double y, double size) {
  Outline o;
  for (const char32_t c : text) {
    Place(o, face, c, x, y, size);
    x += AdvanceEm(face, c) * size;
  }
  return o;
}

double Width(Face face, std::u32string_view text, double size) { return MeasureRun(face, text).widthEm * size; }

// Each row draws the same two letters at the same place, so only the face can make the outlines
// differ. A family name that is unknown gives way to the next: "Unheard Of, DejaVu Serif" ends in
// Serif, and without a warning.
TEST(SvgText, EachFaceIsChosenFromItsFamilyNames) {
  static const struct {
    const char* attributes;
    Face face;
    const char* before = "";
  } cases[] = {
      {"", Face::Sans},
      {R"~(font-family="Arial")~", Face::Sans},
      {R"~(font-family="Helvetica,sans-Serif" font-weight="bold")~", Face::SansBold},  // as Graphviz writes it
      {R"~(font-family="Noto Sans")~", Face::Sans},
      {R"~(font-family="Times,serif")~", Face::Serif},
      {R"~(font-family="'Times New Roman'" font-style="italic")~", Face::SerifItalic},
      {R"~(style="font-family: Georgia; font-weight: 700; font-style: italic")~", Face::SerifBoldItalic},
      {R"~(font-family="Liberation Serif" font-weight="bold")~", Face::SerifBold},
      {R"~(font-family="Unheard Of, DejaVu Serif")~", Face::Serif},
      {R"~(font-family="Courier New")~", Face::Mono},
      {R"~(font-family="DejaVu Sans Mono")~", Face::Mono},
      {R"~(font-family="cursive")~", Face::Script},
      {R"~(font-family="fantasy")~", Face::Gothic},
      {R"~(font="bold 20px Helvetica")~", Face::SansBold},  // the shorthand as an attribute
      {R"~(style="font: italic bold 20px/1.5 'Times New Roman', serif")~", Face::SerifBoldItalic},
      {R"~(class="code")~", Face::Mono, "<style>.code { font-family: monospace }</style>"},
      {R"~(id="t")~", Face::Serif, R"~(<style>g text { font-family: serif }</style>)~"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    // The group gives the selector "g text" something to match. The two rows with a font shorthand
    // say 20px themselves, so the size is 20 whichever of shorthand and font-size wins.
    const std::string text = std::string(c.before) + R"~(<g><text x="10" y="50" font-size="20" )~" + c.attributes +
                             ">Ag</text></g>";
    const Read r = ReadText(text);
    EXPECT_EQ(PathText(r.outline), PathText(Set(c.face, U"Ag", 10, 50, 20)));
    EXPECT_TRUE(r.warnings.empty());
  }
  // Inherited from a group, overridden on a tspan.
  const Read r = ReadText(
      R"~(<g font-family="serif" font-size="20"><text x="10" y="50">A<tspan font-family="monospace">g</tspan></text></g>)~");
  // The tspan has no position of its own, so its g starts where the serif A ends: at 10 plus that
  // face's advance of A, not the monospace one.
  Outline expected = Set(Face::Serif, U"A", 10, 50, 20);
  Place(expected, Face::Mono, U'g', 10 + AdvanceEm(Face::Serif, U'A') * 20, 50, 20);
  EXPECT_EQ(PathText(r.outline), PathText(expected));
}

TEST(SvgText, AnchorsPlaceEachChunkAtItsX) {
  const double w = Width(Face::Sans, U"HAT", 20);
  static const struct {
    const char* text;
    double x;  // where the run starts
    const char* why;
  } cases[] = {
      {R"~(<text x="200" y="50" font-size="20">HAT</text>)~", 200, "start"},
      {R"~(<text x="200" y="50" font-size="20" text-anchor="middle">HAT</text>)~", 200 - w / 2, "middle"},
      {R"~(<text x="200" y="50" font-size="20" text-anchor="end">HAT</text>)~", 200 - w, "end"},
      {R"~(<g style="text-anchor: end"><text x="200" y="50" font-size="20">HAT</text></g>)~", 200 - w,
       "inherited, from CSS"},
      {R"~(<text x="200" y="50" font-size="20" text-anchor="end"><tspan>H</tspan>A<tspan font-size="20">T</tspan></text>)~",
       200 - w, "tspans without positions stay in one chunk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(PathText(ReadText(c.text).outline), PathText(Set(Face::Sans, U"HAT", c.x, 50, 20)));
  }
  // The right edge of an end-anchored run is at x: its last glyph's ink ends its right side
  // bearing short of it.
  Outline t;
  AppendGlyph(Face::Sans, U'T', {}, t);
  // The gap between T's ink and the end of its advance, taken in ems from an unscaled glyph and
  // brought to size 20.
  const double bearing = (AdvanceEm(Face::Sans, U'T') - OutlineBounds(t).x1) * 20;
  // The index 2 picks the row anchored at the end; a row put in before it would shift the index.
  EXPECT_NEAR(OutlineBounds(ReadText(cases[2].text).outline).x1, 200 - bearing, 1e-9);
  // Each tspan with an x is a chunk of its own, anchored by its first character's style.
  const Read chunks = ReadText(
      R"~(<text font-size="20" text-anchor="middle"><tspan x="100" y="50">H</tspan><tspan x="300" y="150" text-anchor="end">AT</tspan></text>)~");
  Outline expected = Set(Face::Sans, U"H", 100 - Width(Face::Sans, U"H", 20) / 2, 50, 20);
  const Outline at = Set(Face::Sans, U"AT", 300 - Width(Face::Sans, U"AT", 20), 150, 20);
  // Appends one outline to the other. A piece that is not a move is copied as a line to its first
  // point, which is enough for the straight strokes of A and T; a letter with curves would need
  // its other points as well.
  at.ForEachPiece([&](PieceKind k, PointF, const PointF* q) {
    k == PieceKind::Move ? expected.MoveTo(q[0]) : expected.LineTo(q[0]);
  });
  EXPECT_EQ(PathText(chunks.outline), PathText(expected));
}

TEST(SvgText, FontSizesInEveryUnitGiveCapitalsTwoThirdsOfAnEm) {
  static const struct {
    const char* text;
    double em;  // in the root's px
  } cases[] = {
      {R"~(<text x="10" y="100" font-size="12">H</text>)~", 12},
      {R"~(<text x="10" y="100" font-size="12px">H</text>)~", 12},
      {R"~(<text x="10" y="100" font-size="9pt">H</text>)~", 12},
      {R"~(<text x="10" y="100" font-size="0.75pc">H</text>)~", 12},
      {R"~(<text x="10" y="100" font-size="0.125in">H</text>)~", 12},
      {R"~(<text x="10" y="100" font-size="3.175mm">H</text>)~", 12},
      {R"~(<text x="10" y="100" font-size="0.3175cm">H</text>)~", 12},
      {R"~(<text x="10" y="100" font-size="2em">H</text>)~", 32},  // of the initial 16 px
      {R"~(<g font-size="40"><text x="10" y="100" font-size="50%">H</text></g>)~", 20},
      {R"~(<g font-size="40"><text x="10" y="100" font-size="0.5em">H</text></g>)~", 20},
      {R"~(<g font-size="40"><text x="10" y="100" font-size="1ex">H</text></g>)~", 20},
      {R"~(<text x="10" y="100" font-size="small">H</text>)~", 13},
      {R"~(<text x="10" y="100" font-size="xx-large">H</text>)~", 32},
      {R"~(<g font-size="10"><text x="10" y="100" font-size="larger">H</text></g>)~", 12},
      {R"~(<text x="10" y="100" style="font-size: 30px">H</text>)~", 30},
      {R"~(<text x="10" y="100">H</text>)~", 16},
      {R"~(<g transform="scale(2)"><text x="10" y="50" font-size="15">H</text></g>)~", 30},
      {R"~(<svg width="400" height="200" viewBox="0 0 200 100"><text x="10" y="50" font-size="10">H</text></svg>)~",
       20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const BoundingBox b = OutlineBounds(ReadText(c.text).outline);
    const double cap = b.y1 - b.y0;
    EXPECT_NEAR(cap, kCapHeightEm * c.em, 1e-9);
    // The check above only holds the reader to the constant. This one holds the constant itself to
    // within a tenth of 0.66 em, so a change to both glyphs and constant can't pass unnoticed.
    EXPECT_NEAR(cap, 0.66 * c.em, 0.066 * c.em);
    // The rows drawn at double scale have a y of 50, so that their baseline comes to 100 as well.
    EXPECT_NEAR(b.y1, 100, 1e-9);  // on its baseline
  }
}

TEST(SvgText, PositionListsGoCharacterByCharacter) {
  const double a = AdvanceEm(Face::Sans, U'A') * 20, b = AdvanceEm(Face::Sans, U'B') * 20;
  struct Glyph {
    char32_t c;
    double x, y, degrees;
  };
  // Two rows show how a moved pen differs from a shifted baseline: a dy of -8 leaves C at 42 too,
  // while super lifts B by 0.4 x 20 = 8 to 42 and C is back at 50. Nested shifts add up: sub puts
  // B at 50 + 0.2 x 20 = 54, and -50% of 20 puts C another 10 lower, at 64. With a textLength of
  // 200 the last advance ends at 10 + 200, so B starts at 210 - b.
  static const struct {
    const char* text;
    std::vector<Glyph> glyphs;
    const char* why;
  } cases[] = {
      {R"~(<text x="10 40 70" y="50">ABC</text>)~",
       {{U'A', 10, 50, 0}, {U'B', 40, 50, 0}, {U'C', 70, 50, 0}},
       "x per character"},
      {R"~(<text x="10" y="50 60">ABC</text>)~",
       {{U'A', 10, 50, 0}, {U'B', 10 + a, 60, 0}, {U'C', 10 + a + b, 60, 0}},
       "a y for the first two, the last goes on from the second"},
      {R"~(<text x="10" y="50" dx="0 5 5" dy="0 -10 10">ABC</text>)~",
       {{U'A', 10, 50, 0}, {U'B', 15 + a, 40, 0}, {U'C', 20 + a + b, 50, 0}},
       "dx and dy add up"},
      {R"~(<text x="10" y="50" rotate="0 90">ABC</text>)~",
       {{U'A', 10, 50, 0}, {U'B', 10 + a, 50, 90}, {U'C', 10 + a + b, 50, 90}},
       "rotate's last value for the rest"},
      {R"~(<text x="10 30 50" y="50">A<tspan>BC</tspan></text>)~",
       {{U'A', 10, 50, 0}, {U'B', 30, 50, 0}, {U'C', 50, 50, 0}},
       "a tspan's characters take the text's values"},
      {R"~(<text x="10 30 50" y="50">A<tspan x="100">BC</tspan></text>)~",
       {{U'A', 10, 50, 0}, {U'B', 100, 50, 0}, {U'C', 50, 50, 0}},
       "its own list wins as far as it goes"},
      {R"~(<text x="10" y="50" rotate="30">A<tspan rotate="0">B</tspan>C</text>)~",
       {{U'A', 10, 50, 30}, {U'B', 10 + a, 50, 0}, {U'C', 10 + a + b, 50, 30}},
       "rotate inherited round a tspan's own"},
      {R"~(<text x="10" y="50">A<tspan dy="-8">B</tspan>C</text>)~",
       {{U'A', 10, 50, 0}, {U'B', 10 + a, 42, 0}, {U'C', 10 + a + b, 42, 0}},
       "a dy stays for what follows"},
      {R"~(<text x="10" y="50">A<tspan baseline-shift="super">B</tspan>C</text>)~",
       {{U'A', 10, 50, 0}, {U'B', 10 + a, 42, 0}, {U'C', 10 + a + b, 50, 0}},
       "super: 0.4 em up for its span alone"},
      {R"~(<text x="10" y="50">A<tspan baseline-shift="sub">B<tspan baseline-shift="-50%">C</tspan></tspan></text>)~",
       {{U'A', 10, 50, 0}, {U'B', 10 + a, 54, 0}, {U'C', 10 + a + b, 64, 0}},
       "sub 0.2 em down; shifts add up"},
      {R"~(<text x="10" y="50" dominant-baseline="hanging">AB</text>)~",
       {{U'A', 10, 50 + 20 * kCapHeightEm, 0}, {U'B', 10 + a, 50 + 20 * kCapHeightEm, 0}},
       "hanging from y"},
      {R"~(<text x="10" y="50" dominant-baseline="middle">A<tspan alignment-baseline="text-after-edge">B</tspan></text>)~",
       {{U'A', 10, 50 + 20 * 7.0 / 32, 0}, {U'B', 10 + a, 50 - 20 * 0.2, 0}},
       "middle of the lower case; the em box's bottom"},
      {R"~(<text x="10" y="50" letter-spacing="5">AB</text>)~",
       {{U'A', 10, 50, 0}, {U'B', 15 + a, 50, 0}},
       "letter-spacing"},
      {R"~(<text x="10" y="50" letter-spacing="0.25em" word-spacing="7">A B</text>)~",
       {{U'A', 10, 50, 0}, {U'B', 10 + a + 5 + AdvanceEm(Face::Sans, U' ') * 20 + 5 + 7, 50, 0}},
       "em spacing; word-spacing"},
      {R"~(<text x="10" y="50" textLength="200">AB</text>)~",
       {{U'A', 10, 50, 0}, {U'B', 210 - b, 50, 0}},
       "textLength spreads the spacing"},
      {R"~(<text x="10" y="50">  A  <tspan>  B</tspan>  </text>)~",
       {{U'A', 10, 50, 0}, {U'B', 10 + a + AdvanceEm(Face::Sans, U' ') * 20, 50, 0}},
       "white space collapsed across tspans"},
      {R"~(<text x="10" y="50" xml:space="preserve"> A</text>)~",
       {{U'A', 10 + AdvanceEm(Face::Sans, U' ') * 20, 50, 0}},
       "xml:space preserve keeps the leading space"},
      {R"~(<text x="10" y="50">A<tspan display="none">X</tspan><tspan visibility="hidden">Y</tspan>B</text>)~",
       {{U'A', 10, 50, 0}, {U'B', 10 + a + AdvanceEm(Face::Sans, U'Y') * 20, 50, 0}},
       "display:none takes no room, a hidden span keeps its room"},
      {R"~(<text x="10" y="50" fill="none">A<tspan fill="black">B</tspan></text>)~",
       {{U'B', 10 + a, 50, 0}},
       "an unpainted text with a painted tspan"},
      {R"~(<text x="10" y="50" visibility="hidden">A<tspan visibility="visible">B</tspan></text>)~",
       {{U'B', 10 + a, 50, 0}},
       "a visible tspan in a hidden text"},
      {R"~(<text x="10" y="50"><tspan systemLanguage="fr">X</tspan>AB</text>)~",
       {{U'A', 10, 50, 0}, {U'B', 10 + a, 50, 0}},
       "a tspan whose conditions fail"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Outline expected;
    // A row lists only the glyphs that leave ink; a space or a hidden Y shows up solely in the x
    // of the glyph after it.
    for (const Glyph& g : c.glyphs) Place(expected, Face::Sans, g.c, g.x, g.y, 20, g.degrees);
    const Read r = ReadText(std::string(R"~(<g font-size="20">)~") + c.text + "</g>");
    EXPECT_EQ(PathText(r.outline), PathText(expected));
    // The call of front() is reached only when the check fails, and then there is at least one
    // warning to show.
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
  }
}

TEST(SvgText, TextPathsCarryTheirGlyphsAlongThePath) {
  // The paths are made for easy arithmetic. Both p and t are the line from (20, 80) to (380, 80),
  // t by way of its transform; down is 180 long but declares a pathLength of 90, so one unit of
  // startOffset is 2 along it; short is 15 long, too little for more than the first letter at size
  // 20.
  const std::string paths =
      R"~(<defs><path id="p" d="M20,80 L380,80"/><path id="t" d="M0,0 L360,0" transform="translate(20 80)"/>
      <path id="down" d="M200,10 V190" pathLength="90"/><path id="short" d="M20,80 h15"/></defs>)~";
  const double w = Width(Face::Sans, U"AB", 20), a = AdvanceEm(Face::Sans, U'A') * 20;
  Outline down;
  Place(down, Face::Sans, U'A', 200, 10 + 40, 20, 90);  // startOffset 20 of a pathLength of 90: 40 of 180
  Place(down, Face::Sans, U'B', 200, 10 + 40 + a, 20, 90);
  // Half of the 360 from 20 to 380 is 180, which puts the anchor of the 50% row at x = 200. On the
  // short path a letter is drawn or left out by where its middle falls, which lets A through and
  // stops B and the rest.
  static const struct {
    const char* text;
    Outline expected;
    const char* why;
  } cases[] = {
      {R"~(<text><textPath href="#p">AB</textPath></text>)~", Set(Face::Sans, U"AB", 20, 80, 20),
       "along a straight path"},
      {R"~(<text><textPath xlink:href="#t">AB</textPath></text>)~", Set(Face::Sans, U"AB", 20, 80, 20),
       "the path's own transform"},
      {R"~(<text text-anchor="middle"><textPath href="#p" startOffset="50%">AB</textPath></text>)~",
       Set(Face::Sans, U"AB", 200 - w / 2, 80, 20), "startOffset in percent, anchored at it"},
      {R"~(<text><textPath href="#down" startOffset="20">AB</textPath></text>)~", down,
       "turned with the path; startOffset by the path's pathLength"},
      {R"~(<text><textPath href="#short">ABCDEF</textPath></text>)~", Set(Face::Sans, U"A", 20, 80, 20),
       "characters past the path's end are not drawn"},
      {R"~(<text><textPath path="M20,80 L380,80">AB</textPath></text>)~", Set(Face::Sans, U"AB", 20, 80, 20),
       "SVG 2's path attribute"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Read r = ReadText(paths + R"~(<g font-size="20">)~" + c.text + "</g>");
    EXPECT_EQ(PathText(r.outline), PathText(c.expected));
    EXPECT_TRUE(r.warnings.empty());
  }
  // That a warning comes back shows the document was read and not refused, as ReadText returns no
  // warnings with a refusal.
  const Read missing = ReadText(R"~(<text><textPath href="#nothing">AB</textPath></text>)~");
  EXPECT_TRUE(missing.outline.Empty());
  EXPECT_EQ(missing.warnings, std::vector<std::string>{"a <textPath> of a path the file does not have draws nothing"});
}

TEST(SvgText, ShownWhereAViewerShowsIt) {
  const std::string h = PathText(Set(Face::Sans, U"H", 10, 50, 20));
  // A use starts afresh from the element it names: the text in the group with display:none is
  // drawn by the use outside that group. The gradient stands after the text that refers to it, so
  // references have to work forwards as well.
  static const struct {
    std::string text;
    bool drawn;
    const char* why;
  } cases[] = {
      {R"~(<text x="10" y="50" fill="none" stroke="black">H</text>)~", true, "stroked only: the same centre lines"},
      {R"~(<text x="10" y="50" fill="none">H</text>)~", false, "neither filled nor stroked"},
      {R"~(<text x="10" y="50" fill="none" stroke="black" stroke-width="0">H</text>)~", false, "a stroke of no width"},
      {R"~(<text x="10" y="50" fill="url(#g)">H</text><linearGradient id="g"><stop offset="0"/></linearGradient>)~",
       true, "a gradient with stops"},
      {R"~(<text x="10" y="50" fill-opacity="0">H</text>)~", false, "a fill of opacity 0"},
      {R"~(<g opacity="0"><text x="10" y="50">H</text></g>)~", false, "in a group of opacity 0"},
      {R"~(<text x="10" y="50"><tspan opacity="0">H</tspan></text>)~", false, "a tspan of opacity 0"},
      {R"~(<text x="10" y="50" display="none">H</text>)~", false, "display:none"},
      {R"~(<g display="none"><text id="t" x="10" y="50">H</text></g><use href="#t"/>)~", true, "through a use"},
      {R"~(<defs><symbol id="s"><text x="10" y="50">H</text></symbol></defs><use href="#s"/>)~", true, "in a symbol"},
      {R"~(<switch><text systemLanguage="fr" x="10" y="50">X</text><text x="10" y="50">H</text></switch>)~", true,
       "in a switch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(PathText(ReadText(R"~(<g font-size="20">)~" + c.text + "</g>").outline), c.drawn ? h : "");
  }
}

TEST(SvgText, CutAtClipsAndViewportsAndPlacedInMarkers) {
  // A clip that keeps the left half of the page cuts H through its bar.
  const Read clipped = ReadText(
      R"~(<clipPath id="c"><rect width="15" height="200"/></clipPath><text x="10" y="50" font-size="20" clip-path="url(#c)">H</text>)~");
  // The clip ends at x = 15. Ink beyond that is cut off, while the left stem, which starts to the
  // right of 10 by its side bearing, has to remain.
  const BoundingBox b = OutlineBounds(clipped.outline);
  EXPECT_NEAR(b.x1, 15, 1e-9);
  EXPECT_GT(b.x0, 10);
  // Off the page: cut away.
  EXPECT_TRUE(ReadText(R"~(<text x="500" y="50">H</text>)~").outline.Empty());
  // A marker's text at the line's end.
  const Read marked =
      ReadText(R"~(<marker id="m" markerUnits="userSpaceOnUse" overflow="visible"><text font-size="20">H</text></marker>
      <line x1="0" y1="0" x2="100" y2="50" stroke="black" marker-end="url(#m)"/>)~");
  // The line comes first and the marker's content after it, and the comparison depends on that
  // order. The userSpaceOnUse units keep the 20 from being multiplied by the stroke width, and
  // without an orient attribute the H stands upright at (100, 50) although the line slopes.
  Outline expected;
  expected.MoveTo({0, 0});
  expected.LineTo({100, 50});
  Place(expected, Face::Sans, U'H', 100, 50, 20);
  EXPECT_EQ(PathText(marked.outline), PathText(expected));
}

TEST(SvgText, DecorationLinesRunAlongTheirCharacters) {
  const double w = Width(Face::Sans, U"HI", 20);
  const Read r = ReadText(R"~(<text x="10" y="50" font-size="20" text-decoration="underline line-through">HI</text>)~");
  Outline expected = Set(Face::Sans, U"HI", 10, 50, 20);
  expected.MoveTo({10, 52.5});
  expected.LineTo({10 + AdvanceEm(Face::Sans, U'H') * 20, 52.5});
  expected.LineTo({10 + w, 52.5});
  expected.MoveTo({10, 45});
  expected.LineTo({10 + AdvanceEm(Face::Sans, U'H') * 20, 45});
  expected.LineTo({10 + w, 45});
  EXPECT_EQ(PathText(r.outline), PathText(expected));
  // A decoration reaches the tspans inside; a hidden character breaks the line.
  const Read inner = ReadText(
      R"~(<text x="10" y="50" font-size="20" style="text-decoration: overline">H<tspan visibility="hidden">I</tspan><tspan>H</tspan></text>)~");
  int moves = 0;
  inner.outline.ForEachPiece([&](PieceKind k, PointF, const PointF*) { moves += k == PieceKind::Move; });
  EXPECT_EQ(moves, 3 + 3 + 2);  // two H and two pieces of overline
}

TEST(SvgText, CharactersNoFaceHasAreLeftOutAndNamedOnce) {
  // The literals are split before b and e because a hex escape takes in the hex digits that follow
  // it: \x83b would be read as one number.
  const Read r = ReadText("<text x=\"10\" y=\"50\">a\xE2\x98\x83"
                          "b\xF0\x9F\x98\x80\xE2\x98\x83</text><image width=\"5\" height=\"5\"/>"
                          "<text y=\"90\">\xE2\x9C\x93\xE2\x98\x85\xE2\x99\xA5\xE2\x98\xBA"
                          "e\xCC\x81</text>");
  // Seven different characters are missing from the two texts. Five are named in the order they
  // are met, and the others, U+263A and the combining U+0301 after e, are counted as 2 more; the
  // second snowman adds nothing.
  EXPECT_EQ(r.warnings,
            (std::vector<std::string>{
                "text characters no face has are left out: U+2603 \"\xE2\x98\x83\", U+1F600 \"\xF0\x9F\x98\x80\", "
                "U+2713 \"\xE2\x9C\x93\", U+2605 \"\xE2\x98\x85\", U+2665 \"\xE2\x99\xA5\" and 2 more",
                "images are not plotted"}));
  // Left out, they take no room.
  EXPECT_EQ(PathText(ReadText("<text x=\"10\" y=\"50\">a\xE2\x98\x83"
                              "b</text>")
                         .outline),
            PathText(ReadText(R"~(<text x="10" y="50">ab</text>)~").outline));
}

TEST(SvgText, WhatIsNotPlottedIsSaidOnce) {
  static const struct {
    const char* text;
    // The whole list is compared, in order, so a warning given twice fails: the first row has two
    // vertical texts and expects one sentence.
    std::vector<std::string> warnings;
    // Whether anything at all is left to plot. In the clip path row it is the rect that vanishes,
    // as the letters clipping it enclose no area.
    bool drawn;
  } cases[] = {
      {R"~(<text x="10" y="50" writing-mode="tb">AB</text><text y="80" style="writing-mode: vertical-rl">C</text>)~",
       {"vertical text (writing-mode) is laid out in horizontal lines"},
       true},
      {R"~(<clipPath id="c"><text y="50">AB</text></clipPath><rect width="50" height="50" clip-path="url(#c)"/>)~",
       {"text in a clip path cuts everything away: single-stroke letters enclose nothing"},
       false},
      {R"~(<flowRoot><flowRegion><rect width="90" height="40"/></flowRegion><flowPara>AB</flowPara></flowRoot>
          <text x="10" y="50">C</text>)~",
       {"Inkscape's flowed text (flowRoot) is not plotted"},
       true},
      {R"~(<defs><font id="f"><glyph unicode="A" d="M0 0L9 9"/></font></defs><text x="10" y="50" font-family="f">A</text>)~",
       {"the file's own SVG fonts are not read: its text is drawn in the single-stroke faces"},
       true},
      {"<text x=\"10\" y=\"50\">A\xEE\x80\x80\xF3\xB0\x80\x80\xE2\x98\x83</text>",
       {"text characters no face has are left out: U+E000, U+F0000, U+2603 \"\xE2\x98\x83\""},
       true},  // private use: the code alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Read r = ReadText(c.text);
    EXPECT_EQ(r.warnings, c.warnings);
    EXPECT_EQ(r.outline.Empty(), !c.drawn);
  }
}

// Text that would take more work than a drawing may: refused or cut short, never read for long.
// The limits are lowered here, as a test may; they hold the same way at their own values.
TEST(SvgText, EndlessTextStopsAtTheLimits) {
  SvgReadOptions options = AllOutlines();
  // Set to exactly what the document below comes to, 1,000 x 10 x 10, so that one use more goes
  // over. Spaces count towards it though they leave no ink.
  options.maxTextCharacters = 100'000;
  options.maxTextPathChords = 10'000;
  // A thousand characters, all but one preserved spaces, used a hundred times: as many as allowed.
  std::string body = "<defs><text id=\"t0\" xml:space=\"preserve\">" + std::string(999, ' ') + "x</text>";
  // The group t1 holds ten uses of t0, and t2 ten of t1, so a short file expands to 100 copies of
  // the text. Without xml:space set to preserve, the 999 spaces would collapse and the count would
  // stay far below the limit.
  for (int level = 1; level <= 2; ++level) {
    body += "<g id=\"t" + std::to_string(level) + "\">";
    for (int i = 0; i < 10; ++i) body += "<use href=\"#t" + std::to_string(level - 1) + "\"/>";
    body += "</g>";
  }
  EXPECT_EQ(ReadText(body + "</defs><use href=\"#t2\"/>", kPage, options).refusal, "");
  // The extra use of t0 brings 1,000 characters more, 101,000 in all, and the document is refused
  // whole. The wording of the message stays the same under the lowered limit.
  EXPECT_EQ(ReadText(body + "</defs><use href=\"#t2\"/><use href=\"#t0\"/>", kPage, options).refusal,
            "more than 4 million points");

  // A path of 2,000 chords followed by six textPaths: those past the chords allowed in all are
  // not followed.
  std::string path = "<defs><path id=\"p\" d=\"M0 100";
  // Each round adds two chords, 2,000 in all. Six texts would need 12,000 of the 10,000 allowed,
  // so the first five fit exactly and the sixth is left out.
  for (int i = 0; i < 1000; ++i) path += " l1 1 l1 -1";
  body = path + "\"/></defs>";
  for (int i = 0; i < 6; ++i) body += "<text><textPath href=\"#p\">A</textPath></text>";
  const Read r = ReadText(body, "", options);
  EXPECT_EQ(r.warnings,
            std::vector<std::string>{
                "text paths of more than 4 million chords in all are not followed: their text is not plotted"});
  int moves = 0;
  r.outline.ForEachPiece([&](PieceKind k, PointF, const PointF*) { moves += k == PieceKind::Move; });
  EXPECT_EQ(moves, 5 * 3);  // five As

  // Spans nested past the depth limit.
  std::string deep = "<text y=\"50\">";
  // An a stands before each deeper tspan, so the levels within the limit have text of their own.
  // That part is still drawn when the deeper ones are skipped, and one warning does for them all.
  for (int i = 0; i < 300; ++i) deep += "<tspan>a";
  for (int i = 0; i < 300; ++i) deep += "</tspan>";
  const Read d = ReadText(deep + "</text>");
  EXPECT_EQ(d.warnings, std::vector<std::string>{"elements nested more than 256 deep are skipped"});
  EXPECT_FALSE(d.outline.Empty());
}

}  // namespace
