// Rectangles, wedges, polygons and what they are drawn with: EA, ER, RA, RR, EW, WG, PM, EP,
// FP, FT, AC, LT, UL, PW, PT, WU.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "drawing/hpgl/HpglCommands.h"
#include "drawing/hpgl/HpglFrame.h"

namespace {

// A closed shape about the pen, edged with the current line type, or filled through the buffer,
// which keeps it for EP and FP after.
void Shape(HpglInterpreter& run, const std::vector<PointF>& ring, bool fill) {
  HpglState& s = run.state;
  if (fill) {
    // The buffer is replaced, not added to. The first vertex is stored pen up and the rest pen
    // down, so a later EP draws each edge of the ring, and ringDone makes the next point added
    // begin a new ring.
    s.polygon = {};
    s.polygon.starts.push_back(0);
    for (std::size_t i = 0; i < ring.size(); ++i) s.polygon.vertices.push_back({ring[i], i > 0});
    s.polygon.ringDone = true;
    return run.FillPolygonBuffer(true);
  }
  // The edge takes up the dash pattern at the current phase, but the phase is put back afterwards,
  // so a shape does not shift the dashes of the lines around it.
  const double residue = s.residue;
  run.pen.Lift();
  for (std::size_t i = 1; i < ring.size(); ++i) run.pen.Line(ring[i - 1], ring[i]);
  run.pen.Lift();
  s.residue = residue;
  if (s.penDown) run.pen.Dot(s.pen);
}

// From the pen to the opposite corner c, round and back.
std::vector<PointF> Rectangle(PointF p, PointF c) { return {p, {c.x, p.y}, c, {p.x, c.y}, p}; }

// About the pen: radius (current units), start and sweep in degrees; a whole turn or more is a
// circle. Worked out in current units: an elliptic wedge under anisotropic scaling.
std::vector<PointF> Wedge(HpglInterpreter& run, const HpglArgs& a) {
  const PointF c = run.state.pen;
  double r = a.v[0], start = a.v[1];
  const double sweep = std::clamp(a.v[2], -360.0, 360.0);
  // A negative radius starts on the opposite side: radius -10 at 0 degrees becomes radius 10 at
  // 180.
  if (r < 0) r = -r, start += 180;
  const double chord = run.ChordAngle(a.Or(3, std::numeric_limits<double>::quiet_NaN()), LengthToPlotter(run.state, r));
  // The chords are shortened to fit the sweep: 92 degrees at a chord angle of 5 gives 19 chords of
  // about 4.84 degrees. The 1e-9 keeps a quotient a rounding error above 18 from becoming 19, and
  // a sweep of 0 still gets one chord.
  const double n = std::max(1.0, std::ceil(std::abs(sweep) / chord - 1e-9));
  const bool whole = std::abs(sweep) >= 360;
  std::vector<PointF> ring;
  // A partial wedge begins and ends at the centre, which gives it its two radii; a circle has
  // none.
  if (!whole) ring.push_back(c);
  for (double i = 0; i <= n; ++i) {
    const double t = (start + sweep * i / n) * std::numbers::pi / 180;
    const PointF d = DeltaToPlotter(run.state, {r * std::cos(t), r * std::sin(t)});
    ring.push_back({c.x + d.x, c.y + d.y});
  }
  // The sine and cosine of start and start + 360 can differ in the last digits, so the first point
  // is copied to close the ring exactly.
  if (whole) ring.back() = ring.front();
  else ring.push_back(c);
  return ring;
}

PointF Relative(const HpglInterpreter& run, const HpglArgs& a) {
  const PointF d = DeltaToPlotter(run.state, {a.v[0], a.v[1]});
  return {run.state.pen.x + d.x, run.state.pen.y + d.y};
}

// In plotter units: 0.1 percent of the P1-P2 diagonal, or 0.35 mm, which is 14 units.
double DefaultWidth(const HpglState& s) { return s.widthRelative ? 0.1 / 100 * Diagonal(s) : 0.35 * kUnitsPerMm; }

// Polygon mode takes vectors, arcs and circles only; a plotter ignores the rest there.
bool OutsidePolygonMode(HpglInterpreter& run) {
  // True lets the caller go on.
  if (!run.state.polygonMode) return true;
  run.Warn(std::string(run.name) + " in polygon mode is ignored");
  return false;
}

}  // namespace

