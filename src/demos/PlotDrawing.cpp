#include "demos/PlotDrawing.h"

#include "demos/PlotRun.h"
#include "demos/demo_unit.h"
#include "drawing/InfoText.h"
#include "drawing/plan/PlanCursor.h"
#include "mechanics/Carriage.h"
#include "mechanics/FullSpeed.h"
#include "mechanics/MachineCore.h"
#include "mechanics/Pacing.h"
#include "platform/Host.h"
#include "platform/LineSteps.h"

namespace {

void Tell(PlotState& s, std::uint32_t now) {
  s.lastToldMs = now;
  if (s.onProgress) s.onProgress();
}

void Tell(MachineCore& m, PlotState& s) { Tell(s, m.time.clock->GetTickCount()); }

// Between steps the progress is told only once kProgressIntervalMs have passed.
void TellIfDue(MachineCore& m, PlotState& s) {
  if (!s.onProgress) return;
  const std::uint32_t now = m.time.clock->GetTickCount();
  if (now - s.lastToldMs >= kProgressIntervalMs) Tell(s, now);
}

// run as the innermost plot for as long as this lives, told of as it begins and ends.
class InnermostPlot {
public:
  InnermostPlot(MachineCore& m, PlotState& s, PlotRun& run) : m_(m), s_(s), run_(run) {
    run.serial = ++s.plotsBegun;
    run.outer = s.innermost;
    s.innermost = &run;
    Tell(m_, s_);
  }
  ~InnermostPlot() {
    s_.innermost = run_.outer;
    Tell(m_, s_);
  }
  InnermostPlot(const InnermostPlot&) = delete;
  InnermostPlot& operator=(const InnermostPlot&) = delete;

private:
  MachineCore& m_;
  PlotState& s_;
  PlotRun& run_;
};

StepPoint Position(const Carriage& c) {
  std::int16_t x, y;
  GetPosition(c, x, y);
  return {x, y};
}

// With the pen up back to `to`, the way taken afresh whenever a movement nested in a step's wait
// moved the carriage; false when a pause is asked on the way.
bool TravelBack(MachineCore& m, const PlotRun& run, StepPoint to) {
  SetPen(m, false);
  for (;;) {
    const StepPoint at = Position(m.carriage);
    LineSteps line(at.x, at.y, to.x, to.y);
    if (line.Count() == 0) return true;
    for (std::uint16_t i = line.Count(); i > 0; --i) {
      if (run.pauseWanted) return false;
      StepMotors(m, line.Next());
    }
  }
}

// The pause, from the step it was asked before: false when the plot is to end (stop, or the
// window closing), true once it may take that step as it would have without the pause.
bool Pause(MachineCore& m, DemoState& d, PlotRun& run) {
  IHost& host = *m.host;
  const StepPoint at = Position(m.carriage);
  const bool penWasDown = m.carriage.penDown;
  SetPen(m, false);
  for (;;) {
    run.paused = true;
    Tell(m, d.plots);
    host.PresentNow();
    while (run.pauseWanted && d.demoRunning && !host.CloseRequested()) host.WaitForMessages();
    run.paused = false;
    const bool end = !d.demoRunning || host.CloseRequested();
    Tell(m, d.plots);
    if (end) return false;
    if (TravelBack(m, run, at)) break;
  }
  SetPen(m, penWasDown);
  return true;
}

// The rate the caption's time left follows: the frames' own, smoothed over a few of them.
void MeasureRate(PlotRun& run, const FullSpeedStepper& fast) {
  const double r = fast.StepsPerSecond();
  run.stepsPerSecond = run.stepsPerSecond > 0 ? 0.75 * run.stepsPerSecond + 0.25 * r : r;
}

// One step of the plot: paced, or at full speed with the frame seen to when it is due.
void PlotStep(MachineCore& m, DemoState& d, PlotRun& run, FullSpeedStepper& fast, std::uint8_t direction) {
  if (!d.plots.fullSpeed) {
    fast.Finish();
    run.stepsPerSecond = 0;
    StepMotors(m, direction);
    return;
  }
  if (!fast.Step(direction)) return;
  fast.Draw();
  MeasureRate(run, fast);
  TellIfDue(m, d.plots);
  fast.PresentAndPump();
}

// The move the cursor has just given, as PlotTo makes it from where the carriage stands, with a
// pause taken before any step it is asked before; false when the plot is to end.
bool PlotMove(MachineCore& m, DemoState& d, PlotRun& run, PlanCursor& cursor, FullSpeedStepper& fast) {
  cursor.From(Position(m.carriage));
  for (std::uint8_t direction; cursor.Step(direction);) {
    if (run.pauseWanted) {
      fast.Finish();
      if (!Pause(m, d, run)) return false;
    }
    PlotStep(m, d, run, fast, direction);
    ++run.progress.doneSteps;
    run.progress.doneDiagonals += direction & 1;
    run.place = cursor.Place();
    if (!d.plots.fullSpeed) TellIfDue(m, d.plots);
  }
  run.place = cursor.Place();
  return true;
}

// The change to the pen of part k: paused for it (unless the plot is to go straight on), then the
// trace in its colour; false when the plot is to end.
bool ChangePen(MachineCore& m, DemoState& d, PlotRun& run, std::size_t k) {
  SetPen(m, false);
  run.penPart = k;
  if (!d.plots.changePensWithoutStopping) {
    run.penChange = true;
    run.pauseWanted = true;
    const bool goOn = Pause(m, d, run);
    run.penChange = false;
    if (!goOn) return false;
  }
  m.carriage.penColor = run.plan->pens[k].ink.colour;
  Tell(m, d.plots);
  return true;
}

// The carriage's trace colour, put back as the plot ends however it ends.
class TraceColour {
public:
  explicit TraceColour(Carriage& c) : c_(c), kept_(c.penColor) {}
  ~TraceColour() { c_.penColor = kept_; }
  TraceColour(const TraceColour&) = delete;
  TraceColour& operator=(const TraceColour&) = delete;

private:
  Carriage& c_;
  TColor kept_;
};

}  // namespace

