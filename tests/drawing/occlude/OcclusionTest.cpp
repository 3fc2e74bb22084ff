/*
 * Builds small scenes of fills and strokes, has Occlude remove what later items cover, and checks
 * which places still carry a line. Items are painted in list order, so the one to be hidden comes
 * first. An item has an area, which covers, and lines, which are plotted; the helpers make both
 * from the same path. ExpectProbes asks Plotted about single points, by place alone and not by
 * colour. The hatching tests look instead at the end of the result, where the hatch lines are.
 */
#include "drawing/occlude/Occlusion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

// Closes the path by repeating its first point, so points must not be empty.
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
      // The nearest point of the segment: the projection of p, clamped to the ends. A segment of
      // no length takes t = 0 instead of dividing by zero.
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
  for (const Probe& p : probes) EXPECT_EQ(Plotted(r, p.at), p.plotted) << "at (" << p.at.x << ", " << p.at.y << ")";
}

TEST(Occlusion, LineUnderASquareIsCutAtItsEdges) {
  const OcclusionResult r = Hidden({Stroke({{0, 5}, {20, 5}}, 0.1), Fill(Square(5, 0, 10), kRed)});
  ExpectProbes(r, {{{2, 5}, true},
                   {{4.9, 5}, true},
                   {{5.5, 5}, false},
                   {{10, 5}, false},
                   {{18, 5}, true},
                   {{5, 2}, true},
                   {{10, 0}, true}});
  // The square spans x from 5 to 15, so 10 of the line's 20 units are hidden.
  EXPECT_NEAR(r.hiddenLength, 10, 1e-6);
}

TEST(Occlusion, WhiteOnThePaperLeavesNothing) {
  const OcclusionResult r = Hidden({Fill(Square(0, 0, 10), kWhite)});
  EXPECT_TRUE(r.lines.empty());
}

TEST(Occlusion, TouchingSquaresOfOneColourShowOneOutline) {
  // Both squares have an edge at x = 10; with the same colour on both sides, neither copy is
  // plotted.
  const OcclusionResult r = Hidden({Fill(Square(0, 0, 10), kRed), Fill(Square(10, 0, 10), kRed)});
  ExpectProbes(r, {{{10, 5}, false},
                   {{5, 0}, true},
                   {{15, 0}, true},
                   {{5, 10}, true},
                   {{15, 10}, true},
                   {{0, 5}, true},
                   {{20, 5}, true}});
}

TEST(Occlusion, TouchingSquaresOfTwoColoursShowTheirBorderOnce) {
  const OcclusionResult r = Hidden({Fill(Square(0, 0, 10), kRed), Fill(Square(10, 0, 10), kBlue)});
  ExpectProbes(r, {{{10, 5}, true}, {{5, 0}, true}, {{15, 0}, true}});
}

TEST(Occlusion, WhiteOnAColourShowsItsOutline) {
  // The first white square vanishes under the red one. The last lies on red, not on paper, so
  // unlike white on its own it has an outline to show.
  const OcclusionResult r =
      Hidden({Fill(Square(0, 0, 10), kWhite), Fill(Square(0, 0, 20), kRed), Fill(Square(5, 5, 10), kWhite)});
  ExpectProbes(r, {{{5, 10}, true}, {{10, 5}, true}, {{0, 10}, true}});
}

TEST(Occlusion, ASemiTransparentShapeCoversNothing) {
  const OcclusionResult r = Hidden({Fill(Square(0, 0, 10), kRed), Fill(Square(5, 5, 10), kBlue, false)});
  ExpectProbes(r, {{{7, 10}, true}, {{10, 7}, true}, {{12, 5}, true}});
  EXPECT_EQ(r.hiddenLength, 0);
}

TEST(Occlusion, AThickStrokeHidesAThinLine) {
  const OcclusionResult r = Hidden({Stroke({{0, 0}, {10, 0}}, 0.1, kBlack), Stroke({{5, -5}, {5, 5}}, 2, kRed)});
  // A width of 2 around x = 5 covers 4 to 6, so 3.9 and 6.1 stay. At (5, 0) it is the red stroke's
  // own line that is found.
  ExpectProbes(r, {{{3.9, 0}, true}, {{4.5, 0}, false}, {{5.5, 0}, false}, {{6.1, 0}, true}, {{5, 0}, true}});
}

TEST(Occlusion, StrokesOfOneColourDoNotCutEachOther) {
  const OcclusionResult r = Hidden({Stroke({{0, 0}, {10, 0}}, 0.1), Stroke({{5, -5}, {5, 5}}, 2)});
  ExpectProbes(r, {{{4.5, 0}, true}, {{5.5, 0}, true}});
}

// Lines of one pen width crossing are both plotted, as a plotter's pens cross: an exported plan of
// several pens reads back whole.
TEST(Occlusion, StrokesNoWiderThanALineDoNotCutIt) {
  const OcclusionResult r = Hidden({Stroke({{0, 0}, {10, 0}}, 0.3, kBlack), Stroke({{5, -5}, {5, 5}}, 0.3, kRed)});
  // The red stroke reaches from 4.85 to 5.15, so the probes at 4.9 and 5.1 would fail if equal
  // widths cut.
  ExpectProbes(r, {{{5, 0}, true}, {{4.9, 0}, true}, {{5.1, 0}, true}});
  EXPECT_EQ(r.hiddenLength, 0);
}

