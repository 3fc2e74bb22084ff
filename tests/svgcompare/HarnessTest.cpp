// The comparison itself: its distances are exact, its restyled copy hides nothing that librsvg
// hides and shows nothing that it does not, and it tells a faulty outline from a right one.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Comparison.h"
#include "InkMap.h"
#include "ThinOutlines.h"

namespace {

TEST(InkDistance, IsTheExactEuclideanDistance) {
  InkMap map(23, 17, 0);
  const std::vector<std::pair<int, int>> ink{{0, 0}, {22, 3}, {7, 16}, {12, 8}};
  for (auto [x, y] : ink) map.Mark(x + 0.5, y + 0.5);
  const std::vector<float> d = DistanceToInk(map);
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x) {
      double best = INFINITY;
      for (auto [ix, iy] : ink) best = std::min(best, std::hypot(x - ix, y - iy));
      ASSERT_NEAR(d[std::size_t(y) * map.width + x], best, 1e-4) << x << "," << y;
    }
}

TEST(InkDistance, IsInfiniteWithoutInkAndPointsOffTheMapLandOnItsBorder) {
  InkMap map(10, 10, 4);
  EXPECT_TRUE(std::isinf(DistanceToInk(map)[0]));
  map.Mark(-1e9, 5);
  map.Mark(1e12, 1e12);
  EXPECT_TRUE(map.At(0, 5 + 4));
  EXPECT_TRUE(map.At(17, 17));
  EXPECT_EQ(map.Count(), 2);
}

TEST(InkOfOutline, MarksTheChordsOnTheMapEvenWhenTheyReachFarOffIt) {
  Outline o;
  o.MoveTo({5, 5});
  o.LineTo({5, 1e9});  // down far off the page
  o.MoveTo({-1e9, 2});
  o.CubicTo({0, 2}, {0, 2}, {8, 2});
  const InkMap map = InkOfOutline(o, 1, 10, 10, 2);
  for (int y = 5 + 2; y < 14; ++y) EXPECT_TRUE(map.At(5 + 2, y)) << y;
  EXPECT_FALSE(map.At(5 + 2, 4 + 2));
  for (int x = 0; x < 11; ++x) EXPECT_TRUE(map.At(x, 2 + 2)) << x;
  EXPECT_FALSE(map.At(9 + 2, 2 + 2));
}

// cairo's SVG as librsvg writes it, with one element in its body.
QByteArray Resolved(const std::string& body) {
  return QByteArray(
             R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50"><g id="surface1">)~") +
         body.c_str() + "</g></svg>";
}