std::string PenChangeText(const PlotRun& run) {
  if (!run.penChange) return {};
  return " · paused for " + PenPartName(*run.plan, run.penPart) + ": Resume goes on with it";
}

void TogglePause(PlotState& s) {
  if (!s.innermost) return;
  s.innermost->pauseWanted = !s.innermost->pauseWanted;
  if (s.onProgress) s.onProgress();
}

void PlotPlan(MachineCore& m, DemoState& d, const Plan& plan, std::string_view name) {
  const MovementScope movement(m.pacing);
  if (!movement.Entered()) return;
  SetPen(m, false);
  d.demoRunning = true;
  PlotRun run{.plan = &plan,
              .name = std::string(name),
              .start = Position(m.carriage),
              .progress = ProgressOf(plan.stats)};
  const InnermostPlot innermost(m, d.plots, run);
  const TraceColour colour(m.carriage);
  if (!plan.pens.empty()) m.carriage.penColor = plan.pens[0].ink.colour;
  // A stop takes effect between two moves, never within one.
  PlanCursor cursor(plan, run.start);
  FullSpeedStepper fast(m);
  std::size_t nextPart = 1;
  while (const PlanAction* a = cursor.Next()) {
    if (nextPart < plan.pens.size() && std::size_t(a - plan.actions.data()) == plan.pens[nextPart].firstAction) {
      fast.Finish();
      if (!d.demoRunning || !ChangePen(m, d, run, nextPart++)) break;
    }
    if (!IsMove(a->op)) {
      SetPen(m, a->op == PlanOp::PenDown);
      if (a->op == PlanOp::PenDown) fast.PenLowered();
      run.place = cursor.Place();
      continue;
    }
    if (!d.demoRunning || !PlotMove(m, d, run, cursor, fast)) break;
  }
  fast.Finish();
  SetPen(m, false);
}
