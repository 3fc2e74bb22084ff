/*
 * Checks the path from stylesheet text to computed style in three stages: the parser's rules and
 * specificities, the cascade's choice of declarations for an element, and ComputeStyle turning
 * these and the parent's style into values. The document tests read a small SVG, build an
 * SvgCascade over it and call ComputeStyle for the root first and then for one descendant after
 * another, since inherited values, em lengths and currentColor draw on the style handed down. A
 * default-constructed SvgStyle stands in as the root's parent and supplies the initial values.
 */
#include "drawing/svg/SvgStyle.h"

#include <gtest/gtest.h>

#include "drawing/svg/SvgCascade.h"
#include "drawing/svg/SvgCss.h"
#include "drawing/svg/SvgDocument.h"
#include "drawing/svg/SvgTestSupport.h"

namespace {

// Specificity is packed into one number, ids from bit 16, classes and attribute tests from bit 8,
// type names from bit 0, so that a plain integer comparison ranks selectors. For "g >
// rect.a.b#i[x='1']" that is one id, two classes plus one attribute, and two types: 0x010302.
// Combinators and the universal selector add nothing.
TEST(SvgCss, SelectorsAndTheirSpecificity) {
  static const struct {
    const char* selector;
    bool read;
    std::uint32_t specificity;
  } cases[] = {
      {"rect", true, 0x000001},
      {"*", true, 0},
      {".a", true, 0x000100},
      {"#i", true, 0x010000},
      {"[fill]", true, 0x000100},
      {"g > rect.a.b#i[x='1']", true, 0x010302},
      {"svg g rect", true, 0x000003},
      {"a:hover", false, 0},
      {"a + b", false, 0},
      {"a ~ b", false, 0},
      {"svg|rect", false, 0},
      {"::before", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selector);
    // When its only selector can't be read, the rule is dropped whole, which is why an unread row
    // expects no rules and the unsupportedSelectors flag instead.
    const CssSheet s = ParseStyleSheet(std::string(c.selector) + " { fill: red }");
    EXPECT_EQ(s.rules.size(), c.read ? 1u : 0u);
    EXPECT_EQ(s.unsupportedSelectors, !c.read);
    // An unread row leaves rules empty, so rules[0] may be looked at only for the rows that are
    // read.
    if (c.read) {
      EXPECT_EQ(s.rules[0].selectors[0].specificity, c.specificity);
    }
  }
  // One sheet for what surrounds a rule: a brace inside a comment that must not open a block, a
  // selector list, loose spaces round the colon, and an @media block whose nested braces have to
  // be skipped in pairs. The rule for c goes with its block, while d counts although it declares
  // nothing, which makes two rules.
  const CssSheet list =
      ParseStyleSheet("/* x { */ a, b { fill : red ; stroke: blue !important } @media print { c { } } d{}");
  ASSERT_EQ(list.rules.size(), 2u);
  EXPECT_EQ(list.rules[0].selectors.size(), 2u);
  ASSERT_EQ(list.rules[0].declarations.size(), 2u);
  EXPECT_EQ(list.rules[0].declarations[0].name, "fill");
  EXPECT_EQ(list.rules[0].declarations[0].value, "red");
  EXPECT_TRUE(list.rules[0].declarations[1].important);
  EXPECT_EQ(list.atRules, std::vector<std::string>{"media"});
}

// Each row: a document whose element with id "t" is looked at, and the fill alpha, stroke kind and
// visibility its computed style has.
TEST(SvgCascade, TheCascadeAsCssHasIt) {
  // Rows that set two sources against each other give them opposite paints, one none and the other
  // red, so the outcome tells which won. In the row of #t against rect.c, 0x010000 outranks
  // 0x000101 though the class rule comes later.
  static const struct {
    std::string body;
    bool filled;  // fill paint shows
    bool visible;
    const char* why;
  } cases[] = {
      {R"(<rect id="t"/>)", true, true, "initial: filled black, visible"},
      {R"(<rect id="t" fill="none"/>)", false, true, "a presentation attribute"},
      {R"(<style>rect { fill: none }</style><rect id="t" fill="red"/>)", false, true,
       "a sheet rule beats a presentation attribute"},
      {R"(<style>* { fill: none }</style><rect id="t" fill="red"/>)", false, true, "even the universal selector"},
      {R"(<style>#t { fill: none } rect.c { fill: red }</style><rect id="t" class="c"/>)", false, true,
       "an id beats classes and types"},
      {R"(<style>.c { fill: none } rect { fill: red }</style><rect id="t" class="c"/>)", false, true,
       "a class beats a type, whatever the order"},
      {R"(<style>rect { fill: red } rect { fill: none }</style><rect id="t"/>)", false, true,
       "of equal specificity, the later"},
      {R"(<style>rect { fill: none }</style><rect id="t" style="fill: red"/>)", true, true,
       "the style attribute beats the sheet"},
      {R"(<style>rect { fill: none !important }</style><rect id="t" style="fill: red"/>)", false, true,
       "!important beats the style attribute"},
      {R"(<style>rect { fill: none !important }</style><rect id="t" style="fill: red !important"/>)", true, true,
       "!important in the style attribute beats !important in the sheet"},
      {R"(<rect id="t" style="fill: none; fill: bogus"/>)", false, true, "an invalid value leaves the one before"},
      {R"(<rect id="t" fill="none" style="fill: bogus"/>)", false, true, "... down to the attribute"},
      {R"(<rect id="t" style="font-family: 'a/*b'; /* c */ visibility: hidden; fill: none"/>)", false, false,
       "a comment taken out of a style attribute that quotes a comment's opening"},
      {R"(<g fill="none"><rect id="t"/></g>)", false, true, "fill is inherited"},
      {R"(<g fill="none"><rect id="t" fill="inherit"/></g>)", false, true, "inherit"},
      {R"(<g color="transparent"><rect id="t" fill="currentColor"/></g>)", false, true, "currentColor, inherited"},
      {R"(<g fill="currentColor" color="transparent"><rect id="t" color="red"/></g>)", true, true,
       "currentColor is the element's own colour"},
      {R"(<style>.h { visibility: hidden }</style><g class="h"><rect id="t"/></g>)", true, false,
       "visibility by a class, inherited"},
      {R"(<g visibility="hidden"><rect id="t" visibility="visible"/></g>)", true, true,
       "a visible child of a hidden group"},
      {R"(<style>g > rect { fill: none }</style><g><rect id="t"/></g>)", false, true, "a child combinator"},
      {R"(<style>svg rect { fill: none }</style><g><rect id="t"/></g>)", false, true, "a descendant combinator"},
      {R"(<style>svg > rect { fill: none }</style><g><rect id="t"/></g>)", true, true, "not a child"},
      {R"(<style>[data-x~="b"] { fill: none }</style><rect id="t" data-x="a b"/>)", false, true, "attribute words"},
      {R"(<style><![CDATA[ rect { fill: none } ]]></style><rect id="t"/>)", false, true, "CDATA"},
      {R"(<style>rect:first-child { fill: none }</style><rect id="t"/>)", true, true, "a pseudo-class: left out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result<SvgDocument> doc = ReadSvgDocument(Doc(c.body));
    ASSERT_TRUE(doc.ok()) << doc.reason();
    Warnings w;
    const SvgCascade cascade(*doc, w);
    const int t = doc->ById("t");
    std::vector<int> chain;
    // Climbs from the element to the root, whose parent is negative, and puts each ancestor in
    // front, so the chain runs root first: svg, g, rect for a rect in one group. Siblings such as
    // a style element stay out of it.
    for (int e = t; e >= 0; e = (*doc)[e].parent) chain.insert(chain.begin(), e);
    SvgStyle style;
    // Each result becomes the parent style of the next element down. Taken from the leaf up, a
    // fill on a group would never reach the rect inside.
    for (int e : chain) style = ComputeStyle(cascade.Declared(e), style);
    // The alpha is asked for, not the kind of paint, so that fill none and a currentColor that
    // comes out transparent count alike as unfilled.
    EXPECT_EQ(PaintAlpha(style.fill, style) > 0, c.filled);
    EXPECT_EQ(style.visible, c.visible);
  }
}

TEST(SvgStyle, LengthsInEmFollowTheFontSize) {
  const Result<SvgDocument> doc = ReadSvgDocument(Doc(
      R"(<g font-size="20"><g font-size="2em"><rect id="t" stroke-width="0.5em" stroke-dasharray="1em, 10%"/></g></g>)"));
  ASSERT_TRUE(doc.ok());
  Warnings w;
  const SvgCascade cascade(*doc, w);
  SvgStyle s;
  // Walks the elements by index instead of by parent. That gives the ancestor chain only because
  // each element here is the sole child of the one before it; a sibling added ahead of the rect
  // would hand its style on to it.
  for (int e = 0; e <= doc->ById("t"); ++e) s = ComputeStyle(cascade.Declared(e), s);
  EXPECT_EQ(s.fontSize, 40);  // em in font-size is the parent's
  // Half of the 40 the rect inherits, not of the outer group's 20.
  EXPECT_EQ(s.strokeWidth, (SvgLength{20, SvgUnit::Px}));
  ASSERT_EQ(s.dashArray.size(), 2u);
  EXPECT_EQ(s.dashArray[0], (SvgLength{40, SvgUnit::Px}));
  EXPECT_EQ(s.dashArray[1], (SvgLength{10, SvgUnit::Percent}));  // resolved where it is used
  // Non-inherited properties start afresh.
  const SvgStyle parent = ComputeStyle(std::vector<SvgDeclared>{{SvgName::Opacity, "0.5"}}, SvgStyle{});
  EXPECT_EQ(parent.opacity, 0.5);
  // With no declarations opacity falls back to 1 while the parent has 0.5; it takes the keyword
  // inherit to get the parent's value.
  EXPECT_EQ(ComputeStyle({}, parent).opacity, 1);
  EXPECT_EQ(ComputeStyle(std::vector<SvgDeclared>{{SvgName::Opacity, "inherit"}}, parent).opacity, 0.5);
}

// The text properties' computed values: one declaration (or the font shorthand, or a chain of
// them through groups) on the element with id "t" inside a group of font-size 20.
TEST(SvgStyle, TextProperties) {
  // The defaults are what an undeclared text has inside the group of size 20, so a row names just
  // the fields its markup changes and the others are still compared.
  struct Expected {
    SvgTextAnchor anchor = SvgTextAnchor::Start;
    // In px, with shift positive upwards: super is 0.4 x 20 = 8, sub is -0.2 x 20 = -4.
    double letterSpacing = 0, wordSpacing = 0, shift = 0;
    SvgBaseline baseline = SvgBaseline::Alphabetic;
    // A set of bits, one for each line asked for; the words dotted and red of text-decoration
    // leave no trace in it.
    std::uint8_t decoration = 0;
    bool vertical = false;
    std::string_view family = {}, weight = {}, style = {};
    double fontSize = 20;
  };
  // The shorthand resets what it doesn't mention: "12pt / 1.2 serif" turns the attribute's bold
  // back to normal and gives 12 x 96 / 72 = 16 px. A shorthand that isn't read, such as menu, must
  // leave the earlier family standing.
  static const struct {
    const char* element;
    Expected expected;
    const char* why;
  } cases[] = {
      {R"(<text id="t"/>)", {}, "initial values"},
      {R"(<text id="t" text-anchor="middle"/>)", {.anchor = SvgTextAnchor::Middle}, "text-anchor"},
      {R"(<text id="t" style="text-anchor: sideways"/>)", {}, "an unknown anchor is invalid"},
      {R"(<text id="t" letter-spacing="0.1em" word-spacing="3px"/>)",
       {.letterSpacing = 2, .wordSpacing = 3},
       "spacing in em"},
      {R"(<text id="t" letter-spacing="10%"/>)", {}, "spacing in percent is invalid"},
      {R"(<text id="t" letter-spacing="normal" word-spacing="-1"/>)", {.wordSpacing = -1}, "normal; negative spacing"},
      {R"(<text id="t" baseline-shift="super"/>)", {.shift = 8}, "super: 0.4 em"},
      {R"(<text id="t" baseline-shift="sub"/>)", {.shift = -4}, "sub: 0.2 em down"},
      {R"(<text id="t" baseline-shift="25%"/>)", {.shift = 5}, "a percentage of the font size"},
      {R"(<text id="t" font-size="10" baseline-shift="1em"/>)",
       {.shift = 10, .fontSize = 10},
       "em of the element's own size"},
      {R"(<g baseline-shift="3"><text id="t"/></g>)", {}, "baseline-shift is not inherited"},
      {R"(<text id="t" dominant-baseline="central"/>)", {.baseline = SvgBaseline::Central}, "dominant-baseline"},
      {R"(<g dominant-baseline="hanging"><text id="t"/></g>)", {.baseline = SvgBaseline::Hanging}, "... inherited"},
      {R"(<g alignment-baseline="middle"><text id="t" dominant-baseline="text-top"/></g>)",
       {.baseline = SvgBaseline::TextTop},
       "alignment-baseline reaches inside, where nothing else is said"},
      {R"(<text id="t" dominant-baseline="ideographic" alignment-baseline="mathematical"/>)",
       {.baseline = SvgBaseline::Mathematical},
       "alignment-baseline over dominant-baseline"},
      {R"(<text id="t" text-decoration="underline overline dotted red"/>)",
       {.decoration = kUnderline | kOverline},
       "the lines of text-decoration"},
      {R"(<g text-decoration="underline"><text id="t"/></g>)", {}, "text-decoration is not inherited"},
      {R"(<text id="t" writing-mode="tb-rl"/>)", {.vertical = true}, "a vertical writing-mode"},
      {R"(<text id="t" font="italic small-caps bold condensed 15px/2 'Fira Sans', sans-serif"/>)",
       {.family = "'Fira Sans', sans-serif", .weight = "bold", .style = "italic", .fontSize = 15},
       "the font shorthand"},
      {R"(<text id="t" font-weight="bold" style="font: 12pt / 1.2 serif"/>)",
       {.family = "serif", .weight = "normal", .style = "normal", .fontSize = 16},
       "the shorthand sets what it leaves out"},
      {R"(<text id="t" font-family="serif" style="font: menu"/>)", {.family = "serif"}, "a system font is not read"},
      {R"(<text id="t" style="font: 700 9px Arial; font-weight: 300"/>)",
       {.family = "Arial", .weight = "300", .style = "normal", .fontSize = 9},
       "a longhand after the shorthand"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result<SvgDocument> doc = ReadSvgDocument(Doc(std::string(R"(<g font-size="20">)") + c.element + "</g>"));
    ASSERT_TRUE(doc.ok()) << doc.reason();
    Warnings w;
    const SvgCascade cascade(*doc, w);
    std::vector<int> chain;
    for (int e = doc->ById("t"); e >= 0; e = (*doc)[e].parent) chain.insert(chain.begin(), e);
    SvgStyle s;
    for (int e : chain) s = ComputeStyle(cascade.Declared(e), s);
    const Expected& x = c.expected;
    EXPECT_EQ(s.textAnchor, x.anchor);
    EXPECT_DOUBLE_EQ(s.letterSpacing, x.letterSpacing);
    EXPECT_DOUBLE_EQ(s.wordSpacing, x.wordSpacing);
    EXPECT_DOUBLE_EQ(s.baselineShift, x.shift);
    EXPECT_EQ(s.baseline, x.baseline);
    EXPECT_EQ(s.decoration, x.decoration);
    EXPECT_EQ(s.verticalWriting, x.vertical);
    EXPECT_EQ(s.fontFamily, x.family);
    EXPECT_EQ(s.fontWeight, x.weight);
    EXPECT_EQ(s.fontStyle, x.style);
    EXPECT_DOUBLE_EQ(s.fontSize, x.fontSize);
  }
}

}  // namespace
