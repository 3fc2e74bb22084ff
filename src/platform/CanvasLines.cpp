// Lines: the one-pixel Bresenham line, clipped without changing its pixels, and the wide line as
// the pixel centres inside a capsule, one row span at a time.
#include <cmath>
#include <cstdlib>

#include "platform/CanvasRaster.h"

namespace raster {

// Step i (0..n) of a line whose major axis advances n = aMa pixels and minor axis aMi <= aMa
// pixels lands on minor offset m(i) = floor((2 i aMi + aMa) / (2 aMa)): the nearest pixel, a tie
// going away from the start point. The clip turns into a range of i: the major axis directly, the
// minor axis by inverting m, which never decreases:
//   m(i) >= k  <=>  i >= ceil((2k - 1) aMa / (2 aMi)),   m(i) <= k  <=>  i < ceil((2k + 1) aMa / (2 aMi)).
// The walk then starts at the first visible step with the same error term the full walk would
// have there, so a clipped line has exactly the pixels of the unclipped one.
void ThinLine(TBitmap& bm, const TRect& clip, i64 x0, i64 y0, i64 x1, i64 y1, bool withEnd, TColor c, DirtyBox& dirty) {
  const i64 dx = x1 - x0, dy = y1 - y0;
  const i64 adx = std::llabs(dx), ady = std::llabs(dy);
  const bool xMajor = adx >= ady;
  const i64 aMa = xMajor ? adx : ady, aMi = xMajor ? ady : adx;
  const i64 last = withEnd ? aMa : aMa - 1;
  if (last < 0) return;
  if (aMa == 0) {  // a single point
    if (x0 >= clip.Left && x0 < clip.Right && y0 >= clip.Top && y0 < clip.Bottom) {
      bm.scanline(int(y0))[x0] = c;
      dirty.Add(int(x0), int(x0), int(y0));
    }
    return;
  }
  const i64 ma0 = xMajor ? x0 : y0, mi0 = xMajor ? y0 : x0;
  const int sMa = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int sMi = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const i64 maLo = xMajor ? clip.Left : clip.Top, maHi = (xMajor ? clip.Right : clip.Bottom) - 1;
  const i64 miLo = xMajor ? clip.Top : clip.Left, miHi = (xMajor ? clip.Bottom : clip.Right) - 1;

  i64 ib = 0, ie = last;
  if (sMa > 0) {
    ib = std::max(ib, maLo - ma0);
    ie = std::min(ie, maHi - ma0);
  } else {
    ib = std::max(ib, ma0 - maHi);
    ie = std::min(ie, ma0 - maLo);
  }
  if (ib > ie) return;
  const i64 kLo = sMi > 0 ? miLo - mi0 : mi0 - miHi;
  const i64 kHi = sMi > 0 ? miHi - mi0 : mi0 - miLo;
  if (aMi == 0) {
    if (kLo > 0 || kHi < 0) return;
  } else {
    ib = std::max(ib, CeilDiv((2 * i128(kLo) - 1) * aMa, 2 * i128(aMi)));
    ie = std::min(ie, CeilDiv((2 * i128(kHi) + 1) * aMa, 2 * i128(aMi)) - 1);
  }
  if (ib > ie) return;

  const i128 den = 2 * i128(aMa);
  const i128 num = 2 * i128(ib) * aMi + aMa;
  i64 r = i64(num % den);
  const i64 qFirst = i64(num / den);
  const i64 qLast = i64((2 * i128(ie) * aMi + aMa) / den);
  const i64 maFirst = ma0 + sMa * ib, maLast = ma0 + sMa * ie;
  const i64 miFirst = mi0 + sMi * qFirst, miLast = mi0 + sMi * qLast;
  const int xa = int(xMajor ? maFirst : miFirst), ya = int(xMajor ? miFirst : maFirst);
  const int xb = int(xMajor ? maLast : miLast), yb = int(xMajor ? miLast : maLast);
  dirty.Add(std::min(xa, xb), std::max(xa, xb), std::min(ya, yb));
  dirty.Add(std::min(xa, xb), std::max(xa, xb), std::max(ya, yb));

  // Offsets into the pixel array, so that the step after the last pixel never forms a pointer
  // outside it.
  TColor* const px = bm.data();
  const std::ptrdiff_t pitch = bm.pitch();
  std::ptrdiff_t o = std::ptrdiff_t(ya) * pitch + xa;
  const std::ptrdiff_t stepMa = xMajor ? sMa : sMa * pitch;
  const std::ptrdiff_t stepMi = xMajor ? sMi * pitch : sMi;
  const i64 inc = 2 * aMi, wrap = 2 * aMa;
  for (i64 i = ib; i <= ie; ++i) {
    px[o] = c;
    o += stepMa;
    r += inc;
    if (r >= wrap) {
      r -= wrap;
      o += stepMi;
    }
  }
}

namespace {

// Coordinates in half pixels: the centre of pixel (x, y) is (2x + 1, 2y + 1), the pen radius is
// the width. Within these bounds every product below fits in 128 bits exactly.
constexpr i64 kExactCoord = i64(1) << 30;

struct Capsule {
  i64 ax, ay, bx, by, r;
};

// Largest k >= 0 with k * k < v, for v >= 1.
i64 IsqrtBelow(i64 v) {
  i64 k = i64(std::sqrt(double(v)));
  while (k > 0 && k * k >= v) --k;
  while ((k + 1) * (k + 1) < v) ++k;
  return k;
}

i128 Sq(i64 v) { return i128(v) * v; }

// Is the centre (X, Y) closer than r to the segment?
bool InCapsule(const Capsule& s, i64 X, i64 Y) {
  const i64 dx = s.bx - s.ax, dy = s.by - s.ay;
  const i64 qx = X - s.ax, qy = Y - s.ay;
  const i128 r2 = Sq(s.r);
  const i128 t = i128(qx) * dx + i128(qy) * dy;
  const i128 len2 = Sq(dx) + Sq(dy);
  if (t <= 0) return Sq(qx) + Sq(qy) < r2;
  if (t >= len2) return Sq(X - s.bx) + Sq(Y - s.by) < r2;
  const i128 cross = i128(qx) * dy - i128(qy) * dx;
  // cross^2 < r^2 len2, compared without squaring the cross product past 128 bits.
  const i128 ac = cross < 0 ? -cross : cross;
  const i128 rhs = r2 * len2;
  return ac * ac < rhs;
}

// The capsule's section with a row, in floating point: an estimate of the span that the exact
// test then settles. The direction's terms are worked out once per line.
struct SectionEstimate {
  double ax, ay, bx, by, dx, dy, len2, len;
  explicit SectionEstimate(const Capsule& s)
      : ax(double(s.ax)), ay(double(s.ay)), bx(double(s.bx)), by(double(s.by)), dx(bx - ax), dy(by - ay),
        len2(dx * dx + dy * dy), len(std::sqrt(len2)) {}

