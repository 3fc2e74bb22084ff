#include "drawing/svg/SvgTextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/text/Glyphs.h"

namespace {

constexpr double kSize = 10;
const double kH = AdvanceEm(Face::Sans, U'H') * kSize;  // the advance of H at that size
const double kSpace = AdvanceEm(Face::Sans, U' ') * kSize;

SvgTextSpan Span(int parent, std::uint32_t begin, std::uint32_t end) {
  SvgTextSpan s;
  s.parent = parent, s.begin = begin, s.end = end, s.fontSize = kSize;
  return s;
}

// A text of one span or more; each character in the innermost span that holds it.
SvgTextInput Text(std::u32string codes, std::vector<SvgTextSpan> spans) {
  SvgTextInput in;
  in.chars.codes = std::move(codes);
  for (std::uint32_t i = 0; i < in.chars.codes.size(); ++i) {
    std::uint32_t innermost = 0;
    for (std::uint32_t s = 0; s < spans.size(); ++s)
      if (spans[s].begin <= i && i < spans[s].end) innermost = s;
    in.chars.span.push_back(innermost);
  }
  in.spans = std::move(spans);
  return in;
}

// Where each character's line starts: (x, y) of its origin.
std::vector<PointF> Origins(const SvgTextInput& in) {
  std::vector<PointF> out;
  for (const SvgPlacedChar& c : LayOutText(in)) out.push_back({c.line.e, c.line.f});
  return out;
}

void ExpectOrigins(const SvgTextInput& in, const std::vector<PointF>& expected) {
  const std::vector<PointF> got = Origins(in);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << "character " << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << "character " << i;
  }
}

