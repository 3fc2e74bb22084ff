#include "drawing/Fitting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/support/DrawingTestSupport.h"

namespace {

// The reason of a refusal, empty when fitted into s.
std::string Fitted(const Outline& outline, Strokes& s) {
  Result<Strokes> r = FitOutline(outline);
  s = r ? std::move(*r) : Strokes{};
  return r.reason();
}

Outline Polyline(std::initializer_list<PointF> points) {
  Outline o;
  bool first = true;
  for (const PointF& p : points) {
    if (first) o.MoveTo(p);
    else o.LineTo(p);
    first = false;
  }
  return o;
}

TEST(Fitting, PointsGoToTheCentredSquareRoundedHalfToEven) {
  static const struct {
    Outline outline;
    StrokeList strokes;
    const char* why;
  } cases[] = {
      {Polyline({{0, 0}, {1200, 0}, {1200, 600}}),
       {{{-300, -150}, {300, -150}, {300, 150}}},
       "the longer side fills 600 steps; the aspect is kept"},
      {Polyline({{0, 0}, {300.5, 0}, {301.5, 0}, {298.5, 0}, {600, 0}}),
       {{{-300, 0}, {0, 0}, {2, 0}, {-2, 0}, {300, 0}}},
       "s = 1, cx = 300: 0.5 goes to 0, 1.5 to 2, -1.5 to -2"},
      {Polyline({{5, 5}, {5, 5}}), {{{0, 0}}}, "both sides 0: s = 0, a dot at the origin"},
      {Polyline({{0, 0}, {1e-310, 0}}), {{{0, 0}}}, "600 / 1e-310 is not finite: s = 0, a dot"},
      {Polyline({{0, 0}, {0.1, 0}, {0.1, 0}, {600, 0}}),
       {{{-300, 0}, {300, 0}}},
       "repeated points after rounding are dropped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Strokes s;
    ASSERT_EQ(Fitted(c.outline, s), "");
    EXPECT_EQ(ListOf(s), c.strokes);
  }
  // The scale itself, which the points cannot show: an infinite one would map every point to an
  // infinity or NaN, whose conversion to steps is undefined.
  EXPECT_EQ(FitToPaper({0, 0, 1e-310, 0}).s, 0);
  EXPECT_EQ(FitToPaper({0, 0, 0, 1e-300}).s, 6e302);
}

TEST(Fitting, BadNumbersAndEmptyOutlinesAreRefused) {
  Strokes s;
  EXPECT_EQ(Fitted(Outline{}, s), "the drawing has no stroke");
  EXPECT_EQ(Fitted(Polyline({{0, 0}, {NAN, 1}}), s), "a coordinate is not a finite number within 1e9 units");
  EXPECT_EQ(Fitted(Polyline({{0, 0}, {INFINITY, 1}}), s), "a coordinate is not a finite number within 1e9 units");
  EXPECT_EQ(Fitted(Polyline({{0, 0}, {0, -1.0000001e9}}), s), "a coordinate is not a finite number within 1e9 units");
  EXPECT_EQ(Fitted(Polyline({{0, 0}, {0, -1e9}}), s), "");
}

// However many turns an arc makes, its extent is the circle's: measured in at most five quarter
// angles, and fitted as any arc is (here within half a step of its centre: one chord).
TEST(Fitting, ArcsOfManyTurnsAreMeasuredAsOneTurn) {
  static const struct {
    double sweep;
    const char* why;
  } cases[] = {
      {2 * std::numbers::pi, "one turn"},
      {-7 * std::numbers::pi, "three and a half turns clockwise"},
      {1e9, "a billion radians, which took half a minute to measure quarter by quarter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Outline o;
    o.MoveTo({300, 0});
    o.ArcTo({0, 0}, c.sweep, {300, 0});
    const BoundingBox b = OutlineBounds(o);
    EXPECT_NEAR(b.x0, -300, 1e-9);
    EXPECT_NEAR(b.x1, 300, 1e-9);
    EXPECT_NEAR(b.y0, -300, 1e-9);
    EXPECT_NEAR(b.y1, 300, 1e-9);
    Outline small = Polyline({{0, 0}, {600, 600}, {0, 0}});
    small.ArcTo({0.001, 0}, c.sweep, {0, 0});
    Strokes s;
    ASSERT_EQ(Fitted(small, s), "");
    EXPECT_EQ(ListOf(s), (StrokeList{{{-300, -300}, {300, 300}, {-300, -300}}}));
  }
}

// An arc's chords follow its start's circle, then go to its end: an end off that circle (a
// G-code arc whose I J do not match its end) must not leave the chords outside the extent, or
// they would be fitted off the paper.
TEST(Fitting, AnArcEndingOffItsCircleStaysOnThePaper) {
  Outline o;
  o.MoveTo({300, 0});
  o.ArcTo({0, 0}, -std::numbers::pi / 3, {0, 100});
  EXPECT_NEAR(OutlineBounds(o).y0, -300 * std::sin(std::numbers::pi / 3), 1e-9);
  Strokes s;
  ASSERT_EQ(Fitted(o, s), "");
  for (const StepPoint& p : s.points) {
    EXPECT_LE(std::abs(p.x), 300) << p;
    EXPECT_LE(std::abs(p.y), 300) << p;
  }
  EXPECT_EQ(s.points.front(), (StepPoint{250, 133}));  // s = 600 / 359.8, the height
  EXPECT_EQ(s.points.back(), (StepPoint{-250, 300}));
}

// The true curve is sampled finely: every sample lies within half a step of the flattened
// polyline before rounding, so within half a step plus half a diagonal after it.
TEST(Fitting, CubicsAreFlattenedWithinHalfAStepOfTheCurve) {
  Outline o;
  const PointF p0{0, 0}, p1{900, -400}, p2{-300, 1000}, p3{600, 600};
  o.MoveTo(p0);
  o.CubicTo(p1, p2, p3);
  Strokes s;
  ASSERT_EQ(Fitted(o, s), "");
  const BoundingBox box = OutlineBounds(o);
  const Fit fit = FitToPaper(box);
  const auto poly = s.Stroke(0);
  for (int i = 0; i <= 2000; ++i) {
    const double t = i / 2000.0, u = 1 - t;
    const double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
    const double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
    const double qx = fit.s * (x - fit.cx), qy = fit.s * (y - fit.cy);
    double best = 1e9;
    for (std::size_t k = 1; k < poly.size(); ++k) {
      const double ax = poly[k - 1].x, ay = poly[k - 1].y, bx = poly[k].x, by = poly[k].y;
      const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
      const double f = len2 > 0 ? std::clamp(((qx - ax) * dx + (qy - ay) * dy) / len2, 0.0, 1.0) : 0;
      best = std::min(best, std::hypot(qx - (ax + f * dx), qy - (ay + f * dy)));
    }
    ASSERT_LE(best, 0.5 + 0.7072) << "t = " << t;
    // The exact extent holds every point of the curve.
    EXPECT_GE(x, box.x0 - 1e-9);
    EXPECT_LE(x, box.x1 + 1e-9);
    EXPECT_GE(y, box.y0 - 1e-9);
    EXPECT_LE(y, box.y1 + 1e-9);
  }
  // ... and is tight: the curve reaches every side of it.
  EXPECT_EQ(FitToPaper(box).s, 600 / std::max(box.x1 - box.x0, box.y1 - box.y0));
  EXPECT_LT(box.x1, 900);  // not the control points' box
  EXPECT_GT(box.y0, -400);
}

}  // namespace

namespace {

TEST(Fitting, EachStrokeTakesItsSubpathsPen) {
  Outline o;
  o.MoveTo({0, 0});
  o.LineTo({10, 0});
  Strokes s;
  ASSERT_EQ(Fitted(o, s), "");
  EXPECT_TRUE(s.pens.empty());  // one pen: nothing kept
  o.SetPen(2);
  o.MoveTo({0, 5});
  o.CubicTo({1, 6}, {2, 6}, {3, 5});
  o.SetPen(1);
  o.MoveTo({4, 4});
  o.SetPen(0);
  o.MoveTo({5, 5});
  ASSERT_EQ(Fitted(o, s), "");
  EXPECT_EQ(s.pens, (std::vector<std::uint8_t>{0, 2, 1, 0}));
  EXPECT_EQ(s.PenOf(1), 2);
}

}  // namespace
