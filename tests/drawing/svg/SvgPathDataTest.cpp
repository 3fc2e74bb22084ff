#include "drawing/svg/SvgPathData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/model/Bezier.h"
#include "drawing/svg/SvgShapes.h"
#include "drawing/svg/SvgTestSupport.h"

namespace {

struct Drawing {
  bool ok;
  std::string text;
};

Drawing Path(const char* d) {
  TextSink s;
  const bool ok = DrawPathData(d, s);
  return {ok, s.text};
}

TEST(SvgPathData, EveryCommandAbsoluteAndRelative) {
  static const struct {
    const char* d;
    const char* drawn;
  } cases[] = {
      {"M1 2 L3 4", "M1,2 L3,4"},
      {"m1 2 l3 4", "M1,2 L4,6"},
      {"M1 2 3 4 5 6", "M1,2 L3,4 L5,6"},   // pairs after a moveto are linetos
      {"m1 2 3 4 5 6", "M1,2 L4,6 L9,12"},  // relative ones after a relative moveto
      {"M0 0 H5 V5 h-2 v-2", "M0,0 L5,0 L5,5 L3,5 L3,3"},
      {"M0 0 C1 2 3 4 5 6", "M0,0 C1,2 3,4 5,6"},
      {"M1 1 c1 2 3 4 5 6", "M1,1 C2,3 4,5 6,7"},
      {"M0 0 C1 0 2 1 3 3 S5 6 7 7", "M0,0 C1,0 2,1 3,3 C4,5 5,6 7,7"},  // S mirrors C's control point
      {"M0 0 S5 6 7 7", "M0,0 C0,0 5,6 7,7"},                            // S with nothing to mirror: the current point
      {"M0 0 Q3 3 6 0", "M0,0 C2,2 4,2 6,0"},                            // a quadratic as its exact cubic
      {"M0 0 Q3 3 6 0 T12 0", "M0,0 C2,2 4,2 6,0 C8,-2 10,-2 12,0"},
      {"M0 0 q3 3 6 0 t6 0", "M0,0 C2,2 4,2 6,0 C8,-2 10,-2 12,0"},
      {"M0 0 L5 0 Z", "M0,0 L5,0 Z"},
      {"M1 1 L5 1 z l0 4", "M1,1 L5,1 Z M1,1 L1,5"},  // after a close, the next subpath starts where it closed
      {"M1 1 L5 1 Z Z", "M1,1 L5,1 Z"},
      {"M.5.5L1-1", "M0.5,0.5 L1,-1"},  // numbers packed without separators
      {"M1e1,2E1l-1e1-2e1", "M10,20 L0,0"},
      {"  \n M 1 , 2 \t", "M1,2"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(Path(c.d).text, c.drawn);
  }
}

// The path ends at its last good segment; without an initial moveto nothing is drawn.
TEST(SvgPathData, AnErrorEndsThePathAtItsLastGoodSegment) {
  static const struct {
    const char* d;
    const char* drawn;
  } cases[] = {
      {"L5 5", ""},
      {"5 5", ""},
      {"M0 0 L5 5 L6", "M0,0 L5,5"},
      {"M0 0 L5 5 X 1 1", "M0,0 L5,5"},
      {"M0 0 L5 5 Z 3", "M0,0 L5,5 Z"},
      {"M0 0 A1 1 0 2 0 5 5", "M0,0"},  // a flag must be 0 or 1
      {"M0 0 L", "M0,0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    const Drawing d = Path(c.d);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.text, c.drawn);
  }
}

TEST(SvgPathData, ArcsFollowTheImplementationNotes) {
  static const struct {
    const char* d;
    const char* drawn;
  } cases[] = {
      // A quarter of a circle of radius 10, clockwise on the screen.
      {"M10 0 A10 10 0 0 1 0 10", "M10,0 C10,5.523 5.523,10 0,10"},
      // Flags packed without separators, as in "a10 10 0 0110 10".
      {"M10 0 a10 10 0 01-10 10", "M10,0 C10,5.523 5.523,10 0,10"},
      {"M10 0 A10 10 0 0 0 0 10", "M10,0 C4.477,0 0,4.477 0,10"},
      // A zero radius draws a straight line and the path goes on from its end.
      {"M0 0 A0 5 0 0 1 10 0 l5 5", "M0,0 L10,0 L15,5"},
      // Equal end points draw nothing.
      {"M3 3 A5 5 0 0 1 3 3 L4 4", "M3,3 L4,4"},
      // Radii too small to reach are scaled up: a half circle of radius 5.
      {"M0 0 A1 1 0 0 1 10 0", "M0,0 C0,-2.761 2.239,-5 5,-5 C7.761,-5 10,-2.761 10,0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(Path(c.d).text, c.drawn);
  }
  // The large-arc flag takes the long way round: three quarter turns.
  const std::string large = Path("M10 0 A10 10 0 1 1 0 -10").text;
  EXPECT_EQ(std::count(large.begin(), large.end(), 'C'), 3) << large;
}

TEST(SvgPathData, PointListsDropAnOddLastCoordinate) {
  static const struct {
    const char* points;
    bool close, ok;
    const char* drawn;
  } cases[] = {
      {"0,0 10,0 10,10", false, true, "M0,0 L10,0 L10,10"},
      {"0,0 10,0 10,10", true, true, "M0,0 L10,0 L10,10 Z"},
      {"0 0,10 0 10", false, false, "M0,0 L10,0"},
      {"0,0 10,0 x 5,5", true, false, "M0,0 L10,0 Z"},
      {"", true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    TextSink s;
    EXPECT_EQ(DrawPoints(c.points, s, c.close), c.ok);
    EXPECT_EQ(s.text, c.drawn);
  }
}

TEST(SvgShapes, BasicShapesAreTheirSvgPaths) {
  auto shape = [](SvgShape::Kind k, std::initializer_list<double> v) {
    SvgShape s;
    s.kind = k;
    std::copy(v.begin(), v.end(), s.v);
    TextSink t;
    DrawShape(s, t);
    return t.text;
  };
  using K = SvgShape::Kind;
  EXPECT_EQ(shape(K::Rect, {1, 2, 10, 5, 0, 0}), "M1,2 L11,2 L11,7 L1,7 Z");
  EXPECT_EQ(shape(K::Rect, {0, 0, 10, 10, 2, 2}),
            "M2,0 L8,0 C9.105,0 10,0.895 10,2 L10,8 C10,9.105 9.105,10 8,10 L2,10 C0.895,10 0,9.105 0,8 L0,2 "
            "C0,0.895 0.895,0 2,0 Z");
  // From the rightmost point, clockwise on the screen: down first.
  EXPECT_EQ(shape(K::Circle, {0, 0, 1}),
            "M1,0 C1,0.552 0.552,1 0,1 C-0.552,1 -1,0.552 -1,0 C-1,-0.552 -0.552,-1 0,-1 C0.552,-1 1,-0.552 1,0 Z");
  EXPECT_EQ(shape(K::Line, {1, 2, 3, 4}), "M1,2 L3,4");

  static const struct {
    double w, h, rx, ry, wantRx, wantRy;
    const char* why;
  } radii[] = {
      {10, 10, -1, -1, 0, 0, "neither given: square corners"},
      {10, 10, 2, -1, 2, 2, "ry not given takes rx"},
      {10, 10, -1, 3, 3, 3, "rx not given takes ry"},
      {10, 4, 3, -1, 3, 2, "each is at most half its side"},
      {4, 10, 9, 9, 2, 5, "both clamped"},
  };
  for (const auto& r : radii) {
    SCOPED_TRACE(r.why);
    double rx = r.rx, ry = r.ry;
    RectRadii(r.w, r.h, rx, ry);
    EXPECT_EQ(rx, r.wantRx);
    EXPECT_EQ(ry, r.wantRy);
  }
}

// The circle's quarter cubics stay within 0.03 % of its radius.
TEST(SvgShapes, CirclesAreCloseToTrueCircles) {
  SvgShape s;
  s.kind = SvgShape::Kind::Circle;
  s.v[2] = 1000;
  Outline o;
  OutlineSink sink(o);
  DrawShape(s, sink);
  o.ForEachPiece([&](PieceKind k, PointF from, const PointF* q) {
    if (k != PieceKind::Cubic) return;
    for (double t = 0; t <= 1; t += 0.01) {
      const PointF p = CubicAt(from, q[0], q[1], q[2], t);
      EXPECT_NEAR(std::hypot(p.x, p.y), 1000, 0.3);
    }
  });
}

}  // namespace
