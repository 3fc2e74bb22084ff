// Ellipses, rounded rectangles and arcs as row spans of a ring between two shapes.
//
// Everything is measured in half pixels from the centre of the box: the pixel (x, y) sits at
// X = 2x + 1 - (x1 + x2), Y = 2y + 1 - (y1 + y2). A shape is a rounded box: a straight part of
// half-length E across and F down, its corners rounded by the ellipse of semi-axes P and Q. A
// centre lies strictly inside when, with X' = max(0, |X| - E) and Y' = max(0, |Y| - F),
// X'^2 Q^2 + Y'^2 P^2 < P^2 Q^2; an ellipse is the rounded box with E = F = 0. The pen of width w
// runs along the ring through the centres of the box's outermost pixels, so its outer edge has
// semi-axes grown by w - 1 and its inner edge shrunk by w + 1 (half pixels): the outline is what
// lies inside the outer shape and not inside the inner one, exactly w pixels across on the
// straight parts; the interior is what lies inside the inner one.
#include <cmath>
#include <cstdlib>

#include "platform/CanvasRaster.h"

namespace raster {

namespace {

constexpr i64 kExactAxis = i64(1) << 31;  // semi-axes below this keep P^2 Q^2 within 128 bits

RingShape MakeShape(i64 wb, i64 hb, i64 cw, i64 ch, i64 grow) {
  RingShape s;
  s.E = wb - cw;
  s.F = hb - ch;
  s.P = cw + grow;
  s.Q = ch + grow;
  // A corner shrunk to nothing: the shape is a plain box, the lost part taken off the straight
  // part; a corner of semi-axis 1/2 reaches exactly the box.
  if (s.P <= 0) {
    s.E += s.P - 1;
    s.P = 1;
  }
  if (s.Q <= 0) {
    s.F += s.Q - 1;
    s.Q = 1;
  }
  s.empty = s.E < 0 || s.F < 0;
  return s;
}

constexpr i64 kSmallAxis = i64(1) << 15;  // semi-axes below this keep P^2 Q^2 within 64 bits

// Largest k >= 0 with k^2 Q^2 < P^2 (Q^2 - y^2), for 0 <= y < Q.
i64 CornerHalfWidth(i64 P, i64 Q, i64 y) {
  if (P < kSmallAxis && Q < kSmallAxis) {
    // Small shapes (the pulley hubs, every control's rings): the same search in 64 bits, started
    // from a double estimate.
    const double approx = double(P) * std::sqrt(double(Q - y) * double(Q + y)) / double(Q);
    i64 k = std::clamp<i64>(i64(approx), 0, P - 1);
    const i64 q2 = Q * Q, rhs = P * P * ((Q - y) * (Q + y));
    while (k + 1 < P && (k + 1) * (k + 1) * q2 < rhs) ++k;
    while (k > 0 && k * k * q2 >= rhs) --k;
    return k;
  }
  const long double approx = (long double)P * std::sqrt((long double)(Q - y) * (long double)(Q + y)) / (long double)Q;
  i64 k = std::clamp<i64>(i64(std::floor(approx)), 0, P - 1);
  if (P < kExactAxis && Q < kExactAxis) {
    const i128 q2 = i128(Q) * Q;
    const i128 rhs = i128(P) * P * (i128(Q - y) * (Q + y));
    while (k + 1 < P && i128(k + 1) * (k + 1) * q2 < rhs) ++k;
    while (k > 0 && i128(k) * k * q2 >= rhs) --k;
  }
  return k;
}

// Half-extent in X of the shape on row Y, or -1 when the row misses it.
i64 HalfWidth(const RingShape& s, i64 Y) {
  if (s.empty) return -1;
  const i64 yp = std::max<i64>(0, std::llabs(Y) - s.F);
  if (yp >= s.Q) return -1;
  return s.E + CornerHalfWidth(s.P, s.Q, yp);
}

// The outline of one row: the columns of the outer shape that the inner shape leaves, as up to
// two spans, and the inner shape's columns (in0 > in1 when none).
struct RowSpans {
  int n = 0;
  i64 x0[2], x1[2];
  i64 in0 = 1, in1 = 0;
};

bool Row(const Ring& ring, i64 y, RowSpans& rs) {
  const i64 Y = 2 * y + 1 - ring.sy;
  const i64 lo = HalfWidth(ring.outer, Y);
  if (lo < 0) return false;
  const i64 o0 = CeilDiv(i128(ring.sx) - 1 - lo, 2), o1 = FloorDiv(i128(ring.sx) - 1 + lo, 2);
  const i64 li = HalfWidth(ring.inner, Y);
  rs = RowSpans{};
  if (li >= 0) {
    rs.in0 = std::max(o0, CeilDiv(i128(ring.sx) - 1 - li, 2));
    rs.in1 = std::min(o1, FloorDiv(i128(ring.sx) - 1 + li, 2));
  }
  if (rs.in0 > rs.in1) {
    rs.x0[0] = o0;
    rs.x1[0] = o1;
    rs.n = 1;
  } else {
    rs.x0[0] = o0;
    rs.x1[0] = rs.in0 - 1;
    rs.x0[1] = rs.in1 + 1;
    rs.x1[1] = o1;
    rs.n = 2;
  }
  return true;
}

// Integers x with a x + b >= 0, as [lo, hi] (empty when lo > hi).
void HalfLine(i128 a, i128 b, i64& lo, i64& hi) {
  lo = -kFar;
  hi = kFar;
  if (a > 0) lo = CeilDiv(-b, a);
  else if (a < 0) hi = FloorDiv(b, -a);
  else if (b < 0) lo = kFar, hi = -kFar;
}

}  // namespace

Ring MakeRing(i64 x1, i64 y1, i64 x2, i64 y2, i64 cw, i64 ch, i64 penWidth) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const i64 wb = x2 - x1, hb = y2 - y1;
  cw = std::min<i64>(std::llabs(cw), wb);
  ch = std::min<i64>(std::llabs(ch), hb);
  Ring ring;
  ring.sx = x1 + x2;
  ring.sy = y1 + y2;
  ring.outer = MakeShape(wb, hb, cw, ch, penWidth - 1);
  ring.inner = MakeShape(wb, hb, cw, ch, -penWidth - 1);
  if (!ring.outer.empty) {
    const i64 lx = ring.outer.E + ring.outer.P - 1, ly = ring.outer.F + ring.outer.Q - 1;
    ring.left = CeilDiv(i128(ring.sx) - 1 - lx, 2);
    ring.right = FloorDiv(i128(ring.sx) - 1 + lx, 2) + 1;
    ring.top = CeilDiv(i128(ring.sy) - 1 - ly, 2);
    ring.bottom = FloorDiv(i128(ring.sy) - 1 + ly, 2) + 1;
  }
  return ring;
}

