#include "drawing/hpgl/HpglInterpreter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "drawing/model/Bezier.h"
#include "drawing/hpgl/HpglCommands.h"
#include "drawing/hpgl/HpglFrame.h"
#include "drawing/model/Limits.h"
#include "drawing/model/TextScan.h"

namespace {

constexpr double kDefaultChord = 5;
// Out-of-place characters are rare in what plotters are sent: a file with a run of them for
// every four commands read, or fewer, is taken for something else (prose, a script, binary).
constexpr std::size_t kCommandsPerOutOfPlace = 4;
// A Bézier drawn as chords (dashed, cut by a window, or into the polygon buffer) is flattened
// to the plotter's resolution, one plotter unit, in at most this many chords.
constexpr double kBezierTolerance = 1;
constexpr double kMostBezierChords = 1000;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The chord count of a turn of |sweep| degrees at a chord angle.
double Chords(double sweepDegrees, double chordDegrees) {
  return std::max(1.0, std::ceil(std::abs(sweepDegrees) / chordDegrees - 1e-9));
}

// "VS, XY" for a warning.
std::string Listed(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) (s += s.empty() ? "" : ", ") += n;
  return s;
}

void AddName(std::vector<std::string>& names, std::size_t& slot, Warnings& w, const std::string& name) {
  if (names.empty()) {
    slot = w.texts.size();
    w.texts.emplace_back();  // filled in at the end, where first met
  }
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The warning of a list of commands: the one form or the other.
void FillIn(std::vector<std::string>& texts, std::size_t slot, const std::vector<std::string>& names,
            const std::string& one, const std::string& many) {
  if (names.empty()) return;
  texts[slot] = names.size() == 1 ? "HPGL command " + names[0] + one : "HPGL commands " + Listed(names) + many;
}

}  // namespace

HpglInterpreter::HpglInterpreter(std::string_view text) : tokens(text, out.warnings) {
  InitializeHpgl(state);
  ChoosePen();
}

ReadOutcome HpglInterpreter::Read() {
  for (;;) {
    const HpglHead head = tokens.Next();
    if (head.kind == HpglHead::End) break;
    if (head.kind == HpglHead::Reset) {
      // The printer's reset ends the page and sets HP-GL/2 back to its defaults.
      EndPage();
      InitializeHpgl(state);
      pen.Lift();
      ChoosePen();
      continue;
    }
    Dispatch(head);
    if (out.outline.Full() || overLimit) return NotHpgl() ? Refusal() : ReadOutcome::Refused(kTooManyPoints);
  }
  // A print job that draws nothing is refused as what it is; what draws nothing but went wrong,
  // where it went wrong, rather than for having no stroke.
  if (out.outline.Empty() && (tokens.PclXlMet() || tokens.RasterMet())) {
    out.nothingDrawn = tokens.PclXlMet() ? "the file is PCL XL print data, which is not plotted"
                                         : "the file is PCL raster print data, which is not plotted";
    return std::move(out);
  }
  if (NotHpgl() || (tokens.Faulted() && out.outline.Empty())) return Refusal();
  Finish();
  return std::move(out);
}

bool HpglInterpreter::NotHpgl() const {
  const std::size_t runs = tokens.OutOfPlaceRuns();
  return runs > 0 && runs * kCommandsPerOutOfPlace > commandsRead_;
}

ReadOutcome HpglInterpreter::Refusal() const {
  return ReadOutcome::Refused(Where(tokens.Text(), tokens.FirstFaultAt()) + tokens.FirstFault());
}

void HpglInterpreter::Dispatch(const HpglHead& head) {
  at = head.at;
  name[0] = head.name[0];
  name[1] = head.name[1];
  const HpglCommand* c = FindHpglCommand(head.name[0], head.name[1]);
  if (!c) return Skipped(head);
  // A comment is no sign that the file is HP-GL: prose can start a line with "Co"; nor is a
  // command that changes nothing.
  if (c->run != Comment && c->run != Message && c->run != NoEffect) ++commandsRead_;
  HpglArgs args;
  if (c->counts != 0 && !Collect(*c, args)) return;
  c->run(*this, args);
}

// The command's numbers, however many: more than it takes are dropped, fewer (or a count
// between two it takes) or an unusable one ignore it, as a plotter's errors 2 and 3 do.
bool HpglInterpreter::Collect(const HpglCommand& c, HpglArgs& args) {
  int given = 0;
  bool usable = true;
  for (;;) {
    double v;
    std::size_t where;
    const HpglParam p = tokens.NextParam(v, where);
    if (p == HpglParam::End) break;
    if (!Usable(p, where)) {
      usable = false;
      continue;
    }
    if (given < HpglArgs::kMax) args.v[given] = v;
    ++given;
  }
  if (!usable) {
    IgnoreCommand();
    return false;
  }
  const int most = std::bit_width(c.counts) - 1;
  if (given > most || !(c.counts & (1u << given))) Fault(std::string(name) + " takes " + c.takes);
  if (given > most) {
    AddName(extra_, extraSlot_, out.warnings, name);
    given = most;
  } else if (!(c.counts & (1u << given))) {
    IgnoreCommand();
    return false;
  }
  args.n = given;
  return true;
}

