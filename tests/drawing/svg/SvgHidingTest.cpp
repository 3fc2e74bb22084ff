// The reader with covered lines hidden: the paint each path covers with, as the normalised tree
// keeps it (opacities of nested groups, clips, fill rules, strokes), seen in what is plotted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/svg/SvgReader.h"
#include "drawing/svg/SvgTestSupport.h"

namespace {

// Whether the outline passes within 0.05 px of p.
bool Passes(const Outline& o, PointF p) {
  // Once a piece has come near this stays true, as later pieces are or-ed in; an empty outline
  // passes nowhere.
  bool near = false;
  o.ForEachPiece([&](PieceKind k, PointF from, const PointF* q) {
    // A move draws nothing, so travel past p does not count.
    if (k == PieceKind::Move) return;
    // The last of a piece's points is its end, so a curve is judged by the straight chord between
    // its ends. Ask about a curved shape where two pieces meet, as at the circle's {30, 50} below.
    const PointF a = from, b = q[PointsOf(k) - 1];
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // p is projected on the segment and held between its ends: for the line from (0, 50) to (100,
    // 50) and p = (5, 50), t is 500 / 10000 = 0.05. A piece of no length would divide by zero, so
    // its start is taken.
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    near = near || std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y) < 0.05;
  });
  return near;
}

// A line across the page at y = 50 under what the body draws over it.
std::string OverALine(const std::string& body) {
  // The line comes first because SVG paints in document order, and what follows can cover it.
  return Doc(R"(<line x1="0" y1="50" x2="100" y2="50" stroke="black"/>)" + body);
}

TEST(SvgHiding, WhatCoversTheLineUnderIt) {
  static const struct {
    const char* name;
    std::string over;
    bool hidden;  // the line at (x, 50)
    // The thick red stroke covers x from 47 to 53 while its own outline runs along x = 50. Asking
    // at 48 keeps that outline from being taken for the black line.
    double x = 50;
  } cases[] = {
      {"an opaque square", R"~(<rect x="40" y="40" width="20" height="20" fill="red"/>)~", true},
      {"a square of fill-opacity 0.5",
       R"~(<rect x="40" y="40" width="20" height="20" fill="red" fill-opacity="0.5"/>)~", false},
      {"a colour of alpha below 1", R"~(<rect x="40" y="40" width="20" height="20" fill="#ff000080"/>)~", false},
      {"groups whose opacities make 1",
       R"~(<g opacity="1"><g><rect x="40" y="40" width="20" height="20" fill="red"/></g></g>)~", true},
      {"groups whose opacities make less",
       R"~(<g opacity="0.9"><g opacity="1"><rect x="40" y="40" width="20" height="20" fill="red"/></g></g>)~", false},
      {"a clip that leaves the square away from the line",
       R"~(<clipPath id="c"><rect width="100" height="30"/></clipPath><rect x="40" y="20" width="20" height="40" fill="red" clip-path="url(#c)"/>)~",
       false},
      {"a clip that keeps the square over the line",
       R"~(<clipPath id="c"><rect y="45" width="100" height="10"/></clipPath><rect x="40" y="20" width="20" height="40" fill="red" clip-path="url(#c)"/>)~",
       true},
      {"a hole by the even-odd rule",
       R"~(<path fill-rule="evenodd" fill="red" d="M30,30 h40 v40 h-40 z M45,45 h10 v10 h-10 z"/>)~", false},
      {"no hole by the non-zero rule", R"~(<path fill="red" d="M30,30 h40 v40 h-40 z M45,45 h10 v10 h-10 z"/>)~", true},
      {"a thick stroke of another colour", R"~(<line x1="50" y1="0" x2="50" y2="100" stroke="red" stroke-width="6"/>)~",
       true, 48},
      {"a stroke of another colour as wide", R"~(<line x1="50" y1="0" x2="50" y2="100" stroke="red"/>)~", false, 50},
      {"text", R"~(<text x="40" y="55" font-size="20">H</text>)~", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadOutcome r = ReadSvg(OverALine(c.over), SvgReadOptions{});
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(Passes(r->outline, {c.x, 50}), !c.hidden);
    // No shape in the table reaches x = 5, so this catches hiding that takes the whole line
    // instead of its covered stretch.
    EXPECT_TRUE(Passes(r->outline, {5, 50}));
  }
}

TEST(SvgHiding, AWhiteBackgroundIsNoFrame) {
  const ReadOutcome r =
      ReadSvg(Doc(R"~(<rect width="100" height="100" fill="#fff"/><circle cx="50" cy="50" r="20" fill="navy"/>)~"),
              SvgReadOptions{});
  ASSERT_TRUE(r.ok());
  // The background's left edge would run through (0, 50). The circle's leftmost point is at 50 -
  // 20 = 30 and has to stay.
  EXPECT_FALSE(Passes(r->outline, {0, 50}));
  EXPECT_TRUE(Passes(r->outline, {30, 50}));
  EXPECT_TRUE(r->hiding.applied);
}

TEST(SvgHiding, OffDrawsEveryOutlineAsBefore) {
  const std::string svg = OverALine(R"~(<rect x="40" y="40" width="20" height="20" fill="red"/>)~");
  const ReadOutcome r = ReadSvg(svg, HidingOptions{.hide = false});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(PathText(r->outline), Drawn(svg));
  EXPECT_FALSE(r->hiding.applied);
}

TEST(SvgHiding, StrokesAloneAreDrawnAsBefore) {
  // The wide line's band, y from 17.5 to 22.5, lies across the curve, yet the curve stays whole:
  // both strokes are black, unlike the thick red one that hides in the table above.
  const std::string svg = Doc(
      R"~(<path d="M0,0 C30,80 60,80 100,0" stroke="black" fill="none"/><line x1="0" y1="20" x2="100" y2="20" stroke="black" stroke-width="5"/>)~");
  EXPECT_EQ(Drawn(svg, nullptr, SvgReadOptions{}), Drawn(svg));
}

// Lines of one width in several colours (a plan of several pens) hide nothing of each other, and
// the stage is not even entered.
TEST(SvgHiding, CrossingLinesOfOneWidthAreDrawnAsBefore) {
  const std::string svg = Doc(
      R"~(<line x1="0" y1="50" x2="100" y2="50" stroke="black"/><line x1="50" y1="0" x2="50" y2="100" stroke="red"/>)~");
  const ReadOutcome r = ReadSvg(svg, SvgReadOptions{});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(PathText(r->outline), Drawn(svg));
  EXPECT_FALSE(r->hiding.applied);
}

TEST(SvgHiding, MarkersCoverToo) {
  const ReadOutcome r = ReadSvg(
      Doc(R"~(<marker id="m" markerWidth="20" markerHeight="20" refX="10" refY="10" markerUnits="userSpaceOnUse"><rect width="20" height="20" fill="blue"/></marker><line x1="0" y1="50" x2="100" y2="50" stroke="black"/><path d="M50,10 L50,50" stroke="red" marker-end="url(#m)"/>)~"),
      SvgReadOptions{});
  ASSERT_TRUE(r.ok());
  // The marker's square spans 40 to 60 both ways. (50, 50) is on the black line and is also the
  // end of the red path, so both have to be hidden there, while (40, 45) is on the square's own
  // left edge.
  EXPECT_FALSE(Passes(r->outline, {50, 50}));
  EXPECT_TRUE(Passes(r->outline, {40, 45}));
}

}  // namespace