void EdgeRectangle(HpglInterpreter& run, const HpglArgs& a) {
  if (OutsidePolygonMode(run)) Shape(run, Rectangle(run.state.pen, ToPlotter(run.state, {a.v[0], a.v[1]})), false);
}
void EdgeRectangleRelative(HpglInterpreter& run, const HpglArgs& a) {
  if (OutsidePolygonMode(run)) Shape(run, Rectangle(run.state.pen, Relative(run, a)), false);
}
void FillRectangle(HpglInterpreter& run, const HpglArgs& a) {
  if (OutsidePolygonMode(run)) Shape(run, Rectangle(run.state.pen, ToPlotter(run.state, {a.v[0], a.v[1]})), true);
}
void FillRectangleRelative(HpglInterpreter& run, const HpglArgs& a) {
  if (OutsidePolygonMode(run)) Shape(run, Rectangle(run.state.pen, Relative(run, a)), true);
}
void EdgeWedge(HpglInterpreter& run, const HpglArgs& a) {
  if (OutsidePolygonMode(run)) Shape(run, Wedge(run, a), false);
}
void FillWedge(HpglInterpreter& run, const HpglArgs& a) {
  if (OutsidePolygonMode(run)) Shape(run, Wedge(run, a), true);
}

void PolygonMode(HpglInterpreter& run, const HpglArgs& a) {
  HpglState& s = run.state;
  switch (std::lround(a.Or(0, 0))) {
    case 0:
      // PM0 sent again inside polygon mode drops the rings gathered so far and starts over from
      // the pen.
      run.StartPolygon();
      s.polygonMode = true;
      break;
    case 1:
      if (s.polygonMode) run.ClosePolygonRing();
      break;
    case 2:
      // Closing also moves the pen back to the ring's first point, so drawing after PM2 goes on
      // from there.
      if (s.polygonMode) run.ClosePolygonRing();
      s.polygonMode = false;
      break;
    default: run.Fault("PM takes 0, 1 or 2"); run.Warn("PM of a mode other than 0, 1 or 2 is ignored");
  }
}

void EdgePolygonBuffer(HpglInterpreter& run, const HpglArgs&) {
  if (OutsidePolygonMode(run)) run.EdgePolygon();
}

void FillPolygonCommand(HpglInterpreter& run, const HpglArgs& a) {
  // Only 1 turns the even-odd rule off.
  if (OutsidePolygonMode(run)) run.FillPolygonBuffer(std::lround(a.Or(0, 0)) != 1);
}

void FillType(HpglInterpreter& run, const HpglArgs& a) {
  HpglFill& f = run.state.fill;
  const long type = std::lround(a.Or(0, 1));
  switch (type) {
    case 1:
    case 2: f.type = int(type); break;
    case 3:
    case 4: {
      const std::size_t i = type == 3 ? 0 : 1;
      f.type = int(type);
      // Types 3 and 4 each keep their own spacing and angle, and what is left out stays as last
      // set. The spacing is kept in current units and converted when a fill is drawn; 0 then means
      // a hundredth of the P1-P2 diagonal.
      if (a.n > 1) f.spacing[i] = std::abs(a.v[1]);
      if (a.n > 2) f.angle[i] = a.v[2];
      break;
    }
    case 10:
      f.type = 10;
      // Level 50 puts the lines two pen widths apart; 0 or less draws nothing.
      f.level = a.Or(1, f.level);
      run.Warn("fill type 10 (shading) is drawn as lines spaced by its level");
      break;
    default: f.type = 1; run.Warn("fill type " + std::to_string(type) + " is drawn solid");
  }
}

