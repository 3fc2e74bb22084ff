#include "view/BeltAnimation.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "mechanics/Carriage.h"
#include "platform/Bitmap.h"
#include "view/Palette.h"
#include "view/PulleySprites.h"
#include "view/Scene.h"

// Angles are computed in extended precision and rounded to single precision before their sine
// and cosine are taken; every coordinate is rounded to nearest, ties to even.
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kCornerSpokeStep = 0.0167L;
constexpr long double kGantrySpokeStep = 0.0333L;
constexpr long double K1 = 0.10461503536454012L;  // small arcs: pi / 30 x 0.999 per unit
constexpr long double K2 = 0.05237034953534185L;  // large arcs: pi / 60 x 1.0002 per unit

struct SinCos {
  long double sin, cos;
};

SinCos SinCosOf(long double angle) {
  const long double a = static_cast<float>(angle);
  return {std::sin(a), std::cos(a)};
}

int R(long double v) { return static_cast<int>(std::nearbyint(v)); }

// The few values that recur are worked out once, on first use: a step would take some thirty
// sines and cosines in extended precision. Arguments outside a table are worked out as they come.
template <std::size_t N, typename T, typename F>
T FromTable(int i, F&& f) {
  static const std::array<T, N> table = [&] {
    std::array<T, N> t{};
    for (std::size_t k = 0; k < N; ++k) t[k] = f(int(k));
    return t;
  }();
  return i >= 0 && std::size_t(i) < N ? table[std::size_t(i)] : f(i);
}

// Do rows top..bottom - 1 meet the clip's rows?
bool MeetsRows(const TRect& clip, int top, int bottom) { return top < clip.Bottom && bottom > clip.Top; }

// The remaining distance along the belt path. Each test either stops the walk on the segment
// (true) or takes the segment's length off and goes on.
struct BeltWalk {
  int d;
  bool OnStraight(int length) {
    if (d < length) return true;
    d -= length;
    return false;
  }
  // A quarter turn round a gantry pulley: its points for d = 0..15 include both ends.
  bool OnSmallArc() {
    if (d < 16) return true;
    d -= 15;
    return false;
  }
  // A half turn round a corner pulley.
  bool OnLargeArc() {
    if (d < 60) return true;
    d -= 60;
    return false;
  }
  SinCos Small() const {
    return FromTable<16, SinCos>(d, [](int k) { return SinCosOf(k * K1); });
  }
  SinCos Large() const {
    return FromTable<60, SinCos>(d, [](int k) { return SinCosOf(k * K2); });
  }
};

}  // namespace

// The belt starts at the carriage on the upper gantry run and goes right, up the right inner run,
// over the top-right pulley, down the right outer run, under the bottom-right pulley, up to the
// lower gantry run, along it to the left, down under the bottom-left pulley, up the left outer
// run, over the top-left pulley, down the left inner run and back along the upper gantry run.
TPoint BeltMarkPoint(std::int16_t posX, std::int16_t posY, std::uint16_t n) {
  BeltWalk w{n};
  const int upperRun = posY + 459;  // marks sit one pixel above/left of the belt line they follow
  const int lowerRun = posY + 508;
  const int upperPulleyY = posY + 450;
  const int lowerPulleyY = posY + 519;
  SinCos t;

  if (w.OnStraight(382 - posX)) return {posX + 450 + w.d, upperRun};  // 1
  if (w.OnSmallArc()) {                                               // 2
    t = w.Small();
    return {832 + R(8 * t.sin), upperPulleyY + R(8 * t.cos)};
  }
  if (w.OnStraight(posY + 410)) return {840, upperPulleyY - w.d};  // 3
  if (w.OnLargeArc()) {                                            // 4
    t = w.Large();
    return {860 - R(19 * t.cos), 40 - R(19 * t.sin)};
  }
  if (w.OnStraight(860)) return {878, 40 + w.d};  // 5
  if (w.OnLargeArc()) {                           // 6
    t = w.Large();
    return {860 + R(19 * t.cos), 900 + R(19 * t.sin)};
  }
  if (w.OnStraight(381 - posY)) return {840, 900 - w.d};  // 7
  if (w.OnSmallArc()) {                                   // 8
    t = w.Small();
    return {832 + R(8 * t.cos), lowerPulleyY - R(10 * t.sin)};
  }
  if (w.OnStraight(764)) return {832 - w.d, lowerRun};  // 9
  if (w.OnSmallArc()) {                                 // 10
    t = w.Small();
    return {68 - R(10 * t.sin), lowerPulleyY - R(10 * t.cos)};
  }
  if (w.OnStraight(381 - posY)) return {58, lowerPulleyY + w.d};  // 11
  if (w.OnLargeArc()) {                                           // 12
    t = w.Large();
    return {40 + R(19 * t.cos), 900 + R(19 * t.sin)};
  }
  if (w.OnStraight(860)) return {20, 900 - w.d};  // 13
  if (w.OnLargeArc()) {                           // 14
    t = w.Large();
    return {40 - R(20 * t.cos), 40 - R(20 * t.sin)};
  }
  if (w.OnStraight(posY + 410)) return {58, 40 + w.d};  // 15
  if (w.OnSmallArc()) {                                 // 16
    t = w.Small();
    return {68 - R(9 * t.cos), upperPulleyY + R(9 * t.sin)};
  }
  return {68 + w.d, upperRun};  // 17: open towards the carriage
}

SpokeOffset CornerSpokeOffset(int m) {
  return FromTable<30, SpokeOffset>(m, [](int k) {
    const SinCos t = SinCosOf(k * kPi * kCornerSpokeStep);
    return SpokeOffset{R(16 * t.sin), R(16 * t.cos)};
  });
}

