#include "drawing/svg/SvgDashes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/svg/SvgMarkers.h"
#include "drawing/svg/SvgTestSupport.h"

namespace {

Outline Polyline(std::initializer_list<PointF> points, bool close = false) {
  Outline o;
  OutlineSink s(o);
  bool first = true;
  for (PointF p : points) {
    if (first) s.MoveTo(p);
    else s.LineTo(p);
    first = false;
  }
  if (close) s.Close();
  return o;
}

TEST(SvgDashes, ThePatternAlongEachSubpath) {
  static const struct {
    Outline shape;
    std::vector<double> pattern;
    double offset;
    const char* dashes;
  } cases[] = {
      {Polyline({{0, 0}, {10, 0}}), {2, 3}, 0, "M0,0 L2,0 M5,0 L7,0"},
      {Polyline({{0, 0}, {10, 0}}), {2, 3}, 1, "M0,0 L1,0 M4,0 L6,0 M9,0 L10,0"},
      {Polyline({{0, 0}, {10, 0}}), {2, 3}, -1, "M1,0 L3,0 M6,0 L8,0"},
      {Polyline({{0, 0}, {4, 0}, {4, 4}}), {3, 1}, 0, "M0,0 L3,0 M4,0 L4,3"},       // through a corner
      {Polyline({{0, 0}, {2, 0}, {2, 4}}), {3, 1}, 0, "M0,0 L2,0 L2,1 M2,2 L2,4"},  // a dash turning it
      {Polyline({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true), {6, 2}, 0, "M0,0 L4,0 L4,2 M4,4 L0,4 L0,2"},
      {Polyline({{0, 0}, {4, 0}}), {0, 2}, 0, ""},  // dashes of no length are left out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dashes);
    Outline out;
    DrawDashes(c.shape, c.pattern, c.offset, out);
    EXPECT_EQ(PathText(out), c.dashes);
  }
  Outline two = Polyline({{0, 0}, {3, 0}});
  OutlineSink s(two);
  s.MoveTo({0, 5});
  s.LineTo({3, 5});
  Outline out;
  DrawDashes(two, std::vector<double>{2, 2}, 0, out);
  EXPECT_EQ(PathText(out), "M0,0 L2,0 M0,5 L2,5");  // each subpath starts the pattern afresh
}

// Along a curve, the dashes are the curve itself cut where their lengths end.
TEST(SvgDashes, CurvesAreCutAtTheirLengths) {
  Outline quarter;  // a quarter circle of radius 100 as SVG draws it: length close to 50 pi
  OutlineSink s(quarter);
  s.MoveTo({100, 0});
  DrawArc(s, {100, 0}, 100, 100, 0, false, true, {0, 100});
  EXPECT_NEAR(OutlineLength(quarter), 50 * M_PI, 0.03);  // the cubic is a little longer than the arc
  Outline out;
  DrawDashes(quarter, std::vector<double>{25 * M_PI, 100}, 0, out);
  std::string text = PathText(out);
  EXPECT_EQ(text.substr(0, 9), "M100,0 C1");
  PointF end;
  out.ForEachPiece([&](PieceKind, PointF, const PointF* q) { end = q[2]; });
  EXPECT_NEAR(end.x, 100 * std::cos(M_PI / 4), 0.05);  // half the length: the middle of the arc
  EXPECT_NEAR(end.y, 100 * std::sin(M_PI / 4), 0.05);
}

TEST(SvgMarkers, VerticesAndTheirAutomaticAngles) {
  auto vertices = [](const char* d) {
    SvgShape s;
    s.text = d;
    std::string out;
    for (const SvgMarkerVertex& v : MarkerVertices(s)) {
      if (!out.empty()) out += ' ';
      out += v.first ? 's' : v.last ? 'e' : 'm';
      out += PointText(v.at) + "@" + Number(v.angle);
    }
    return out;
  };
  EXPECT_EQ(vertices("M0 0 L10 0 L10 10"), "s0,0@0 m10,0@45 e10,10@90");
  EXPECT_EQ(vertices("M0 0 L10 0 L10 10 Z"),
            "s0,0@-67.5 m10,0@45 m10,10@157.5 e0,0@-67.5");          // closed: the closing segment meets the first
  EXPECT_EQ(vertices("M0 0 C5 0 10 5 10 10"), "s0,0@0 e10,10@90");   // a curve by its tangents
  EXPECT_EQ(vertices("M0 0 A5 5 0 0 1 10 0"), "s0,0@-90 e10,0@90");  // an arc is one segment
  EXPECT_EQ(vertices("M0 0 L10 0 M20 0 L20 10"), "s0,0@0 m10,0@0 m20,0@90 e20,10@90");
  EXPECT_EQ(vertices("M5 5"), "s5,5@0");
}

}  // namespace
