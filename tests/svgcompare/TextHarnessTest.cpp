// The text comparison itself: its copies show just what they should, its ink is the text's and
// is measured line by line in the text's direction, and it tells a misplaced text from a right one.
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "TextComparison.h"
#include "TextVariants.h"

namespace {

const QString kRoot = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)~";

TEST(TextVariants, ShowOneTextAndOnlyTheCharactersKept) {
  const QString svg =
      kRoot + R"~(<text id="a" x="1" y="20">A&amp;b <tspan>Cd</tspan><title>Tx</title></text>)~"
              R"~(<g style="text-anchor:end"><text x="9" y="40" display="inline"><![CDATA[q<9]]></text></g></svg>)~";
  const TextSource source = ReadTextSource(svg);
  ASSERT_EQ(source.texts.size(), 2u);
  EXPECT_EQ(source.texts[0].id, "a");
  EXPECT_EQ(source.texts[0].anchor, "start");
  EXPECT_EQ(source.texts[1].id, "text-2");
  EXPECT_EQ(source.texts[1].anchor, "end");
  EXPECT_TRUE(source.texts[0].Has(TextKeep::CapHeight));
  EXPECT_TRUE(source.texts[1].Has(TextKeep::CapHeight));  // 9, a digit
  EXPECT_FALSE(ReadTextSource(kRoot + "<text>gjpqy</text></svg>").texts[0].Has(TextKeep::OnBaseline));
  const QString sheet = R"~(<style type="text/css">[data-gryx-none] { display: none !important })~"
                        R"~( [data-gryx-hidden] { visibility: hidden !important }</style>)~";
  EXPECT_EQ(
      TextVariant(svg, source, 0, TextKeep::CapHeight),
      kRoot + sheet +
          R"~(<text id="a" x="1" y="20">A<tspan data-gryx-hidden="">&amp;b</tspan> <tspan>C<tspan data-gryx-hidden="">d</tspan></tspan><title>Tx</title></text>)~"
          R"~(<g style="text-anchor:end"><text data-gryx-none="" x="9" y="40" display="inline"><![CDATA[q<9]]></text></g></svg>)~");
  EXPECT_EQ(
      TextVariant(svg, source, 1, TextKeep::CapHeight),
      kRoot + sheet +
          R"~(<text data-gryx-none="" id="a" x="1" y="20">A&amp;b <tspan>Cd</tspan><title>Tx</title></text>)~"
          R"~(<g style="text-anchor:end"><text x="9" y="40" display="inline"><tspan data-gryx-hidden="">q&lt;</tspan>9</text></g></svg>)~");
  EXPECT_EQ(TextVariant(svg, source, -1).count("data-gryx-none"), 3);  // the sheet's and the two texts'
}

TEST(TextVariants, KeepTheRootsPrefixAndRefuseWhatIsNotXml) {
  const QString svg = R"~(<svg:svg xmlns:svg="http://www.w3.org/2000/svg"><svg:text>Ab</svg:text></svg:svg>)~";
  const TextSource source = ReadTextSource(svg);
  ASSERT_EQ(source.texts.size(), 1u);
  EXPECT_EQ(source.prefix, "svg:");
  EXPECT_EQ(
      TextVariant(svg, source, 0, TextKeep::CapHeight),
      R"~(<svg:svg xmlns:svg="http://www.w3.org/2000/svg"><svg:style type="text/css">[data-gryx-none] { display: none !important })~"
      R"~( [data-gryx-hidden] { visibility: hidden !important }</svg:style><svg:text>A<svg:tspan data-gryx-hidden="">b</svg:tspan></svg:text></svg:svg>)~");
  EXPECT_TRUE(ReadTextSource(kRoot + "<text>A</svg>").texts.empty());
}

Outline Box(double x0, double y0, double x1, double y1, Outline o = {}) {
  o.MoveTo({x0, y0});
  o.LineTo({x1, y0});
  o.LineTo({x1, y1});
  o.LineTo({x0, y1});
  return o;
}