TEST(ThinOutlines, KeepsWhatPaintsAsOnePixelOutlinesAndDropsTheRest) {
  static const struct {
    const char* element;
    const char* expected;  // in the restyled copy; empty when the element is dropped
    const char* why;
  } cases[] = {
      {R"~(<path style="stroke:none;fill:rgb(0%,0%,0%);fill-opacity:1;" d="M 0 0 L 9 9 "/>)~",
       R"~(<path d="M 0 0 L 9 9 " style="fill:none;stroke:#000;stroke-linejoin:round;stroke-width:0.5"/>)~"
       R"~(<clipPath id="gryx-page-cut-1"><path d="M 0 0 L 9 9 " clip-rule="nonzero"/></clipPath><g clip-path="url(#gryx-page-cut-1)"><rect x="0" y="0" width="100" height="50" style="fill:none;stroke:#000;stroke-width:1"/></g>)~",
       "a fill: its outline, one pixel at zoom 2, and the page's edge one pixel inside where the fill covers it"},
      {R"~(<g clip-path="url(#c)"><path style="fill:rgb(0%,0%,0%);" d="M 0 0 L 9 9 "/></g>)~",
       R"~(<g clip-path="url(#c)"><path d="M 0 0 L 9 9 " style="fill:none;stroke:#000;stroke-linejoin:round;stroke-width:0.5"/></g>)~",
       "a fill under a clip path: its outline alone"},
      {R"~(<path style="fill:none;stroke-width:3;stroke:rgb(0%,0%,0%);stroke-dasharray:1,2;stroke-dashoffset:1;" d="M 0 0 L 9 0 " transform="matrix(4,0,0,4,0,0)"/>)~",
       R"~(<path d="M 0 0 L 9 0 " transform="matrix(4,0,0,4,0,0)" style="fill:none;stroke:#000;stroke-linejoin:round;stroke-width:0.125;stroke-dasharray:1,2;stroke-dashoffset:1"/>)~",
       "a dashed stroke keeps its dashes; the width undoes the transform's scale"},
      {R"~(<path style="fill:rgb(0%,0%,0%);stroke:rgb(0%,0%,0%);stroke-dasharray:1,2;" d="M 0 0 L 9 0 Z"/>)~",
       R"~(<path d="M 0 0 L 9 0 Z" style="fill:none;stroke:#000;stroke-linejoin:round;stroke-width:0.5"/>)~"
       R"~(<clipPath id="gryx-page-cut-1"><path d="M 0 0 L 9 0 Z" clip-rule="nonzero"/></clipPath><g clip-path="url(#gryx-page-cut-1)"><rect x="0" y="0" width="100" height="50" style="fill:none;stroke:#000;stroke-width:1"/></g>)~",
       "filled too: the whole outline, not its dashes"},
      {R"~(<path style="fill:none;stroke:none;" d="M 0 0 L 9 0 "/>)~", "", "neither fill nor stroke"},
      {R"~(<path style="fill:rgb(0%,0%,0%);fill-opacity:0;" d="M 0 0 L 9 0 "/>)~", "", "a fill of opacity 0"},
      {R"~(<path style="fill:none;stroke:rgb(0%,0%,0%);stroke-width:0;" d="M 0 0 L 9 0 "/>)~", "",
       "a stroke of width 0"},
      {R"~(<image width="9" height="9"/>)~", "", "a picture"},
      {R"~(<use xlink:href="#surface5" mask="url(#mask0)" opacity="0.5"/>)~", R"~(<use xlink:href="#surface5"/>)~",
       "group opacity and masks left out"},
      {R"~(<clipPath id="c"><path d="M 0 0 L 9 9 Z"/></clipPath>)~",
       R"~(<clipPath id="c"><path d="M 0 0 L 9 9 Z"/></clipPath>)~", "a clip path as it is"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result<QByteArray> out = ThinOutlines(Resolved(c.element), 2);
    ASSERT_TRUE(out.ok()) << out.reason();
    const QString body = QString::fromUtf8(*out).section(R"~(<g id="surface1">)~", 1).section("</g></svg>", 0, 0);
    EXPECT_EQ(body.toStdString(), c.expected);
  }
}

TEST(ThinOutlines, RefusesWhatIsNotXmlAndReadsThePage) {
  EXPECT_FALSE(ThinOutlines("<svg><g></svg>", 1).ok());
  const Result<QSizeF> page = ResolvedPage(Resolved(""));
  ASSERT_TRUE(page.ok());
  EXPECT_EQ(*page, QSizeF(100, 50));
  EXPECT_FALSE(ResolvedPage("<html/>").ok());
}

// A 100 x 50 page; the zoom is 5.12.
std::string Page(const std::string& body) {
  return R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)~" + body + "</svg>";
}

Outline Polyline(std::initializer_list<PointF> points, Outline o = {}) {
  bool first = true;
  for (PointF p : points) first ? o.MoveTo(p) : o.LineTo(p), first = false;
  return o;
}

Outline Rect(double x, double y, double w, double h, Outline o = {}) {
  return Polyline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}}, std::move(o));
}

Outline Shifted(const Outline& o, double dx, double dy) {
  Outline s;
  auto moved = [&](PointF p) { return PointF{p.x + dx, p.y + dy}; };
  o.ForEachPiece([&](PieceKind k, PointF, const PointF* q) {
    switch (k) {
      case PieceKind::Move: s.MoveTo(moved(q[0])); break;
      case PieceKind::Line: s.LineTo(moved(q[0])); break;
      case PieceKind::Cubic: s.CubicTo(moved(q[0]), moved(q[1]), moved(q[2])); break;
      case PieceKind::Arc: s.ArcTo(moved(q[0]), q[1].x, moved(q[2])); break;
    }
  });
  return s;
}

TEST(LibrsvgComparison, TellsTheRightOutlineFromFaultyOnes) {
  const std::string svg = Page(R"~(
      <rect x="10" y="10" width="30" height="30" fill="#c00" stroke="black" stroke-width="4"/>
      <rect x="60" y="5" width="30" height="30" fill="none" stroke="none"/>
      <g opacity="0"><circle cx="75" cy="25" r="10" fill="black"/></g>
      <path d="M50 45 H95" stroke="black" stroke-dasharray="10 5" stroke-width="3"/>)~");
  const Comparison theirs = LibrsvgSide(svg);
  ASSERT_TRUE(theirs.failure.empty()) << theirs.failure;
  EXPECT_DOUBLE_EQ(theirs.zoom, 5.12);
  Outline right = Rect(10, 10, 30, 30);
  for (double x = 50; x < 95; x += 15) right = Polyline({{x, 45}, {x + 10, 45}}, right);
  static const struct {
    Outline ours;
    bool agree;
    const char* why;
  } cases[] = {
      {right, true, "the visible rect once, the line as its dashes, nothing hidden"},
      {Rect(10, 10, 30, 30,
            Rect(10, 10, 30, 30,
                 Polyline({{50, 45}, {60, 45}}, Polyline({{65, 45}, {75, 45}}, Polyline({{80, 45}, {90, 45}}))))),
       true, "twice over the same place looks the same"},
      {Shifted(right, 1, 0), false, "a unit (5 pixels) off"},
      {Rect(10, 10, 30, 30), false, "the dashed line left out"},
      {Rect(10, 10, 30, 30, Polyline({{50, 45}, {95, 45}})), false, "the line whole instead of its dashes"},
      {Rect(60, 5, 30, 30, right), false, "a shape with neither fill nor stroke plotted"},
      {Polyline({{75, 15}, {85, 25}}, right), false, "content of a group of opacity 0 plotted"},
      {Polyline({{-20, 10}, {-10, 10}}, right), false, "a stroke off the page"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Comparison both = theirs;
    AddOurs(both, c.ours);
    EXPECT_EQ(both.Agree(), c.agree) << Summary(both);
  }
}

// The restyled copy keeps each marker at its own size: its units follow the referring stroke's
// width, which the thin outline must not change.
TEST(LibrsvgComparison, KeepsMarkersAtTheirSizeThroughTheRestyling) {
  const std::string svg = Page(R"~(
      <marker id="m" markerWidth="4" markerHeight="4" refX="0" refY="2" orient="auto">
        <rect width="4" height="4" fill="black"/>
      </marker>
      <path d="M10 25 H60" stroke="black" stroke-width="5" marker-end="url(#m)"/>)~");
  Comparison c = LibrsvgSide(svg);
  ASSERT_TRUE(c.failure.empty()) << c.failure;
  // The marker's 4 x 4 units are 20 x 20 at a stroke width of 5, its left edge's middle at the end.
  AddOurs(c, Rect(60, 15, 20, 20, Polyline({{10, 25}, {60, 25}})));
  EXPECT_TRUE(c.Agree()) << Summary(c);
  AddOurs(c, Rect(60, 23, 4, 4, Polyline({{10, 25}, {60, 25}})));
  EXPECT_FALSE(c.Agree()) << Summary(c);
}

TEST(LibrsvgComparison, SaysWhyWhenLibrsvgCannotReadTheFile) {
  const Comparison c = LibrsvgSide("<svg");
  EXPECT_FALSE(c.failure.empty());
  EXPECT_FALSE(c.Agree());
}

}  // namespace
