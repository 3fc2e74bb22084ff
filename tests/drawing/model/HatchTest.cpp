/*
 * Runs FillPolygon on small polygons and collects the line pieces it hands to its callback. Rings
 * turns point lists into the flat form the fill takes, Fill gathers and rounds the pieces, and the
 * expected lists fix their order and direction as well as their place.
 */
#include "drawing/model/Hatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

PolygonRings Rings(const std::vector<std::vector<PointF>>& rings) {
  PolygonRings g;
  for (const auto& r : rings) {
    // The start is noted before the points go in: a square and its hole give starts 0 and 4 over
    // eight points. A ring's first point is not repeated at its end.
    g.starts.push_back(std::uint32_t(g.points.size()));
    g.points.insert(g.points.end(), r.begin(), r.end());
  }
  return g;
}

struct Piece {
  PointF a, b;
  bool operator==(const Piece&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Piece& p) {
  return o << "(" << p.a.x << "," << p.a.y << ")-(" << p.b.x << "," << p.b.y << ")";
}

std::vector<Piece> Fill(const PolygonRings& g, const FillLinesRule& rule, std::size_t maxLines = kMaxFillLines) {
  std::vector<Piece> pieces;
  FillPolygon(g, rule, maxLines, [&](PointF a, PointF b) {
    // Rounded to three decimals so that pieces can be compared with ==, those of turned lines
    // included.
    pieces.push_back({{std::round(a.x * 1000) / 1000, std::round(a.y * 1000) / 1000},
                      {std::round(b.x * 1000) / 1000, std::round(b.y * 1000) / 1000}});
    return true;
  });
  return pieces;
}

const std::vector<PointF> kSquare = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
const std::vector<PointF> kHole = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};

TEST(Hatch, LinesAreCutAtTheEdgesByTheRule) {
  // A spacing of 2 over the height 4 puts the unanchored lines at y = 1 and 3, half a spacing in
  // from the edges. An anchor at 0.5 gives 0.5 and 2.5; the second meets the hole from 1 to 3 and
  // is split there by even-odd, while non-zero counts two turns and runs through.
  static const struct {
    const char* why;
    std::vector<std::vector<PointF>> rings;
    FillLinesRule rule;
    std::vector<Piece> pieces;
  } cases[] = {
      {"solid: spread over the extent, every other line backwards",
       {kSquare},
       {2, 0, false, {}, true, true},
       {{{0, 1}, {4, 1}}, {{4, 3}, {0, 3}}}},
      {"one way only", {kSquare}, {2, 0, false, {}, true, false}, {{{0, 1}, {4, 1}}, {{0, 3}, {4, 3}}}},
      {"a hatch through its anchor; a line on a corner is cut to nothing",
       {kSquare},
       {2, 0, true, {0, 1}, true, false},
       {{{0, 1}, {4, 1}}, {{0, 3}, {4, 3}}}},
      {"at 90 degrees", {kSquare}, {2, 90, true, {1, 0}, true, false}, {{{3, 0}, {3, 4}}, {{1, 0}, {1, 4}}}},
      {"even-odd leaves a hole",
       {kSquare, kHole},
       {2, 0, true, {0, 0.5}, true, false},
       {{{0, 0.5}, {4, 0.5}}, {{0, 2.5}, {1, 2.5}}, {{3, 2.5}, {4, 2.5}}}},
      {"non-zero fills a hole turning the same way",
       {kSquare, kHole},
       {2, 0, true, {0, 0.5}, false, false},
       {{{0, 0.5}, {4, 0.5}}, {{0, 2.5}, {4, 2.5}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Fill(Rings(c.rings), c.rule), c.pieces);
  }
}

TEST(Hatch, TooManyLinesAreSpacedWider) {
  const PolygonRings g = Rings({kSquare});
  bool widened = false;
  std::size_t n = 0;
  // The height 4 at a spacing of 0.001 asks for some 4000 lines. A line crosses the square in one
  // piece, so counting pieces counts lines.
  widened = FillPolygon(g, {0.001, 0, false, {}, true, true}, 8, [&](PointF, PointF) { return ++n, true; });
  EXPECT_TRUE(widened);
  EXPECT_EQ(n, 8u);
}

}  // namespace