void AnchorCorner(HpglInterpreter& run, const HpglArgs& a) {
  run.state.anchor = a.n == 2 ? ToPlotter(run.state, {a.v[0], a.v[1]}) : PointF{};
  run.state.residue = 0;
}

void LineType(HpglInterpreter& run, const HpglArgs& a) {
  HpglState& s = run.state;
  if (a.n == 0) {
    // The patterned type is kept for LT99 to bring back.
    if (!s.line.solid) s.previousLine = s.line;
    s.line.solid = true;
    return;
  }
  const long type = std::lround(a.v[0]);
  if (type == 99) {
    // The residue is left alone here, unlike for a newly chosen type, so the pattern resumes at
    // the phase it holds.
    if (s.line.solid && !s.previousLine.solid) s.line = s.previousLine;
    return;
  }
  if (type < -8 || type > 8 || (a.n > 1 && !(a.v[1] > 0)) || (a.n > 2 && a.v[2] != 0 && a.v[2] != 1)) {
    run.Warn("LT with a line type, pattern length or mode out of range is ignored");
    return;
  }
  if (!s.line.solid) s.previousLine = s.line;
  s.line.solid = false;
  s.line.type = int(type);
  // A length or mode left out keeps its last value: after LT2,5,1 a plain LT3 still has a 5 mm
  // pattern.
  if (a.n > 1) s.line.length = a.v[1];
  if (a.n > 2) s.line.absolute = a.v[2] == 1;
  s.residue = 0;
}

void UserLineType(HpglInterpreter& run, const HpglArgs& a) {
  HpglState& s = run.state;
  s.residue = 0;
  if (a.n == 0) {
    for (int i = 1; i <= 8; ++i) s.patterns[std::size_t(i - 1)] = DefaultPattern(i);
    return;
  }
  // The sign is dropped because types 3 and -3 share one pattern.
  const long index = std::labs(std::lround(a.v[0]));
  double sum = 0;
  bool negative = false;
  for (int i = 1; i < a.n; ++i) sum += a.v[i], negative = negative || a.v[i] < 0;
  if (index < 1 || index > 8 || negative || (a.n > 1 && !(sum > 0))) {
    run.Warn("UL with an index or gaps out of range is ignored");
    return;
  }
  // An index without gaps puts that one pattern back to its default.
  HpglPattern p = DefaultPattern(int(index));
  if (a.n > 1) {
    p.count = a.n - 1;
    // Gaps are stored as given and count as shares of their sum when drawn, pen down first: 2, 1,
    // 1 is half down, a quarter up, a quarter down.
    for (int i = 1; i < a.n; ++i) p.gaps[std::size_t(i - 1)] = a.v[i];
  }
  s.patterns[std::size_t(index - 1)] = p;
}

void PenWidth(HpglInterpreter& run, const HpglArgs& a) {
  HpglState& s = run.state;
  const double w = a.n > 0 ? (s.widthRelative ? a.v[0] / 100 * Diagonal(s) : a.v[0] * kUnitsPerMm) : DefaultWidth(s);
  if (a.n > 1) s.penWidth[std::size_t(std::clamp(std::lround(a.v[1]), 0L, long(kPens - 1)))] = w;
  else s.penWidth.fill(w);
  s.residue = 0;
}

void PenThickness(HpglInterpreter& run, const HpglArgs& a) {
  HpglState& s = run.state;
  // Millimetres whatever WU has set, and for the selected pen alone; without a parameter 0.3 mm,
  // or 12 units.
  s.penWidth[std::size_t(std::clamp(s.penNumber, 0, kPens - 1))] = a.Or(0, 0.3) * kUnitsPerMm;
}

void WidthUnit(HpglInterpreter& run, const HpglArgs& a) {
  HpglState& s = run.state;
  s.widthRelative = std::lround(a.Or(0, 0)) == 1;
  // DefaultWidth reads widthRelative, so the flag must be set first. Widths given earlier by PW or
  // PT are lost.
  s.penWidth.fill(DefaultWidth(s));
  s.residue = 0;
}
