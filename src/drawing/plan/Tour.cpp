#include "drawing/plan/Tour.h"

#include "drawing/plan/PointGrid.h"
#include "drawing/plan/StrokeChains.h"

namespace {

// Where the pen comes in and goes out at position p.
StepPoint InAt(const Strokes& s, const Tour& t, std::size_t p) {
  const auto points = s.Stroke(t.stroke[p]);
  if (IsClosed(points)) return points[t.entry[t.stroke[p]]];
  return t.reversed[p] ? points.back() : points.front();
}
StepPoint OutAt(const Strokes& s, const Tour& t, std::size_t p) {
  const auto points = s.Stroke(t.stroke[p]);
  if (IsClosed(points)) return points[t.entry[t.stroke[p]]];
  return t.reversed[p] ? points.front() : points.back();
}

}  // namespace

Tour GreedyTour(const Strokes& strokes, StepPoint start) {
  // The candidates in key order: an open stroke's first and last point, a closed one's points but
  // the last, which repeats the first. way[key] is reversed for an open stroke, the entry for a
  // closed one.
  std::vector<StepPoint> points;
  std::vector<std::uint32_t> owners, way;
  for (std::uint32_t i = 0; i < strokes.Count(); ++i) {
    const auto p = strokes.Stroke(i);
    if (IsClosed(p)) {
      for (std::uint32_t j = 0; j + 1 < p.size(); ++j) points.push_back(p[j]), owners.push_back(i), way.push_back(j);
    } else {
      points.insert(points.end(), {p.front(), p.back()});
      owners.insert(owners.end(), {i, i});
      way.insert(way.end(), {0, 1});
    }
  }
  Tour tour;
  tour.entry.assign(strokes.Count(), 0);
  if (strokes.Count() == 0) return tour;
  NearestTaker taker(points, owners, strokes.Count());
  StepPoint at = start;
  for (std::size_t n = 0; n < strokes.Count(); ++n) {
    const std::uint32_t key = taker.TakeNearest(at);
    const std::uint32_t i = owners[key];
    const bool closed = IsClosed(strokes.Stroke(i));
    tour.stroke.push_back(i);
    tour.reversed.push_back(closed ? 0 : std::uint8_t(way[key]));
    if (closed) tour.entry[i] = way[key];
    at = OutAt(strokes, tour, n);
  }
  return tour;
}

std::uint64_t TourTravel(const Strokes& strokes, const Tour& tour, StepPoint start) {
  std::uint64_t steps = 0;
  StepPoint at = start;
  for (std::size_t p = 0; p < tour.stroke.size(); ++p) {
    steps += std::uint64_t(StepDistance(at, InAt(strokes, tour, p)));
    at = OutAt(strokes, tour, p);
  }
  return steps;
}

Strokes TourStrokes(const Strokes& strokes, const Tour& tour) {
  Strokes out;
  out.points.reserve(strokes.points.size());
  out.starts.reserve(tour.stroke.size());
  for (std::size_t p = 0; p < tour.stroke.size(); ++p) {
    const auto points = strokes.Stroke(tour.stroke[p]);
    out.starts.push_back(std::uint32_t(out.points.size()));
    if (IsClosed(points)) {
      // Round from the entry: the last point repeats the first, so the loop has size - 1 points.
      const std::size_t n = points.size() - 1, e = tour.entry[tour.stroke[p]];
      for (std::size_t k = 0; k <= n; ++k) out.points.push_back(points[(e + k) % n]);
    } else if (tour.reversed[p]) {
      out.points.insert(out.points.end(), points.rbegin(), points.rend());
    } else {
      out.points.insert(out.points.end(), points.begin(), points.end());
    }
  }
  return out;
}
