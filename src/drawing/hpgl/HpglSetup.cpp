// The frame and the plot: IN, DF, IP, IR, SC, IW, RO, PS, SP, PG; and what is skipped on
// purpose: BP, CO, MG.
#include <algorithm>
#include <cmath>

#include "drawing/hpgl/HpglCommands.h"
#include "drawing/hpgl/HpglFrame.h"

namespace {

// P1 and P2 moved, with the user units on them.
void SetP1P2(HpglInterpreter& run, PointF p1, PointF p2) {
  HpglState& s = run.state;
  // Plotters keep P2 one unit off P1 on each axis.
  if (p2.x == p1.x) p2.x += 1;
  if (p2.y == p1.y) p2.y += 1;
  s.p1 = p1;
  s.p2 = p2;
  UpdateScaling(s);
  s.residue = 0;
}

// IP and IR: no point (the defaults), P1 (P2 keeps its distance from it), or both.
void InputPoints(HpglInterpreter& run, const HpglArgs& a, PointF (*at)(const HpglState&, double, double)) {
  HpglState& s = run.state;
  if (a.n == 0) {
    DefaultP1P2(s);
    return SetP1P2(run, s.p1, s.p2);
  }
  const PointF p1 = at(s, a.v[0], a.v[1]);
  const PointF p2 = a.n == 4 ? at(s, a.v[2], a.v[3]) : PointF{p1.x + s.p2.x - s.p1.x, p1.y + s.p2.y - s.p1.y};
  SetP1P2(run, p1, p2);
}

PointF Plain(const HpglState&, double x, double y) { return {x, y}; }

// Percentages of the plot as the turned frame sees it.
PointF Percent(const HpglState& s, double x, double y) {
  const PointF area = TurnedArea(s);
  return {area.x * x / 100, area.y * y / 100};
}

}  // namespace

void Initialize(HpglInterpreter& run, const HpglArgs&) {
  run.pen.Lift();
  InitializeHpgl(run.state);
  run.ChoosePen();  // the colours back to their defaults
}

void Defaults(HpglInterpreter& run, const HpglArgs&) { DefaultHpgl(run.state); }

void InputP1P2(HpglInterpreter& run, const HpglArgs& a) { InputPoints(run, a, Plain); }
void InputRelativeP1P2(HpglInterpreter& run, const HpglArgs& a) { InputPoints(run, a, Percent); }

// SC xmin, xmax, ymin, ymax [, type [, left, bottom]]; for type 2, xmin, x factor, ymin,
// y factor, 2. Without parameters, scaling is off.
void Scale(HpglInterpreter& run, const HpglArgs& a) {
  HpglState& s = run.state;
  s.residue = 0;
  if (a.n == 0) {
    s.scaling.on = false;
    return;
  }
  const long type = a.n > 4 ? std::lround(a.v[4]) : 0;
  if (type < 0 || type > 2) return run.Warn("SC of a type other than 0, 1 or 2 is ignored");
  const HpglScaling before = s.scaling;
  s.scaling = {true, int(type), a.v[0], a.v[1], a.v[2], a.v[3], a.Or(5, 50), a.Or(6, 50)};
  if (!UpdateScaling(s)) {
    s.scaling = before;
    run.Warn("SC with limits of no extent is ignored");
  }
}

// The window in current units (plotter units before HP-GL/2). Without parameters the window is
// the hard-clip limits: the plot's edges where PS has given its size, else none (where a plot's
// origin lies on the paper depends on the plotter, so its edges are not guessed).
void InputWindow(HpglInterpreter& run, const HpglArgs& a) {
  HpglState& s = run.state;
  s.residue = 0;
  if (a.n == 0) {
    s.window = {s.plotSized, {0, 0}, TurnedArea(s)};
    return;
  }
  const bool user = run.tokens.Hpgl2();
  const PointF p = user ? ToPlotter(s, {a.v[0], a.v[1]}) : PointF{a.v[0], a.v[1]};
  const PointF q = user ? ToPlotter(s, {a.v[2], a.v[3]}) : PointF{a.v[2], a.v[3]};
  s.window = {true, {std::min(p.x, q.x), std::min(p.y, q.y)}, {std::max(p.x, q.x), std::max(p.y, q.y)}};
}

void Rotate(HpglInterpreter& run, const HpglArgs& a) {
  const long angle = std::lround(a.Or(0, 0));
  if (angle % 90 != 0 || angle < 0 || angle > 270)
    return run.Warn("RO of an angle other than 0, 90, 180 or 270 is ignored");
  run.pen.Lift();
  SetQuarterTurns(run.state, int(angle / 90));
  run.state.residue = 0;
}

// PS length [, width]: the plot's size in plotter units; P1 and P2 go to its corners and the
// window is lifted.
void PlotSize(HpglInterpreter& run, const HpglArgs& a) {
  HpglState& s = run.state;
  const PointF area = a.n == 0 ? kA4Area : PointF{a.v[0], a.Or(1, s.area.y)};
  if (!(area.x > 0 && area.y > 0)) return run.Warn("PS of no extent is ignored");
  const PointF onPaper = Turned(s, s.pen);
  s.area = area;
  s.plotSized = a.n > 0;
  s.pen = Unturned(s, onPaper);
  s.window.on = false;
  DefaultP1P2(s);
  SetP1P2(run, s.p1, s.p2);
}

void SelectPen(HpglInterpreter& run, const HpglArgs& a) {
  if (!run.TakePen(std::lround(a.Or(0, 0)))) return;
  run.state.residue = 0;
}

void AdvancePage(HpglInterpreter& run, const HpglArgs&) { run.EndPage(); }

void BeginPlot(HpglInterpreter& run, const HpglArgs&) {
  run.tokens.SetHpgl2();
  run.tokens.SkipParams();
}

void Comment(HpglInterpreter& run, const HpglArgs&) { run.tokens.SkipComment(); }

// A message for the plotter's display, quoted or free text like a comment's.
void Message(HpglInterpreter& run, const HpglArgs&) { run.tokens.SkipComment(); }

void NoEffect(HpglInterpreter& run, const HpglArgs&) { run.tokens.SkipParams(); }
