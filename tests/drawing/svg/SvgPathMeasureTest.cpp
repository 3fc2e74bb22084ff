#include "drawing/svg/SvgPathMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

Outline Polyline(std::initializer_list<PointF> points) {
  Outline o;
  bool first = true;
  for (PointF p : points) first ? o.MoveTo(p) : o.LineTo(p), first = false;
  return o;
}

TEST(SvgPathMeasure, PointsAndDirectionsAlongLines) {
  Outline o = Polyline({{0, 0}, {10, 0}, {10, 10}});
  o.MoveTo({100, 100});  // a moveto adds no length
  o.LineTo({100, 90});
  const SvgPathMeasure m(o, 0.01, 100);
  EXPECT_DOUBLE_EQ(m.Length(), 30);
  static const struct {
    double distance;
    PointF at;
    double degrees;
  } cases[] = {
      {0, {0, 0}, 0},       {5, {5, 0}, 0},       {10, {10, 0}, 0},
      {15, {10, 5}, 90},    {25, {100, 95}, -90}, {-3, {0, 0}, 0},  // before the start: the first chord's start
      {40, {100, 90}, -90},                                         // past the end: the last chord's end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    const SvgPathPoint p = m.At(c.distance);
    EXPECT_NEAR(p.at.x, c.at.x, 1e-9);
    EXPECT_NEAR(p.at.y, c.at.y, 1e-9);
    EXPECT_NEAR(p.degrees, c.degrees, 1e-9);
  }
}

TEST(SvgPathMeasure, CurvesWithinTheTolerance) {
  // A half circle of radius 100 from (100, 0) through (0, 100) to (-100, 0), as an arc and as cubics.
  Outline arc;
  arc.MoveTo({100, 0});
  arc.ArcTo({0, 0}, std::numbers::pi, {-100, 0});
  Outline cubic;
  const double k = 0.5522847498 * 100;
  cubic.MoveTo({100, 0});
  cubic.CubicTo({100, k}, {k, 100}, {0, 100});
  cubic.CubicTo({-k, 100}, {-100, k}, {-100, 0});
  for (const Outline* o : {&arc, &cubic}) {
    const SvgPathMeasure m(*o, 0.01, 100000);
    EXPECT_NEAR(m.Length(), 100 * std::numbers::pi, 0.05);
    // A quarter of the way, inside the first cubic: heading down and left (y down).
    const SvgPathPoint quarter = m.At(m.Length() / 4);
    EXPECT_NEAR(quarter.at.x, 100 * std::numbers::sqrt2 / 2, 0.05);
    EXPECT_NEAR(quarter.at.y, 100 * std::numbers::sqrt2 / 2, 0.05);
    EXPECT_NEAR(quarter.degrees, 135, 0.1);  // turning smoothly, not chord by chord
  }
}

TEST(SvgPathMeasure, AtMostTheChordsAllowed) {
  const SvgPathMeasure cut(Polyline({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), 0.01, 2);
  EXPECT_FALSE(cut.Complete());
  EXPECT_EQ(cut.Chords(), 2u);
  const SvgPathMeasure empty(Polyline({{5, 5}, {5, 5}}), 0.01, 10);  // no length, no direction
  EXPECT_TRUE(empty.Complete());
  EXPECT_EQ(empty.Chords(), 0u);
  EXPECT_EQ(empty.Length(), 0);
}

TEST(SvgPathMeasure, ReversedRunsTheOtherWay) {
  SvgPathMeasure m(Polyline({{0, 0}, {10, 0}, {10, 30}}), 0.01, 10);
  m.Reverse();
  EXPECT_DOUBLE_EQ(m.Length(), 40);
  EXPECT_NEAR(m.At(0).at.y, 30, 1e-9);
  EXPECT_NEAR(m.At(0).degrees, -90, 1e-9);
  EXPECT_NEAR(m.At(35).at.x, 5, 1e-9);
  EXPECT_NEAR(m.At(35).degrees, 180, 1e-9);
}

}  // namespace
