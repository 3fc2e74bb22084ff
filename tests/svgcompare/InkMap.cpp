#include "InkMap.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/model/Bezier.h"
#include "drawing/model/ClipSegment.h"

InkMap::InkMap(int pageWidth, int pageHeight, int margin_)
    : width(pageWidth + 2 * margin_), height(pageHeight + 2 * margin_), margin(margin_),
      ink(std::size_t(width) * height, 0) {}

void InkMap::Mark(double x, double y) {
  const double fx = std::floor(x) + margin, fy = std::floor(y) + margin;
  const int px = int(std::clamp(fx, 0.0, double(width - 1)));
  const int py = int(std::clamp(fy, 0.0, double(height - 1)));
  ink[std::size_t(py) * width + px] = 1;
}

int InkMap::Count() const { return int(std::count(ink.begin(), ink.end(), 1)); }

InkMap InkOfPicture(const QImage& page, int margin) {
  const QImage argb = page.convertToFormat(QImage::Format_ARGB32);
  InkMap map(argb.width(), argb.height(), margin);
  for (int y = 0; y < argb.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(row[x]) > 0) map.ink[std::size_t(y + margin) * map.width + x + margin] = 1;
  }
  return map;
}

namespace {

constexpr double kChord = 0.05;   // pixels between a chord and its curve, at most
constexpr double kSample = 0.25;  // pixels between the marks along a chord

class Pen {
public:
  explicit Pen(InkMap& map) : map_(map) {}
  void MoveTo(PointF p) {
    at_ = p;
    map_.Mark(p.x, p.y);
  }
  // Marks the chord's part on the map (a chord may reach far off the page) and its end.
  void LineTo(PointF p) {
    double t0 = 0, t1 = 1;
    if (ClipToMap(at_, p, t0, t1)) {
      const PointF a{at_.x + (p.x - at_.x) * t0, at_.y + (p.y - at_.y) * t0};
      const PointF b{at_.x + (p.x - at_.x) * t1, at_.y + (p.y - at_.y) * t1};
      const double n = std::ceil(std::hypot(b.x - a.x, b.y - a.y) / kSample);
      for (double i = 0; i <= n; ++i)
        map_.Mark(a.x + (b.x - a.x) * i / std::max(n, 1.0), a.y + (b.y - a.y) * i / std::max(n, 1.0));
    }
    MoveTo(p);
  }
  void CubicTo(PointF c1, PointF c2, PointF end) {
    const PointF p0 = at_;
    const double n = std::min(1e5, ChordsWithin(p0, c1, c2, end, kChord));
    for (double i = 1; i <= n; ++i) LineTo(CubicAt(p0, c1, c2, end, i / n));
  }
  void ArcTo(PointF centre, double sweep, PointF end) {
    const double r = std::hypot(at_.x - centre.x, at_.y - centre.y);
    const double a0 = std::atan2(at_.y - centre.y, at_.x - centre.x);
    double n = 1;
    if (r > kChord) n = std::min(1e5, std::ceil(std::abs(sweep) / (2 * std::acos(1 - kChord / r))));
    for (double i = 1; i < n; ++i) {
      const double a = a0 + sweep * i / n;
      LineTo({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    LineTo(end);
  }

private:
  // The parameters of the part of a..b inside the map and a pixel round it.
  bool ClipToMap(PointF a, PointF b, double& t0, double& t1) const {
    const double lo = -map_.margin - 1;
    const PointF hi{double(map_.width - map_.margin + 1), double(map_.height - map_.margin + 1)};
    return ClipSegment(a, b, {lo, lo}, hi, t0, t1);
  }

  InkMap& map_;
  PointF at_;
};

// Felzenszwalb and Huttenlocher's lower envelope of parabolas: the squared distance transform of
// one row or column, in place.
void SquaredDistance1D(std::vector<float>& f, std::vector<float>& d, std::vector<int>& v, std::vector<float>& z) {
  const int n = int(f.size());
  constexpr float kInf = std::numeric_limits<float>::infinity();
  int k = -1;
  for (int q = 0; q < n; ++q) {
    if (f[q] == kInf) continue;
    float s = 0;
    while (k >= 0) {
      const int p = v[k];
      s = ((f[q] + float(q) * q) - (f[p] + float(p) * p)) / (2.0f * (q - p));
      if (s > z[k]) break;
      --k;
    }
    ++k;
    v[k] = q;
    z[k] = k == 0 ? -kInf : s;
    z[k + 1] = kInf;
  }
  if (k < 0) {
    std::fill(d.begin(), d.end(), kInf);
  } else {
    for (int q = 0, j = 0; q < n; ++q) {
      while (z[j + 1] < q) ++j;
      const float dq = float(q - v[j]);
      d[q] = dq * dq + f[v[j]];
    }
  }
  f.swap(d);
}

}  // namespace

InkMap InkOfOutline(const Outline& outline, double zoom, int pageWidth, int pageHeight, int margin) {
  InkMap map(pageWidth, pageHeight, margin);
  Pen pen(map);
  outline.ForEachPiece([&](PieceKind k, PointF, const PointF* q) {
    auto at = [&](int i) { return PointF{q[i].x * zoom, q[i].y * zoom}; };
    switch (k) {
      case PieceKind::Move: pen.MoveTo(at(0)); break;
      case PieceKind::Line: pen.LineTo(at(0)); break;
      case PieceKind::Cubic: pen.CubicTo(at(0), at(1), at(2)); break;
      case PieceKind::Arc: pen.ArcTo(at(0), q[1].x, at(2)); break;
    }
  });
  return map;
}

std::vector<float> DistanceToInk(const InkMap& map) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const int w = map.width, h = map.height, n = std::max(w, h);
  std::vector<float> dist(std::size_t(w) * h);
  for (std::size_t i = 0; i < dist.size(); ++i) dist[i] = map.ink[i] ? 0 : kInf;
  std::vector<float> f, d, z(n + 1);
  std::vector<int> v(n);
  for (int x = 0; x < w; ++x) {
    f.assign(h, 0), d.assign(h, 0);
    for (int y = 0; y < h; ++y) f[y] = dist[std::size_t(y) * w + x];
    SquaredDistance1D(f, d, v, z);
    for (int y = 0; y < h; ++y) dist[std::size_t(y) * w + x] = f[y];
  }
  for (int y = 0; y < h; ++y) {
    f.assign(dist.begin() + std::ptrdiff_t(y) * w, dist.begin() + std::ptrdiff_t(y + 1) * w), d.assign(w, 0);
    SquaredDistance1D(f, d, v, z);
    for (int x = 0; x < w; ++x) dist[std::size_t(y) * w + x] = std::sqrt(f[x]);
  }
  return dist;
}