void FillRing(TBitmap& bm, const TRect& clip, const Ring& ring, TColor pen, TColor brush) {
  const i64 first = std::max<i64>(ring.top, clip.Top), last = std::min<i64>(ring.bottom, clip.Bottom) - 1;
  RowSpans rs;
  for (i64 y = first; y <= last; ++y) {
    if (!Row(ring, y, rs)) continue;
    for (int i = 0; i < rs.n; ++i)
      if (ClipSpan(clip, rs.x0[i], rs.x1[i])) FillSpan(bm, int(y), int(rs.x0[i]), int(rs.x1[i]), pen);
    if (ClipSpan(clip, rs.in0, rs.in1)) FillSpan(bm, int(y), int(rs.in0), int(rs.in1), brush);
  }
}

// The sweep is tested with cross products of the centre's vector p (y pointing up) against the
// rays S and E: for a sweep below half a turn p lies on the left of S and on the right of E, for
// more than half a turn on either side, for exactly half a turn on the left of S. On one row each
// side test is linear in the column, so it cuts the row at one column.
void ArcRing(TBitmap& bm, const TRect& clip, const Ring& ring, i64 x3, i64 y3, i64 x4, i64 y4, TColor pen,
             DirtyBox& dirty) {
  const i64 su = 2 * x3 + 1 - ring.sx, sv = -(2 * y3 + 1 - ring.sy);
  const i64 eu = 2 * x4 + 1 - ring.sx, ev = -(2 * y4 + 1 - ring.sy);
  const i128 cross = i128(su) * ev - i128(sv) * eu;
  const i128 dot = i128(su) * eu + i128(sv) * ev;
  enum { kFull, kNarrow, kWide, kHalf } sweep;
  if ((su == 0 && sv == 0) || (eu == 0 && ev == 0) || (cross == 0 && dot > 0)) sweep = kFull;
  else if (cross > 0) sweep = kNarrow;
  else if (cross < 0) sweep = kWide;
  else sweep = kHalf;

  const i64 first = std::max<i64>(ring.top, clip.Top), last = std::min<i64>(ring.bottom, clip.Bottom) - 1;
  RowSpans rs;
  for (i64 y = first; y <= last; ++y) {
    if (!Row(ring, y, rs)) continue;
    const i64 Y = 2 * y + 1 - ring.sy;
    // Columns of the sweep on this row: up to two ranges.
    i64 lo[2], hi[2];
    int n = 1;
    if (sweep == kFull) {
      lo[0] = -kFar;
      hi[0] = kFar;
    } else {
      HalfLine(-2 * i128(sv), -i128(su) * Y - i128(sv) * (1 - ring.sx), lo[0], hi[0]);  // left of S
      if (sweep != kHalf) {
        HalfLine(2 * i128(ev), i128(1 - ring.sx) * ev + i128(Y) * eu, lo[1], hi[1]);  // right of E
        if (sweep == kNarrow) {
          lo[0] = std::max(lo[0], lo[1]);
          hi[0] = std::min(hi[0], hi[1]);
        } else {
          n = 2;
        }
      }
    }
    for (int i = 0; i < rs.n; ++i) {
      for (int j = 0; j < n; ++j) {
        i64 a = std::max(rs.x0[i], lo[j]), b = std::min(rs.x1[i], hi[j]);
        if (!ClipSpan(clip, a, b)) continue;
        FillSpan(bm, int(y), int(a), int(b), pen);
        dirty.Add(int(a), int(b), int(y));
      }
    }
  }
}

}  // namespace raster
