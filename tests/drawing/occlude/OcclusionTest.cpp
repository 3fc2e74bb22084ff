#include "drawing/occlude/Occlusion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

OcclusionPath Ring(std::vector<PointF> points) {
  points.push_back(points.front());
  return {points, true};
}
OcclusionPath Square(double x, double y, double size) {
  return Ring({{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}});
}

OcclusionItem Fill(const OcclusionPath& ring, std::uint32_t rgb, bool opaque = true) {
  OcclusionItem f;
  f.kind = OcclusionItem::Kind::Fill;
  f.area = f.lines = {ring};
  f.rgb = rgb, f.opaque = opaque;
  return f;
}

OcclusionItem Stroke(std::vector<PointF> points, double width, std::uint32_t rgb = kBlack) {
  OcclusionItem s;
  s.kind = OcclusionItem::Kind::Stroke;
  s.area = s.lines = {{std::move(points), false}};
  s.rgb = rgb, s.opaque = true, s.width = width;
  return s;
}

OcclusionResult Hidden(std::vector<OcclusionItem> items, HidingOptions options = {}) {
  OcclusionScene scene;
  scene.items = std::move(items);
  scene.tolerance = 0.001;
  return Occlude(scene, options);
}

// Whether some plotted line passes within 0.01 of p.
bool Plotted(const OcclusionResult& r, PointF p) {
  for (const OccludedLine& l : r.lines)
    for (std::size_t i = 0; i + 1 < l.points.size(); ++i) {
      const PointF a = l.points[i], b = l.points[i + 1];
      const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
      const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
      if (std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y) < 0.01) return true;
    }
  return false;
}

struct Probe {
  PointF at;
  bool plotted;
};

void ExpectProbes(const OcclusionResult& r, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes)
    EXPECT_EQ(Plotted(r, p.at), p.plotted) << "at (" << p.at.x << ", " << p.at.y << ")";
}

TEST(Occlusion, LineUnderASquareIsCutAtItsEdges) {
  const OcclusionResult r = Hidden({Stroke({{0, 5}, {20, 5}}, 0.1), Fill(Square(5, 0, 10), kRed)});
  ExpectProbes(r, {{{2, 5}, true}, {{4.9, 5}, true}, {{5.5, 5}, false}, {{10, 5}, false}, {{18, 5}, true},
                   {{5, 2}, true}, {{10, 0}, true}});
  EXPECT_NEAR(r.hiddenLength, 10, 1e-6);
}

TEST(Occlusion, WhiteOnThePaperLeavesNothing) {
  const OcclusionResult r = Hidden({Fill(Square(0, 0, 10), kWhite)});
  EXPECT_TRUE(r.lines.empty());
}

TEST(Occlusion, TouchingSquaresOfOneColourShowOneOutline) {
  const OcclusionResult r = Hidden({Fill(Square(0, 0, 10), kRed), Fill(Square(10, 0, 10), kRed)});
  ExpectProbes(r, {{{10, 5}, false}, {{5, 0}, true}, {{15, 0}, true}, {{5, 10}, true}, {{15, 10}, true},
                   {{0, 5}, true}, {{20, 5}, true}});
}

TEST(Occlusion, TouchingSquaresOfTwoColoursShowTheirBorderOnce) {
  const OcclusionResult r = Hidden({Fill(Square(0, 0, 10), kRed), Fill(Square(10, 0, 10), kBlue)});
  ExpectProbes(r, {{{10, 5}, true}, {{5, 0}, true}, {{15, 0}, true}});
}

TEST(Occlusion, WhiteOnAColourShowsItsOutline) {
  const OcclusionResult r = Hidden({Fill(Square(0, 0, 10), kWhite), Fill(Square(0, 0, 20), kRed),
                                 Fill(Square(5, 5, 10), kWhite)});
  ExpectProbes(r, {{{5, 10}, true}, {{10, 5}, true}, {{0, 10}, true}});
}

TEST(Occlusion, ASemiTransparentShapeCoversNothing) {
  const OcclusionResult r = Hidden({Fill(Square(0, 0, 10), kRed), Fill(Square(5, 5, 10), kBlue, false)});
  ExpectProbes(r, {{{7, 10}, true}, {{10, 7}, true}, {{12, 5}, true}});
  EXPECT_EQ(r.hiddenLength, 0);
}

TEST(Occlusion, AThickStrokeHidesAThinLine) {
  const OcclusionResult r = Hidden({Stroke({{0, 0}, {10, 0}}, 0.1, kBlack), Stroke({{5, -5}, {5, 5}}, 2, kRed)});
  ExpectProbes(r, {{{3.9, 0}, true}, {{4.5, 0}, false}, {{5.5, 0}, false}, {{6.1, 0}, true}, {{5, 0}, true}});
}

TEST(Occlusion, StrokesOfOneColourDoNotCutEachOther) {
  const OcclusionResult r = Hidden({Stroke({{0, 0}, {10, 0}}, 0.1), Stroke({{5, -5}, {5, 5}}, 2)});
  ExpectProbes(r, {{{4.5, 0}, true}, {{5.5, 0}, true}});
}

TEST(Occlusion, FillRules) {
  // A ring inside a ring, both the same way round: a hole by the even-odd rule only.
  const OcclusionPath outer = Square(0, 0, 10), inner = Square(3, 3, 4);
  for (const bool evenOdd : {false, true}) {
    SCOPED_TRACE(evenOdd ? "even-odd" : "non-zero");
    OcclusionItem f = Fill(outer, kRed);
    f.area = f.lines = {outer, inner};
    f.evenOdd = evenOdd;
    const OcclusionResult r = Hidden({Stroke({{-5, 5}, {15, 5}}, 0.1, kBlue), f});
    ExpectProbes(r, {{{5, 5}, evenOdd}, {{1, 5}, false}, {{-2, 5}, true}});
  }
}

TEST(Occlusion, AClipCutsWhatAShapeCovers) {
  OcclusionScene scene;
  scene.tolerance = 0.001;
  scene.clips.push_back({{{{Square(0, 0, 10)}, false, -1}}, -1});
  scene.chains.push_back({0, -1});
  scene.items = {Stroke({{-5, 5}, {25, 5}}, 0.1, kBlue), Fill(Square(5, 0, 10), kRed)};
  scene.items[1].clip = 0;
  scene.items[1].lines = {{{{5, 0}, {10, 0}}, false}, {{{10, 10}, {5, 10}, {5, 0}}, false}};
  const OcclusionResult r = Occlude(scene, {});
  ExpectProbes(r, {{{7, 5}, false}, {{12, 5}, true}, {{2, 5}, true}});
}

}  // namespace
