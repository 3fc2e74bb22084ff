#include "view/BeltAnimation.h"

#include <cmath>

#include "mechanics/Carriage.h"
#include "platform/Bitmap.h"
#include "view/Drawing.h"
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
  SinCos Small() const { return SinCosOf(d * K1); }
  SinCos Large() const { return SinCosOf(d * K2); }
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
  if (w.OnSmallArc()) {                                                // 2
    t = w.Small();
    return {832 + R(8 * t.sin), upperPulleyY + R(8 * t.cos)};
  }
  if (w.OnStraight(posY + 410)) return {840, upperPulleyY - w.d};  // 3
  if (w.OnLargeArc()) {                                              // 4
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
  const SinCos t = SinCosOf(m * kPi * kCornerSpokeStep);
  return {R(16 * t.sin), R(16 * t.cos)};
}

SpokeOffset GantrySpokeOffset(int m) {
  const SinCos t = SinCosOf(m * kPi * kGantrySpokeStep);
  return {R(7 * t.sin), R(7 * t.cos)};
}

void DrawCornerSpokes(Scene& s, const Carriage& c) {
  TCanvas& cv = s.frameMap->Canvas;
  cv.Pen.Width = 2;
  cv.Pen.Color = kOrange;
  for (int k = 0; k < 4; ++k) {
    const PulleyCentre p = cornerPulleys[k];
    // The left pulleys (k = 0, 2) turn with posX + posY, the right ones with posX - posY.
    const int m = ((k % 2 == 0 ? c.posX + c.posY : c.posX - c.posY) + 660) % 30;
    const SpokeOffset o = CornerSpokeOffset(m);
    Line(cv, p.x + o.s, p.y - o.c, p.x - o.s, p.y + o.c);
    Line(cv, p.x - o.c, p.y - o.s, p.x + o.c, p.y + o.s);
  }
  cv.Pen.Color = clBlack;
  cv.Pen.Width = 1;
  cv.Brush.Color = clBlack;
  for (const PulleyCentre& p : cornerPulleys) cv.Ellipse(p.x - 5, p.y - 5, p.x + 5, p.y + 5);
}

void DrawGantrySpokes(Scene& s, const Carriage& c) {
  TCanvas& cv = s.frameMap->Canvas;
  cv.Pen.Width = 2;
  cv.Pen.Color = clFuchsia;
  const int m = (360 - c.posX) % 60;
  const SpokeOffset o = GantrySpokeOffset(m);
  for (const PulleyCentre& p : gantryPulleys) {
    const int y = p.y + 400 + c.posY;
    Line(cv, p.x, y, p.x + o.s, y - o.c);
  }
}

void DrawBeltMarks(Scene& s, const Carriage& c) {
  TCanvas& cv = s.frameMap->Canvas;
  for (std::uint16_t n : beltMarks) {
    const TPoint p = BeltMarkPoint(c.posX, c.posY, n);
    cv.Draw(p.x, p.y, *s.markMap);
  }
}