// A number where numbers go; a quoted string there is a fault of its own.
bool HpglInterpreter::Usable(HpglParam p, std::size_t where) {
  if (p == HpglParam::String) tokens.Fault(where, "expected a number, found '\"'");
  return p == HpglParam::Number;
}

void HpglInterpreter::Skipped(const HpglHead&) {
  Unsupported();
  tokens.SkipParams();
}

void HpglInterpreter::Unsupported() { AddName(skipped_, skippedSlot_, out.warnings, name); }
void HpglInterpreter::UnsupportedLabel(const char* command) { AddName(labels_, labelSlot_, out.warnings, command); }
void HpglInterpreter::IgnoreCommand() { AddName(ignored_, ignoredSlot_, out.warnings, name); }
void HpglInterpreter::DropLeftover() { AddName(leftover_, leftoverSlot_, out.warnings, name); }

void HpglInterpreter::Finish() {
  out.pens = palette.Taken();
  std::vector<std::string>& w = out.warnings.texts;
  FillIn(w, skippedSlot_, skipped_, " is not supported: skipped", " are not supported: skipped");
  if (!labels_.empty())
    w[labelSlot_] = labels_.size() == 1 ? "HPGL label command " + labels_[0] + " is not supported: ignored"
                                        : "HPGL label commands " + Listed(labels_) + " are not supported: ignored";
  FillIn(w, extraSlot_, extra_, " is given more parameters than it takes: the extra ones are dropped",
         " are given more parameters than they take: the extra ones are dropped");
  FillIn(w, ignoredSlot_, ignored_, " is ignored where its parameters are too few or unusable",
         " are ignored where their parameters are too few or unusable");
  FillIn(w, leftoverSlot_, leftover_, " ends with coordinates that make no whole point or curve: they are dropped",
         " end with coordinates that make no whole point or curve: they are dropped");
  if (missingCount_ > 0) w[missingSlot_] = MissingWarning();
  if (pen.muted && pen.drawn) ++pagesAfter_;
  if (pagesAfter_ == 1) Warn("1 page after the first is not plotted");
  else if (pagesAfter_ > 1) Warn(std::to_string(pagesAfter_) + " pages after the first are not plotted");
}

void HpglInterpreter::EndPage() {
  if (!pen.drawn) return;
  if (pen.muted) ++pagesAfter_;
  pen.muted = true;
  pen.drawn = false;
}

void HpglInterpreter::MoveTo(PointF p) {
  if (state.polygonMode) AddPolygonPoint(p, state.penDown);
  else if (state.penDown) pen.Line(state.pen, p);
  state.pen = p;
}

void HpglInterpreter::PenDown() {
  if (state.penDown) return;
  state.penDown = true;
  if (!state.polygonMode) pen.Dot(state.pen);
}

void HpglInterpreter::PenUp() {
  state.penDown = false;
  if (!state.polygonMode) pen.Lift();
}

void HpglInterpreter::MovesThrough(void (*begin)(HpglInterpreter&)) {
  bool begun = false;
  auto start = [&] {
    if (!begun) begin(*this);
    begun = true;
  };
  for (;;) {
    double x, y;
    std::size_t atX, atY;
    const HpglParam px = tokens.NextParam(x, atX);
    if (px == HpglParam::End) break;
    const HpglParam py = Usable(px, atX) ? tokens.NextParam(y, atY) : px;
    if (py == HpglParam::End) {
      // A plotter ignores an unpaired last coordinate.
      start();
      Fault("odd number of coordinates");
      return DropLeftover();
    }
    if (px != HpglParam::Number || !Usable(py, atY)) {
      tokens.SkipParams();
      return IgnoreCommand();
    }
    start();
    if (state.relative) {
      const PointF d = DeltaToPlotter(state, {x, y});
      MoveTo({state.pen.x + d.x, state.pen.y + d.y});
    } else {
      MoveTo(ToPlotter(state, {x, y}));
    }
    if (state.label.symbol && !state.polygonMode) PlotSymbol();
    if (out.outline.Full()) return;
  }
  start();
}

void HpglInterpreter::BeziersThrough(bool relative) {
  for (;;) {
    double v[6];
    int n = 0;
    for (std::size_t where; n < 6; ++n) {
      const HpglParam p = tokens.NextParam(v[n], where);
      if (p == HpglParam::End) break;
      if (!Usable(p, where)) {
        tokens.SkipParams();
        return IgnoreCommand();
      }
    }
    if (n == 0) return;
    if (n < 6) {
      Fault(std::string(name) + " takes three points for each curve");
      return DropLeftover();
    }
    const PointF s = state.pen;
    PointF p[3];
    for (int i = 0; i < 3; ++i) {
      const PointF u{v[2 * i], v[2 * i + 1]};
      const PointF d = DeltaToPlotter(state, u);
      p[i] = relative ? PointF{s.x + d.x, s.y + d.y} : ToPlotter(state, u);
    }
    Bezier(p[0], p[1], p[2]);
    if (out.outline.Full()) return;
  }
}

