// Vectors, arcs and curves: PA, PR, PU, PD, PE, AA, AR, AT, RT, CI, CT, BZ, BR.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "drawing/hpgl/HpglCommands.h"
#include "drawing/hpgl/HpglFrame.h"
#include "drawing/model/Limits.h"

namespace {

constexpr double kNoTolerance = std::numeric_limits<double>::quiet_NaN();

PointF Plus(PointF a, PointF d) { return {a.x + d.x, a.y + d.y}; }

// From the pen through m to e (plotter units), the circle found in current units. Three points
// on a line make a line to e; an end on the start makes the circle whose diameter runs from the
// start to m.
void ThreePointArc(HpglInterpreter& run, PointF m, PointF e, double tolerance) {
  const PointF s = run.state.pen;
  if (s == e) {
    if (!(m == s)) run.Arc({(s.x + m.x) / 2, (s.y + m.y) / 2}, 360, tolerance);
    return;
  }
  const HpglState& st = run.state;
  const PointF su = FromPlotter(st, s), mu = FromPlotter(st, m), eu = FromPlotter(st, e);
  const double bx = mu.x - su.x, by = mu.y - su.y, cx = eu.x - su.x, cy = eu.y - su.y;
  const double det = bx * cy - by * cx;
  if (std::abs(det) <= 1e-12 * (bx * bx + by * by + cx * cx + cy * cy)) return run.MoveTo(e);
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const PointF centre{su.x + (cy * b2 - by * c2) / (2 * det), su.y + (bx * c2 - cx * b2) / (2 * det)};
  const double a0 = std::atan2(su.y - centre.y, su.x - centre.x);
  const double a1 = std::atan2(eu.y - centre.y, eu.x - centre.x);
  const double turn = 2 * std::numbers::pi;
  // Counter-clockwise when the three points turn left.
  double sweep = std::fmod(a1 - a0 + 2 * turn, turn);
  if (det < 0) sweep -= turn;
  run.Arc(ToPlotter(st, centre), sweep * 180 / std::numbers::pi, tolerance);
}

// PE data a plotter cannot use: the rest of the command is skipped.
void Undecodable(HpglInterpreter& run, std::size_t at, const char* reason) {
  run.tokens.Fault(at, reason);
  run.tokens.SkipPe();
  run.IgnoreCommand();
}

}  // namespace

void PlotAbsolute(HpglInterpreter& run, const HpglArgs&) {
  run.MovesThrough([](HpglInterpreter& r) { r.state.relative = false; });
}

void PlotRelative(HpglInterpreter& run, const HpglArgs&) {
  run.MovesThrough([](HpglInterpreter& r) { r.state.relative = true; });
}

void PenUpThrough(HpglInterpreter& run, const HpglArgs&) {
  run.MovesThrough([](HpglInterpreter& r) { r.PenUp(); });
}

void PenDownThrough(HpglInterpreter& run, const HpglArgs&) {
  run.MovesThrough([](HpglInterpreter& r) { r.PenDown(); });
}

void BezierAbsolute(HpglInterpreter& run, const HpglArgs&) { run.BeziersThrough(false); }
void BezierRelative(HpglInterpreter& run, const HpglArgs&) { run.BeziersThrough(true); }

// Coordinates are relative unless the absolute flag comes before them, and drawn unless the
// pen-up flag does; the pen stays as the last move left it.
void PolylineEncoded(HpglInterpreter& run, const HpglArgs&) {
  bool sevenBit = false, penUp = false, absolute = false, haveX = false;
  char awaiting = 0;  // a flag whose value comes next
  int fraction = 0;
  double x = 0;
  for (;;) {
    const PeItem item = run.tokens.NextPe(sevenBit);
    if (item.kind == PeItem::End) break;
    if (item.kind == PeItem::Bad) return run.IgnoreCommand();
    if (item.kind == PeItem::Flag) {
      if (haveX || awaiting) return Undecodable(run, item.at, "a PE flag between a value and what it belongs to");
      if (item.flag == '<') penUp = true;
      else if (item.flag == '=') absolute = true;
      else if (item.flag == ':' || item.flag == '>') awaiting = item.flag;
      continue;
    }
    if (awaiting == ':') {
      run.TakePen(long(std::clamp<std::int64_t>(item.number, -1, kPens)));
      awaiting = 0;
      continue;
    }
    if (awaiting == '>') {
      fraction = int(std::clamp<std::int64_t>(item.number, -26, 26));
      awaiting = 0;
      continue;
    }
    const double v = std::ldexp(double(item.number), -fraction);
    if (!(std::abs(v) <= kMaxCoordinate)) return Undecodable(run, item.at, "a number beyond 1e9 units");
    if (!haveX) {
      x = v;
      haveX = true;
      continue;
    }
    haveX = false;
    if (penUp) run.PenUp();
    else run.PenDown();
    run.MoveTo(absolute ? ToPlotter(run.state, {x, v}) : Plus(run.state.pen, DeltaToPlotter(run.state, {x, v})));
    penUp = absolute = false;
    if (run.out.outline.Full()) return;
  }
  if (haveX) {
    run.Fault("odd number of coordinates");
    run.DropLeftover();
  }
}

void ArcAbsolute(HpglInterpreter& run, const HpglArgs& a) {
  run.Arc(ToPlotter(run.state, {a.v[0], a.v[1]}), a.v[2], a.Or(3, kNoTolerance));
}

void ArcRelative(HpglInterpreter& run, const HpglArgs& a) {
  run.Arc(Plus(run.state.pen, DeltaToPlotter(run.state, {a.v[0], a.v[1]})), a.v[2], a.Or(3, kNoTolerance));
}

void ArcThreePoint(HpglInterpreter& run, const HpglArgs& a) {
  ThreePointArc(run, ToPlotter(run.state, {a.v[0], a.v[1]}), ToPlotter(run.state, {a.v[2], a.v[3]}),
                a.Or(4, kNoTolerance));
}

void ArcThreePointRelative(HpglInterpreter& run, const HpglArgs& a) {
  const PointF p = run.state.pen;
  ThreePointArc(run, Plus(p, DeltaToPlotter(run.state, {a.v[0], a.v[1]})),
                Plus(p, DeltaToPlotter(run.state, {a.v[2], a.v[3]})), a.Or(4, kNoTolerance));
}

void CircleAround(HpglInterpreter& run, const HpglArgs& a) { run.Circle(a.v[0], a.Or(1, kNoTolerance)); }

void ChordTolerance(HpglInterpreter& run, const HpglArgs& a) {
  run.state.chordDeviation = std::lround(a.Or(0, 0)) == 1;
}