// A scene whose lengths overflow a double in its own units (found by the fuzzer): its figures
// stay finite.
TEST(Occlusion, AHugeSceneKeepsFiniteLengths) {
  // The line is 3.4e308 long, while a double ends near 1.8e308.
  const OcclusionResult r =
      Hidden({Stroke({{-1.7e308, 0}, {1.7e308, 0}}, 0.1), Fill(Square(-1e307, -1e307, 2e307), kRed)});
  EXPECT_TRUE(std::isfinite(r.plottedLength));
  EXPECT_TRUE(std::isfinite(r.hiddenLength));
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
    // The centre lies inside both rings: two turns the same way are filled by non-zero and empty
    // by even-odd, where the line shows through. (1, 5) is in the outer ring alone and hidden
    // under both rules.
    ExpectProbes(r, {{{5, 5}, evenOdd}, {{1, 5}, false}, {{-2, 5}, true}});
  }
}

TEST(Occlusion, AClipCutsWhatAShapeCovers) {
  OcclusionScene scene;
  scene.tolerance = 0.001;
  scene.clips.push_back({{{{Square(0, 0, 10)}, false, -1}}, -1});
  scene.chains.push_back({0, -1});
  scene.items = {Stroke({{-5, 5}, {25, 5}}, 0.1, kBlue), Fill(Square(5, 0, 10), kRed)};
  // Only the red square is clipped, to x up to 10. Its area stays whole, so Occlude has to cut it:
  // (12, 5) is inside the square but outside the clip, and the blue line must show there.
  scene.items[1].clip = 0;
  // The lines are given already cut, as open paths with no edge at x = 10.
  scene.items[1].lines = {{{{5, 0}, {10, 0}}, false}, {{{10, 10}, {5, 10}, {5, 0}}, false}};
  const OcclusionResult r = Occlude(scene, {});
  ExpectProbes(r, {{{7, 5}, false}, {{12, 5}, true}, {{2, 5}, true}});
}

// The hatching's lines in a drawing 10 units wide: 60 steps are 1 unit once fitted.
std::vector<OccludedLine> Hatching(const OcclusionPath& ring, double angle, std::uint32_t rgb = kRed) {
  HidingOptions options;
  options.hatch = true;
  options.hatchSpacing = 60;
  options.hatchAngle = angle;
  OcclusionResult r = Hidden({Fill(ring, rgb)}, options);
  // Hatch lines come last in the result, and hatchLines counts them.
  std::vector<OccludedLine> hatch(r.lines.end() - std::ptrdiff_t(r.hatchLines), r.lines.end());
  return hatch;
}

TEST(OcclusionHatching, SpacingAngleAndZigZag) {
  // The arms rise from y = 3 to 10 with a gap between x = 3 and 7. One zig-zag can go through the
  // base and up one arm; the other arm needs its own.
  const OcclusionPath u = Ring({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}});
  static const struct {
    const char* name;
    bool square;
    double angle;
    std::size_t chains;
  } cases[] = {
      {"a square, lines along x: one zig-zag", true, 0, 1},
      {"a square, lines along y: one zig-zag", true, 90, 1},
      {"a U, lines along x: the arms apart", false, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<OccludedLine> lines = Hatching(c.square ? Square(0, 0, 10) : u, c.angle);
    ASSERT_EQ(lines.size(), c.chains);
    for (const OccludedLine& l : lines) {
      EXPECT_EQ(l.rgb, kRed);
      ASSERT_EQ(l.points.size() % 2, 0u);
      // Points come in pairs, the two ends of one hatch line; the way from b to the next a is the
      // link of the zig-zag.
      for (std::size_t i = 0; i + 1 < l.points.size(); i += 2) {
        const PointF a = l.points[i], b = l.points[i + 1];
        // Each line at the angle, a whole number of spacings from the origin.
        const double across = c.angle == 0 ? a.y : a.x;
        EXPECT_NEAR(c.angle == 0 ? b.y - a.y : b.x - a.x, 0, 1e-6);
        EXPECT_NEAR(across, std::round(across), 1e-6);
        // The next line one spacing on, drawn the other way.
        if (i + 3 < l.points.size()) {
          const PointF n0 = l.points[i + 2], n1 = l.points[i + 3];
          EXPECT_NEAR(std::abs((c.angle == 0 ? n0.y : n0.x) - across), 1, 1e-6);
          const double d = c.angle == 0 ? b.x - a.x : b.y - a.y, e = c.angle == 0 ? n1.x - n0.x : n1.y - n0.y;
          EXPECT_LT(d * e, 0);
        }
      }
    }
  }
  // The red square shows that this setup does hatch, so the empty result below is due to the
  // white.
  EXPECT_EQ(Hatching(Square(0, 0, 10), 0).size(), 1u);
  EXPECT_TRUE(Hatching(Square(0, 0, 10), 0, kWhite).empty());  // white is the paper
}

TEST(OcclusionHatching, OnlyWhatShows) {
  HidingOptions options;
  options.hatch = true;
  options.hatchSpacing = 60;
  options.hatchAngle = 0;
  // The blue square covers the red one's right half: red is hatched on its left half only.
  const OcclusionResult r =
      Hidden({Fill(Square(0, 0, 10), kRed), Fill(Ring({{5, 0}, {10, 0}, {10, 10}, {5, 10}}), kBlue)}, options);
  // Starts at the first hatch line, which leaves the outlines out.
  for (std::size_t i = r.lines.size() - r.hatchLines; i < r.lines.size(); ++i)
    for (const PointF& p : r.lines[i].points) EXPECT_TRUE(r.lines[i].rgb == kBlue ? p.x >= 5 - 1e-6 : p.x <= 5 + 1e-6);
}

}  // namespace