TEST(SvgTextLayout, AnchorsMoveEachChunkAsAWhole) {
  static const struct {
    SvgTextAnchor anchor;
    double firstX;
    const char* why;
  } cases[] = {
      {SvgTextAnchor::Start, 100, "start: the first character at x"},
      {SvgTextAnchor::Middle, 100 - kH, "middle: the middle of both at x"},
      {SvgTextAnchor::End, 100 - 2 * kH, "end: the advance's end at x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SvgTextSpan s = Span(-1, 0, 2);
    s.x = {100}, s.y = {50}, s.anchor = c.anchor;
    ExpectOrigins(Text(U"HH", {s}), {{c.firstX, 50}, {c.firstX + kH, 50}});
  }
  // Each absolute x starts a chunk of its own, anchored at that x.
  SvgTextSpan s = Span(-1, 0, 3);
  s.x = {10, 50}, s.anchor = SvgTextAnchor::Middle;
  ExpectOrigins(Text(U"HHH", {s}), {{10 - kH / 2, 0}, {50 - kH, 0}, {50, 0}});
  // ... and so does an absolute y alone.
  SvgTextSpan y = Span(-1, 0, 2);
  y.y = {20, 40}, y.anchor = SvgTextAnchor::End;
  ExpectOrigins(Text(U"HH", {y}), {{-kH, 20}, {0, 40}});  // the second goes on from the first's end
}

TEST(SvgTextLayout, ListsGiveTheirValuesCharacterByCharacter) {
  SvgTextSpan text = Span(-1, 0, 4);
  text.x = {10}, text.dx = {1, 2, 3, 4}, text.dy = {0, 5};
  SvgTextSpan inner = Span(0, 1, 3);
  inner.dx = {20};  // its own list wins for its first character; for its second the text's 3 holds
  ExpectOrigins(Text(U"HHHH", {text, inner}),
                {{11, 0}, {11 + kH + 20, 5}, {11 + 2 * kH + 20 + 3, 5}, {11 + 3 * kH + 20 + 3 + 4, 5}});
}

TEST(SvgTextLayout, RotateKeepsItsLastValueAndTheInnermostListWins) {
  SvgTextSpan text = Span(-1, 0, 5);
  text.rotate = {10, 20};
  SvgTextSpan inner = Span(0, 2, 4);
  inner.rotate = {-5};
  std::vector<double> rotations;
  for (const SvgPlacedChar& c : LayOutText(Text(U"HHHHH", {text, inner}))) rotations.push_back(c.rotate);
  EXPECT_EQ(rotations, (std::vector<double>{10, 20, -5, -5, 20}));
}

TEST(SvgTextLayout, SpacingAndShifts) {
  SvgTextSpan s = Span(-1, 0, 3);
  s.letterSpacing = 2, s.wordSpacing = 7;
  ExpectOrigins(Text(U"H H", {s}), {{0, 0}, {kH + 2, 0}, {kH + 2 + kSpace + 2 + 7, 0}});
  SvgTextSpan text = Span(-1, 0, 2);
  SvgTextSpan up = Span(0, 1, 2);
  up.shift = 4, up.baseline = SvgBaseline::Hanging;
  ExpectOrigins(Text(U"HH", {text, up}), {{0, 0}, {kH, -4 + kCapHeightEm * kSize}});
}

// The spacing after a chunk's last character is not part of the chunk: an end-anchored run ends
// its last advance at x, a centred one is centred without it.
TEST(SvgTextLayout, AnchorsLeaveOutTheSpacingAfterTheLastCharacter) {
  static const struct {
    SvgTextAnchor anchor;
    double spacing;
    double firstX;
  } cases[] = {
      {SvgTextAnchor::End, 3, 100 - 2 * kH - 3},
      {SvgTextAnchor::Middle, 3, 100 - (2 * kH + 3) / 2},
      {SvgTextAnchor::End, -1, 100 - 2 * kH + 1},
      {SvgTextAnchor::Start, 3, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstX);
    SvgTextSpan s = Span(-1, 0, 2);
    s.x = {100}, s.anchor = c.anchor, s.letterSpacing = c.spacing;
    ExpectOrigins(Text(U"HH", {s}), {{c.firstX, 0}, {c.firstX + kH + c.spacing, 0}});
  }
}

TEST(SvgTextLayout, TextLengthStretchesItsCharacters) {
  SvgTextSpan spacing = Span(-1, 0, 3);
  spacing.textLength = 3 * kH + 10;
  ExpectOrigins(Text(U"HHH", {spacing}), {{0, 0}, {kH + 5, 0}, {2 * kH + 10, 0}});

  SvgTextSpan text = Span(-1, 0, 3);
  SvgTextSpan glyphs = Span(0, 0, 2);
  glyphs.textLength = 4 * kH, glyphs.stretchGlyphs = true;
  const SvgTextInput in = Text(U"HHH", {text, glyphs});
  ExpectOrigins(in, {{0, 0}, {2 * kH, 0}, {4 * kH, 0}});  // the one after moves on with them
  const std::vector<SvgPlacedChar> placed = LayOutText(in);
  EXPECT_DOUBLE_EQ(placed[0].stretch, 2);
  EXPECT_DOUBLE_EQ(placed[2].stretch, 1);
}

TEST(SvgTextLayout, OnAPathGlyphsSitAtTheirMiddlesAndTurnWithIt) {
  Outline down;  // 100 units straight down from (50, 0)
  down.MoveTo({50, 0});
  down.LineTo({50, 100});
  SvgTextSpan text = Span(-1, 0, 4);
  text.x = {7};  // for the text around the path, not on it
  SvgTextSpan path = Span(0, 0, 3);
  path.path = 0, path.startOffset = 100 - 2.4 * kH;  // the third's middle is just past the end
  SvgTextInput in = Text(U"HHHH", {text, path});
  in.paths.emplace_back(down, 0.01, 100);
  const std::vector<SvgPlacedChar> placed = LayOutText(in);
  ASSERT_EQ(placed.size(), 4u);
  // Turned a quarter clockwise: the glyph's x runs down the page, its y to the left.
  EXPECT_NEAR(placed[0].line.a, 0, 1e-12);
  EXPECT_NEAR(placed[0].line.b, kSize, 1e-12);
  EXPECT_NEAR(placed[0].line.e, 50, 1e-9);
  EXPECT_NEAR(placed[0].line.f, 100 - 2.4 * kH, 1e-9);
  EXPECT_TRUE(placed[0].visible);
  EXPECT_NEAR(placed[1].line.f, 100 - 1.4 * kH, 1e-9);
  EXPECT_TRUE(placed[1].visible);
  EXPECT_FALSE(placed[2].visible) << "its middle is past the path's end";
  // After the path the text goes on from where the path's pen stopped (the end), unturned.
  EXPECT_TRUE(placed[3].visible);
  EXPECT_NEAR(placed[3].line.e, 50, 1e-9);
  EXPECT_NEAR(placed[3].line.f, 100, 1e-9);
  EXPECT_NEAR(placed[3].line.b, 0, 1e-12);
}

TEST(SvgTextLayout, AnchorsOnAPathMoveAlongIt) {
  Outline across;
  across.MoveTo({0, 20});
  across.LineTo({200, 20});
  SvgTextSpan text = Span(-1, 0, 2);
  SvgTextSpan path = Span(0, 0, 2);
  path.path = 0, path.startOffset = 100, path.anchor = SvgTextAnchor::End;
  SvgTextInput in = Text(U"HH", {text, path});
  in.paths.emplace_back(across, 0.01, 100);
  ExpectOrigins(in, {{100 - 2 * kH, 20}, {100 - kH, 20}});
  in.spans[1].dy = {3};  // dy moves across the path
  ExpectOrigins(in, {{100 - 2 * kH, 23}, {100 - kH, 23}});
}

}  // namespace