SpokeOffset GantrySpokeOffset(int m) {
  return FromTable<60, SpokeOffset>(m, [](int k) {
    const SinCos t = SinCosOf(k * kPi * kGantrySpokeStep);
    return SpokeOffset{R(7 * t.sin), R(7 * t.cos)};
  });
}

BeltParts BeltPartsAt(const Carriage& c) {
  BeltParts b{};
  // The left pulleys (k = 0, 2) turn with posX + posY, the right ones with posX - posY.
  b.cornerStep[0] = (c.posX + c.posY + 660) % 30;
  b.cornerStep[1] = (c.posX - c.posY + 660) % 30;
  b.gantryStep = (360 - c.posX) % 60;
  b.corner[0] = CornerSpokeOffset(b.cornerStep[0]);
  b.corner[1] = CornerSpokeOffset(b.cornerStep[1]);
  b.gantry = GantrySpokeOffset(b.gantryStep);
  b.gantryTop = c.posY + 400;
  for (std::size_t i = 0; i < std::size(beltMarks); ++i) b.marks[i] = BeltMarkPoint(c.posX, c.posY, beltMarks[i]);
  return b;
}

void DrawCornerSpokes(TCanvas& cv, const BeltParts& b) {
  cv.Pen.Width = 2;
  cv.Pen.Color = kOrange;
  for (int k = 0; k < 4; ++k) {
    const PulleyCentre p = cornerPulleys[k];
    const SpokeOffset o = b.corner[k % 2];
    // A spoke reaches at most 16 pixels from the centre, and its pen one more.
    if (!MeetsRows(cv.ClipRect, p.y - 18, p.y + 19)) continue;
    Line(cv, p.x + o.s, p.y - o.c, p.x - o.s, p.y + o.c);
    Line(cv, p.x - o.c, p.y - o.s, p.x + o.c, p.y + o.s);
  }
  cv.Pen.Color = clBlack;
  cv.Pen.Width = 1;
  cv.Brush.Color = clBlack;
  for (const PulleyCentre& p : cornerPulleys)
    if (MeetsRows(cv.ClipRect, p.y - 5, p.y + 5)) cv.Ellipse(p.x - 5, p.y - 5, p.x + 5, p.y + 5);
}

namespace {

// draw(x, y) for the centre of each gantry pulley whose spoke meets the rows of cv.ClipRect, with
// the pen of the spokes set.
template <typename Draw>
void ForGantryPulleysInRows(TCanvas& cv, const BeltParts& b, Draw&& draw) {
  cv.Pen.Width = 2;
  cv.Pen.Color = clFuchsia;
  for (const PulleyCentre& p : gantryPulleys) {
    const int y = p.y + b.gantryTop;
    if (MeetsRows(cv.ClipRect, y - 9, y + 10)) draw(p.x, y);
  }
}

}  // namespace

void DrawGantrySpokes(TCanvas& cv, const BeltParts& b) {
  const SpokeOffset o = b.gantry;
  ForGantryPulleysInRows(cv, b, [&](int x, int y) { Line(cv, x, y, x + o.s, y - o.c); });
}

void DrawBeltMarks(TCanvas& cv, const TBitmap& markMap, const BeltParts& b) {
  for (const TPoint& p : b.marks)
    if (MeetsRows(cv.ClipRect, p.y, p.y + markMap.Height())) cv.Draw(p.x, p.y, markMap);
}

namespace {

// A position outside the travel may turn a pulley to an m that has no sprite, and a scene built
// without sprites has none: then the canvas draws it.
const PulleySprite* SpriteFor(const std::vector<PulleySprite>& sprites, int m) {
  return m >= 0 && std::size_t(m) < sprites.size() ? &sprites[std::size_t(m)] : nullptr;
}

}  // namespace

void DrawCornerSpokes(TCanvas& cv, const BeltParts& b, const PulleySprites& sprites) {
  const PulleySprite* sprite[2] = {SpriteFor(sprites.corner, b.cornerStep[0]),
                                   SpriteFor(sprites.corner, b.cornerStep[1])};
  if (!sprite[0] || !sprite[1]) return DrawCornerSpokes(cv, b);
  for (int k = 0; k < 4; ++k) {
    const PulleyCentre p = cornerPulleys[k];
    const SpokeOffset o = b.corner[k % 2];
    if (!MeetsRows(cv.ClipRect, p.y - 18, p.y + 19)) continue;
    DrawSprite(cv.Target(), cv.ClipRect, *sprite[k % 2], p.x, p.y);
    cv.PenPos = {p.x + o.c, p.y + o.s};  // where the second spoke's line ends
  }
  cv.Pen.Color = clBlack;
  cv.Pen.Width = 1;
  cv.Brush.Color = clBlack;
}

void DrawGantrySpokes(TCanvas& cv, const BeltParts& b, const PulleySprites& sprites) {
  const PulleySprite* sprite = SpriteFor(sprites.gantry, b.gantryStep);
  if (!sprite) return DrawGantrySpokes(cv, b);
  const SpokeOffset o = b.gantry;
  ForGantryPulleysInRows(cv, b, [&](int x, int y) {
    DrawSprite(cv.Target(), cv.ClipRect, *sprite, x, y);
    cv.PenPos = {x + o.s, y - o.c};  // where the spoke's line ends
  });
}

void DrawCornerSpokes(Scene& s, const Carriage& c) {
  DrawCornerSpokes(s.frameMap->Canvas, BeltPartsAt(c), s.pulleySprites);
}

void DrawGantrySpokes(Scene& s, const Carriage& c) {
  DrawGantrySpokes(s.frameMap->Canvas, BeltPartsAt(c), s.pulleySprites);
}

void DrawBeltMarks(Scene& s, const Carriage& c) { DrawBeltMarks(s.frameMap->Canvas, *s.markMap, BeltPartsAt(c)); }