// With the pen up, or drawing nothing, only the end matters; a solid curve goes to the outline
// whole, for the fitting to flatten in steps; otherwise its chords are drawn.
void HpglInterpreter::Bezier(PointF c1, PointF c2, PointF end) {
  const PointF s = state.pen;
  if (!state.polygonMode && (!state.penDown || pen.muted)) {
    if (state.penDown) pen.drawn = true;
    state.pen = end;
    return;
  }
  if (!state.polygonMode && pen.Cubic(s, c1, c2, end)) {
    state.pen = end;
    return;
  }
  const double n = std::min(ChordsWithin(s, c1, c2, end, kBezierTolerance), kMostBezierChords);
  auto point = [&](double t) { return CubicAt(s, c1, c2, end, t); };
  double length = 0;
  for (double i = 1; i <= n; ++i) {
    const PointF p = point((i - 1) / n), q = point(i / n);
    length += std::hypot(q.x - p.x, q.y - p.y);
  }
  pen.BeginPath(length);
  for (double i = 1; i < n && !out.outline.Full() && !state.polygon.overflowed; ++i) MoveTo(point(i / n));
  MoveTo(end);
  pen.EndPath();
}

double HpglInterpreter::ChordAngle(double tolerance, double radius) const {
  double angle = std::isnan(tolerance) ? kDefaultChord : std::abs(tolerance);
  if (state.chordDeviation && !std::isnan(tolerance)) {
    const double deviation = LengthToPlotter(state, std::abs(tolerance));
    angle = radius > 0 ? 2 * std::acos(std::clamp(1 - deviation / radius, -1.0, 1.0)) * 180 / std::numbers::pi : 180;
  }
  // Plotters hold the chord angle to 0.5..180 degrees.
  return std::clamp(angle, 0.5, 180.0);
}

void HpglInterpreter::Arc(PointF centre, double sweepDegrees, double tolerance) {
  const PointF from = DeltaFromPlotter(state, {state.pen.x - centre.x, state.pen.y - centre.y});
  const double r = std::hypot(from.x, from.y);
  const double a0 = std::atan2(from.y, from.x);
  const double chord = ChordAngle(tolerance, LengthToPlotter(state, r));
  const double n = Chords(sweepDegrees, chord);
  auto point = [&](double i) {
    const double a = a0 + Radians(sweepDegrees) * i / n;
    const PointF d = DeltaToPlotter(state, {r * std::cos(a), r * std::sin(a)});
    return PointF{centre.x + d.x, centre.y + d.y};
  };
  // Moves the pen up, or that draw nothing, need only their end.
  if (!state.polygonMode && (!state.penDown || pen.muted)) {
    if (state.penDown) pen.drawn = true;
    state.pen = point(n);
    return;
  }
  if (!state.polygonMode && n > double(kMaxPoints)) {
    overLimit = true;
    return;
  }
  pen.BeginPath(Isotropic(state) ? n * 2 * LengthToPlotter(state, r) * std::sin(Radians(std::abs(sweepDegrees)) / n / 2)
                                 : EllipseChordsLength(state, r, a0, Radians(sweepDegrees), n));
  for (double i = 1; i <= n && !out.outline.Full() && !state.polygon.overflowed; ++i) MoveTo(point(i));
  pen.EndPath();
}

// The radius in current units: a circle in user units, an ellipse on the paper when the
// scaling is anisotropic.
void HpglInterpreter::Circle(double radius, double tolerance) {
  const PointF centre = state.pen;
  const double n = Chords(360, ChordAngle(tolerance, LengthToPlotter(state, std::abs(radius))));
  auto point = [&](double i) {
    const double a = 2 * std::numbers::pi * i / n;
    const PointF d = DeltaToPlotter(state, {radius * std::cos(a), radius * std::sin(a)});
    return PointF{centre.x + d.x, centre.y + d.y};
  };
  if (state.polygonMode) {
    // A ring of its own; the pen is back at the centre after it.
    state.polygon.ringDone = true;
    AddPolygonPoint(point(0), false);
    for (double i = 1; i < n && !state.polygon.overflowed; ++i) AddPolygonPoint(point(i), true);
    AddPolygonPoint(point(0), true);
    state.polygon.ringDone = true;
    return;
  }
  const double residue = state.residue;
  pen.Lift();
  pen.BeginPath(Isotropic(state) ? n * 2 * LengthToPlotter(state, std::abs(radius)) * std::sin(std::numbers::pi / n)
                                 : EllipseChordsLength(state, radius, 0, 2 * std::numbers::pi, n));
  PointF last = point(0);
  for (double i = 1; i < n && !out.outline.Full(); ++i) {
    const PointF p = point(i);
    pen.Line(last, p);
    last = p;
  }
  pen.Line(last, point(0));
  pen.EndPath();
  pen.Lift();
  state.residue = residue;
  if (state.penDown) pen.Dot(centre);
}