  // [lo, hi] in half pixels for radius r; empty when lo > hi.
  void At(double Y, double r, double& lo, double& hi) const {
    lo = HUGE_VAL;
    hi = -HUGE_VAL;
    auto disc = [&](double cx, double cy) {
      const double d = Y - cy, v = r * r - d * d;
      if (v > 0) {
        const double h = std::sqrt(v);
        lo = std::min(lo, cx - h);
        hi = std::max(hi, cx + h);
      }
    };
    disc(ax, ay);
    disc(bx, by);
    // The band: 0 <= (X - ax) dx + (Y - ay) dy <= len2 and |(X - ax) dy - (Y - ay) dx| <= r len;
    // neither dx nor dy is 0 here.
    const double ry = Y - ay;
    double u0 = ax - ry * dy / dx, u1 = ax + (len2 - ry * dy) / dx;
    double v0 = ax + (ry * dx - r * len) / dy, v1 = ax + (ry * dx + r * len) / dy;
    if (u0 > u1) std::swap(u0, u1);
    if (v0 > v1) std::swap(v0, v1);
    const double blo = std::max(u0, v0), bhi = std::min(u1, v1);
    if (blo <= bhi) {
      lo = std::min(lo, blo);
      hi = std::max(hi, bhi);
    }
  }
};

// A short segment, measured from its first end: every offset from it that a pixel centre within
// the line's box can have stays below 2^10 half pixels, so the capsule test fits in 64 bits.
constexpr i64 kShortSpan = 256;  // half pixels, for the segment's extent and the pen's radius

struct ShortCapsule {
  i64 ax, ay, dx, dy, r2, len2, r2len2;
  explicit ShortCapsule(const Capsule& s)
      : ax(s.ax), ay(s.ay), dx(s.bx - s.ax), dy(s.by - s.ay), r2(s.r * s.r), len2(dx * dx + dy * dy),
        r2len2(r2 * len2) {}
  // The same test as InCapsule, for the centre (X, Y).
  bool Inside(i64 X, i64 Y) const {
    const i64 x = X - ax, y = Y - ay;
    const i64 t = x * dx + y * dy;
    if (t <= 0) return x * x + y * y < r2;
    if (t >= len2) return (x - dx) * (x - dx) + (y - dy) * (y - dy) < r2;
    const i64 cross = x * dy - y * dx;
    return cross * cross < r2len2;
  }
};

bool IsShort(const Capsule& s) {
  return std::llabs(s.bx - s.ax) <= kShortSpan && std::llabs(s.by - s.ay) <= kShortSpan && s.r <= kShortSpan;
}

// The inside columns of row y of a short slanted segment, exactly, without the estimate: the
// distance to the segment is convex along the row and smallest at the point closest to it (where
// the row crosses the segment, or under the end nearer the row). So if any centre of the row (in
// clip) is inside, one of the centres next to that point (or the clip's nearest column) is, and
// the run grows from there one column at a time. Returns false for an empty row.
bool ShortRowSpan(const ShortCapsule& s, const TRect& clip, i64 y, i64& c0, i64& c1) {
  const i64 Y = 2 * y + 1, yr = Y - s.ay;
  const i64 lowY = std::min<i64>(0, s.dy), highY = std::max<i64>(0, s.dy);
  i64 gx;  // the closest point's offset from the first end, within one half pixel
  if (yr < lowY) gx = s.dy > 0 ? 0 : s.dx;
  else if (yr > highY) gx = s.dy > 0 ? s.dx : 0;
  else gx = yr * s.dx / s.dy;
  const i64 g = s.ax + gx;
  // Centres 2c + 1 within three half pixels of g hold both neighbours of the closest point.
  i64 lo = CeilDiv(i128(g) - 4, 2), hi = FloorDiv(i128(g) + 2, 2);
  lo = std::clamp<i64>(lo, clip.Left, clip.Right - 1);
  hi = std::clamp<i64>(hi, clip.Left, clip.Right - 1);
  i64 c = lo;
  while (c <= hi && !s.Inside(2 * c + 1, Y)) ++c;
  if (c > hi) return false;
  c0 = c1 = c;
  while (c0 > clip.Left && s.Inside(2 * c0 - 1, Y)) --c0;
  while (c1 < clip.Right - 1 && s.Inside(2 * c1 + 3, Y)) ++c1;
  return true;
}

// Cuts a segment of huge coordinates down to the part within reach of clip, its new ends rounded
// to the nearest point of the same grid (pixel centres or corners). Returns false when no part of
// it comes near the clip.
bool CutToReach(Capsule& s, const TRect& clip, i64 parity) {
  const long double m = (long double)s.r + 8;
  const long double xl = 2.0L * clip.Left - m, xr = 2.0L * clip.Right + m;
  const long double yt = 2.0L * clip.Top - m, yb = 2.0L * clip.Bottom + m;
  const long double ax = s.ax, ay = s.ay, dx = (long double)(s.bx - s.ax), dy = (long double)(s.by - s.ay);
  long double t0 = 0, t1 = 1;
  auto edge = [&](long double p, long double q) {  // p t <= q
    if (p == 0) return q >= 0;
    const long double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (!edge(-dx, ax - xl) || !edge(dx, xr - ax) || !edge(-dy, ay - yt) || !edge(dy, yb - ay)) return false;
  auto snap = [&](long double v) { return i64(std::llround((v - parity) / 2)) * 2 + parity; };
  const i64 nax = snap(ax + t0 * dx), nay = snap(ay + t0 * dy);
  const i64 nbx = snap(ax + t1 * dx), nby = snap(ay + t1 * dy);
  s = {nax, nay, nbx, nby, s.r};
  return true;
}

}  // namespace

void WideLineBounds(i64 x0, i64 y0, i64 x1, i64 y1, i64 width, i64& l, i64& t, i64& r, i64& b) {
  const i64 reach = width / 2 + 1;
  l = std::min(x0, x1) - reach;
  r = std::max(x0, x1) + reach + 1;
  t = std::min(y0, y1) - reach;
  b = std::max(y0, y1) + reach + 1;
}

void WideLine(TBitmap& bm, const TRect& clip, const TRect& reach, i64 x0, i64 y0, i64 x1, i64 y1, i64 width, TColor c,
              DirtyBox& dirty) {
  const i64 parity = width & 1;
  Capsule s{2 * x0 + parity, 2 * y0 + parity, 2 * x1 + parity, 2 * y1 + parity, width};
  const bool huge = std::max({std::llabs(s.ax), std::llabs(s.ay), std::llabs(s.bx), std::llabs(s.by)}) > kExactCoord;
  if (huge && !CutToReach(s, reach, parity)) return;

  // Rows whose centre 2y + 1 lies strictly within r of the segment's rows.
  const i64 minY = std::min(s.ay, s.by), maxY = std::max(s.ay, s.by);
  const i64 rowFirst = std::max<i64>(FloorDiv(i128(minY) - s.r - 1, 2) + 1, clip.Top);
  const i64 rowLast = std::min<i64>(CeilDiv(i128(maxY) + s.r - 1, 2) - 1, clip.Bottom - 1);
  const i128 r2 = Sq(s.r);
  const bool slanted = s.ay != s.by && s.ax != s.bx;
  if (slanted && IsShort(s)) {
    const ShortCapsule sc(s);
    for (i64 y = rowFirst; y <= rowLast; ++y) {
      i64 c0, c1;
      if (!ShortRowSpan(sc, clip, y, c0, c1)) continue;
      FillSpan(bm, int(y), int(c0), int(c1), c);
      dirty.Add(int(c0), int(c1), int(y));
    }
    return;
  }

  const SectionEstimate est(s);
  for (i64 y = rowFirst; y <= rowLast; ++y) {
    const i64 Y = 2 * y + 1;
    i64 c0, c1;  // columns of the span
    if (s.ay == s.by || s.ax == s.bx) {
      // Axis-aligned: the section is the segment's extent along the row widened by the round ends.
      const bool horizontal = s.ay == s.by;
      const i64 lo = horizontal ? std::min(s.ax, s.bx) : s.ax, hi = horizontal ? std::max(s.ax, s.bx) : s.ax;
      const i64 off = horizontal ? Y - s.ay : (Y < minY ? minY - Y : Y > maxY ? Y - maxY : 0);
      const i128 v = r2 - Sq(off);
      if (v <= 0) continue;
      const i64 k = IsqrtBelow(i64(v));
      c0 = CeilDiv(i128(lo) - k - 1, 2);
      c1 = FloorDiv(i128(hi) + k - 1, 2);
    } else {
      // The inside columns form one run; walk each end from the estimate to the exact edge.
      double lo, hi;
      est.At(double(Y), double(s.r), lo, hi);
      if (lo > hi) est.At(double(Y), double(s.r) + 2.0, lo, hi);  // a sliver: look wider
      if (lo > hi) continue;
      c0 = std::clamp<i64>(i64(std::ceil((lo - 1) / 2)), clip.Left, clip.Right - 1);
      c1 = std::clamp<i64>(i64(std::floor((hi - 1) / 2)), clip.Left, clip.Right - 1);
      if (c0 > c1) std::swap(c0, c1);
      while (c0 <= c1 && !InCapsule(s, 2 * c0 + 1, Y)) ++c0;
      if (c0 > c1) continue;
      while (c1 > c0 && !InCapsule(s, 2 * c1 + 1, Y)) --c1;
      while (c0 > clip.Left && InCapsule(s, 2 * c0 - 1, Y)) --c0;
      while (c1 < clip.Right - 1 && InCapsule(s, 2 * c1 + 3, Y)) ++c1;
    }
    if (!ClipSpan(clip, c0, c1)) continue;
    FillSpan(bm, int(y), int(c0), int(c1), c);
    dirty.Add(int(c0), int(c1), int(y));
  }
}

}  // namespace raster