TEST(TextInkBeyond, IsWhatTheTextAddsLineByLine) {
  const Outline page = Box(0, 0, 200, 100);
  Outline with = Box(0, 0, 200, 100, Box(10, 10, 20, 30, Box(25, 15, 30, 31, Box(10, 50, 20, 70))));
  with.MoveTo({500, 500});  // a lone move draws nothing
  const TextInk ink = InkBeyond(with, page);
  ASSERT_TRUE(ink.any);
  EXPECT_EQ(ink.x0, 10);
  EXPECT_EQ(ink.x1, 30);
  EXPECT_EQ(ink.y0, 10);
  EXPECT_EQ(ink.y1, 70);
  ASSERT_EQ(ink.lines.size(), 2u);  // the boxes that overlap from top to bottom, and the one below
  EXPECT_EQ(ink.lines[0].y0, 10);
  EXPECT_EQ(ink.lines[0].y1, 31);
  EXPECT_EQ(ink.lines[1].y0, 50);
  // The page drawn twice is ink once beyond it; turned a quarter, the text runs down the page.
  EXPECT_TRUE(InkBeyond(Box(0, 0, 200, 100, page), page).any);
  const TextInk turned = InkBeyond(Box(10, 10, 20, 50), Outline{}, 90);
  EXPECT_NEAR(turned.x0, 10, 1e-9);
  EXPECT_NEAR(turned.x1, 50, 1e-9);
  EXPECT_NEAR(turned.y1, -10, 1e-9);
}

TextInk Ink(double x0, double y0, double x1, double y1, std::vector<InkLine> lines) {
  return {true, x0, y0, x1, y1, std::move(lines)};
}

TEST(TextFigures, TellTheRightPlaceFromWrongOnes) {
  // librsvg's: a text of capitals anchored at its middle, two lines 14 px high on a page at 2
  // comparison pixels a page pixel: its em is 40 pixels, 4 of them for the anchor, 3 for the baseline.
  TextFigures theirs;
  theirs.anchor = "middle";
  theirs.capitals = true;
  theirs.scale = 2;
  theirs.theirs = Ink(10, 6, 90, 40, {});
  theirs.theirsMeasured = Ink(10, 6, 90, 40, {{6, 20}, {26, 40}});
  static const struct {
    TextInk whole, measured;
    bool agree;
    const char* why;
  } cases[] = {
      {Ink(0, 6, 100, 40, {}), Ink(0, 6.5, 100, 40, {{6.5, 20}, {27, 40}}), true,
       "wider, the same middle and baselines"},
      {Ink(3, 6, 100, 40, {}), Ink(3, 6, 100, 40, {{6, 20}, {26, 40}}), true, "the middle 1.5 px off: 3 pixels"},
      {Ink(5, 6, 100, 40, {}), Ink(5, 6, 100, 40, {{6, 20}, {26, 40}}), false, "the middle 2.5 px off: 5 pixels"},
      {Ink(0, 6, 100, 42, {}), Ink(0, 6, 100, 42, {{6, 20}, {28, 42}}), false, "the second line 2 px low"},
      {Ink(0, 4, 100, 40, {}), Ink(0, 4, 100, 40, {{4, 20}, {26, 40}}), false, "the first line's capitals 16 px high"},
      {Ink(0, 6, 100, 40, {}), Ink(0, 6, 100, 40, {{6, 40}}), false, "one line instead of two"},
      {TextInk{}, TextInk{}, false, "nothing drawn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TextFigures f = theirs;
    f.ours = c.whole, f.oursMeasured = c.measured;
    EXPECT_EQ(f.Agree(), c.agree) << TextSummary(f);
  }
  EXPECT_TRUE(TextFigures{}.Agree());  // drawn by neither
}

TEST(TextComparison, MeasuresATextAgainstLibrsvg) {
  const TextComparison c = CompareTextWithLibrsvg(
      (kRoot +
       R"~(<text id="t" x="100" y="50" font-family="Liberation Sans" font-size="20" text-anchor="middle">HEX ab<tspan x="100" y="80">TWO</tspan></text><text id="empty"> </text></svg>)~")
          .toStdString());
  ASSERT_TRUE(c.failure.empty()) << c.failure;
  ASSERT_EQ(c.texts.size(), 2u);
  const TextFigures& t = c.texts[0];
  EXPECT_TRUE(t.Agree()) << TextSummary(t);
  ASSERT_EQ(t.theirsMeasured.lines.size(), 2u);
  EXPECT_NEAR(t.theirsMeasured.lines[0].y1, 50, 0.5);  // flat-bottomed capitals on the baseline
  EXPECT_NEAR(t.theirsMeasured.lines[1].y1, 80, 0.5);
  EXPECT_NEAR(t.oursMeasured.lines[1].y1, 80, 1e-9);
  EXPECT_FALSE(c.texts[1].Drawn());
  EXPECT_TRUE(c.Agree());
}

}  // namespace
