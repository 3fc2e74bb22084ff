#include "drawing/svg/SvgClip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/model/Bezier.h"
#include "drawing/svg/SvgTestSupport.h"

namespace {

SvgShape Rect(double x, double y, double w, double h) {
  SvgShape s;
  s.kind = SvgShape::Kind::Rect;
  s.v[0] = x, s.v[1] = y, s.v[2] = w, s.v[3] = h;
  return s;
}

SvgShape Circle(double cx, double cy, double r) {
  SvgShape s;
  s.kind = SvgShape::Kind::Circle;
  s.v[0] = cx, s.v[1] = cy, s.v[2] = r;
  return s;
}

SvgTree TreeOf(std::vector<SvgClip> clips) {
  SvgTree t;
  t.clips = std::move(clips);
  return t;
}

// Lines through a 10 x 10 square at the origin, cut by it.
TEST(SvgClip, LinesAreCutAtTheEdgesAndEdgesAreInside) {
  const SvgTree tree = TreeOf({{{{Rect(0, 0, 10, 10), {}, false, -1}}, -1}});
  const SvgClipRegion square(tree, 0, 0.01);
  static const struct {
    PointF a, b;
    const char* kept;
  } cases[] = {
      {{-5, 5}, {15, 5}, "M0,5 L10,5"}, {{2, 2}, {8, 8}, "M2,2 L8,8"},
      {{-5, -5}, {-1, 20}, ""},         {{0, -5}, {0, 15}, "M0,0 L0,10"},     // along an edge: on it is inside
      {{-5, 0}, {15, 0}, "M0,0 L10,0"}, {{-5, 15}, {15, -5}, "M0,10 L10,0"},  // through two corners
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    TextSink out;
    const SvgClipRegion* regions[] = {&square};
    SvgClipSink clip(regions, out);
    clip.MoveTo(c.a);
    clip.LineTo(c.b);
    EXPECT_EQ(out.text, c.kept);
  }
}

// A curve is cut exactly: the kept part is the same curve from the crossing on, and one line that
// leaves and comes back becomes two strokes.
TEST(SvgClip, CurvesAreCutExactlyAndGapsStartNewStrokes) {
  const SvgTree tree = TreeOf({{{{Rect(0, 0, 10, 10), {}, false, -1}}, -1}});
  const SvgClipRegion square(tree, 0, 0.01);
  const SvgClipRegion* regions[] = {&square};
  Outline o;
  OutlineSink sink(o);
  SvgClipSink clip(regions, sink);
  const PointF p0{-10, 5}, p1{0, -5}, p2{10, 15}, p3{20, 5};
  clip.MoveTo(p0);
  clip.CubicTo(p1, p2, p3);
  int cubics = 0;
  o.ForEachPiece([&](PieceKind k, PointF from, const PointF* q) {
    if (k != PieceKind::Cubic) return;
    ++cubics;
    EXPECT_NEAR(from.x, 0, 1e-9);
    EXPECT_NEAR(q[2].x, 10, 1e-9);
    for (double t = 0; t <= 1; t += 0.125) {  // every point of the part is on the curve
      const PointF p = CubicAt(from, q[0], q[1], q[2], t);
      double best = 1e9;
      for (double u = 0; u <= 1; u += 1e-4) {
        const PointF r = CubicAt(p0, p1, p2, p3, u);
        best = std::min(best, std::hypot(r.x - p.x, r.y - p.y));
      }
      EXPECT_LT(best, 2e-3);
    }
  });
  EXPECT_EQ(cubics, 1);

  TextSink out;
  SvgClipSink zigzag(regions, out);
  zigzag.MoveTo({2, 5});
  zigzag.LineTo({20, 5});
  zigzag.LineTo({8, 6});
  EXPECT_EQ(out.text, "M2,5 L10,5 M10,5.833 L8,6");
}

// A filled ring cut by the page keeps the page's edge where it was cut, round the corners the ring
// went round outside, as the region a viewer shows; a stroke is only cut, and so is a fill by
// any other clip.
TEST(SvgClip, FilledRingsCutByThePageKeepItsEdge) {
  const SvgTree tree =
      TreeOf({{{{Rect(0, 0, 10, 10), {}, false, -1}}, -1, true}, {{{Rect(0, 0, 10, 10), {}, false, -1}}, -1}});
  const SvgClipRegion page(tree, 0, 0.01), square(tree, 1, 0.01);
  const SvgClipRegion* regions[] = {&page};
  static const struct {
    std::vector<PointF> ring;
    bool closed, filled;
    const char* kept;
  } cases[] = {
      {{{5, 2}, {-5, 2}, {-5, 8}, {5, 8}}, true, true, "M5,2 L0,2 L0,8 L5,8 L5,2"},        // out to the left and back
      {{{5, 2}, {-5, 2}, {-5, 8}, {5, 8}}, true, false, "M5,2 L0,2 M0,8 L5,8 L5,2"},       // a stroke: only cut
      {{{5, 2}, {-5, 2}, {-5, 8}, {5, 8}}, false, true, "M5,2 L0,2 L0,8 L5,8 L5,2"},       // closed as a fill is
      {{{-5, 2}, {5, 2}, {5, 8}, {-5, 8}}, true, true, "M0,2 L5,2 L5,8 L0,8 L0,2"},        // starting outside
      {{{5, 5}, {15, 5}, {15, 15}, {5, 15}}, true, true, "M5,5 L10,5 L10,10 L5,10 L5,5"},  // round a corner
      {{{5, 5}, {5, 15}, {15, 15}, {15, 5}}, true, true, "M5,5 L5,10 L10,10 L10,5 L5,5"},  // the other way
      {{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, true, true, "M0,0 L10,0 L10,10 L0,10 L0,0"},  // round it all
      {{{-5, 2}, {-2, 2}, {-2, 8}, {-5, 8}}, true, true, ""},                                  // beside it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    TextSink out;
    SvgClipSink clip(regions, out);
    if (c.filled) clip.KeepCutEdges();
    clip.MoveTo(c.ring[0]);
    for (std::size_t i = 1; i < c.ring.size(); ++i) clip.LineTo(c.ring[i]);
    if (c.closed) clip.Close();
    clip.End();
    EXPECT_EQ(out.text, c.kept);
  }
  TextSink out;
  const SvgClipRegion* other[] = {&square};
  SvgClipSink clip(other, out);
  clip.KeepCutEdges();
  clip.MoveTo({5, 2});
  for (PointF p : {PointF{-5, 2}, PointF{-5, 8}, PointF{5, 8}}) clip.LineTo(p);
  clip.Close();
  clip.End();
  EXPECT_EQ(out.text, "M5,2 L0,2 M0,8 L5,8 L5,2");
}

// A circle, by the nonzero and the even-odd rule, and a region cut by another.
TEST(SvgClip, RegionsByTheirRules) {
  SvgClipShape ring{Circle(0, 0, 10), {}, true, -1};
  SvgClipShape inner{Circle(0, 0, 5), {}, true, -1};
  const SvgTree tree = TreeOf({
      {{ring, inner}, -1},                             // 0: two circles, each even-odd: their union
      {{{Rect(-10, -10, 20, 20), {}, false, 2}}, -1},  // 1: a square cut by clip 2
      {{{Rect(0, -10, 10, 20), {}, false, -1}}, -1},   // 2: its right half
      {{{Rect(-10, -10, 20, 20), {}, false, -1}}, 2},  // 3: the same, as "within"
      {{}, -1},                                        // 4: no shape: nothing is inside
  });
  const SvgClipRegion two(tree, 0, 0.001), cut(tree, 1, 0.001), within(tree, 3, 0.001), none(tree, 4, 0.001);
  EXPECT_TRUE(two.Contains({0, 0}));
  EXPECT_TRUE(two.Contains({7, 0}));
  EXPECT_FALSE(two.Contains({7.2, 7.2}));
  EXPECT_TRUE(two.Curved());
  EXPECT_TRUE(cut.Contains({5, 5}));
  EXPECT_FALSE(cut.Contains({-5, 5}));
  EXPECT_TRUE(within.Contains({5, 5}));
  EXPECT_FALSE(within.Contains({-5, 5}));
  EXPECT_FALSE(none.Contains({0, 0}));
  std::vector<double> ts;
  within.Crossings(std::vector<PointF>{{-20, 0}, {20, 0}}.data(), 2, ts);
  std::sort(ts.begin(), ts.end());
  ASSERT_EQ(ts.size(), 4u);  // the square's two sides, the half's left edge and its right, on the square's
  EXPECT_NEAR(ts[1], 0.5, 1e-12);
  EXPECT_NEAR(ts[3], 0.75, 1e-12);
}

}  // namespace
