/*
 * Turns strokes into a flat list of pen and move actions and counts the steps the machine will
 * take for them. PlanDrawing picks one plan per pen or a single plan for all; either way
 * PlanWriter first appends the actions and CountSteps then walks the finished list, because a
 * move's steps depend on where the one before it ended. The progress functions work from those
 * step totals alone.
 */
#include "drawing/plan/Plan.h"

#include <algorithm>

#include "drawing/plan/PlanCursor.h"
#include "platform/LineSteps.h"
#include "platform/StepPeriods.h"

namespace {

// Appends the actions; their steps are counted once all are planned.
class PlanWriter {
public:
  explicit PlanWriter(Plan& plan) : plan_(plan) {}
  void Add(PlanOp op, StepPoint to = {}) { plan_.actions.push_back({op, to.x, to.y}); }

  // The strokes in this order, after what is planned; the pen raised at their end.
  void Strokes(const ::Strokes& strokes, const std::vector<OrderedStroke>& order, PlanStats& stats) {
    // Local to the call, so a pen's first stroke gets its own travel and lowering even if it
    // starts where the last pen stopped.
    bool penDown = false;
    StepPoint last{};
    for (const OrderedStroke& o : order) {
      const auto points = strokes.Stroke(o.index);
      const StepPoint first = FirstOf(strokes, o);
      // A stroke from (0,0) to (5,0) followed by one from (5,0) to (5,5) gives one Travel, one
      // PenDown, two Draws and one PenUp: two strokes, one lift.
      if (!(penDown && first == last)) {
        if (penDown) Add(PlanOp::PenUp);
        Add(PlanOp::Travel, first);
        Add(PlanOp::PenDown);
        penDown = true;
        ++stats.penLifts;
      }
      // Starts at 1 because the pen already stands on the first point. A stroke of one point adds
      // no Draw and leaves a dot.
      for (std::size_t i = 1; i < points.size(); ++i)
        Add(PlanOp::Draw, o.reversed ? points[points.size() - 1 - i] : points[i]);
      last = LastOf(strokes, o);
      ++stats.strokes;
    }
    if (penDown) Add(PlanOp::PenUp);
  }

private:
  Plan& plan_;
};

void AddSteps(PlanStats& s, PlanOp op, const LineStepCounts& n) {
  (op == PlanOp::Draw ? s.penDownSteps : s.penUpSteps) += n.steps;
  // Diagonals are already in n.steps; this second count is what gives them their double period in
  // TimeMicros.
  s.diagonalSteps += n.diagonals;
}

// The steps of every move from start, as PlotTo will take them, counted without walking them;
// each pen's as well.
void CountSteps(Plan& plan, StepPoint start) {
  PlanCursor c(plan, start);
  std::size_t part = 0;
  for (std::size_t i = 0; const PlanAction* a = c.Next(); ++i) {
    while (part + 1 < plan.pens.size() && plan.pens[part + 1].firstAction <= i) ++part;
    if (!IsMove(a->op)) continue;
    // At() is still the move's start here: without calls to Step(), the cursor jumps to the move's
    // end only at the following Next().
    const LineStepCounts n = CountLineSteps(c.At().x, c.At().y, a->x, a->y);
    AddSteps(plan.stats, a->op, n);
    if (!plan.pens.empty()) AddSteps(plan.pens[part].stats, a->op, n);
  }
}

// The strokes of one pen, in file order.
Strokes StrokesOfPen(const Strokes& strokes, std::uint8_t pen) {
  // The pens of the result stay empty, so it is planned as one pen's strokes.
  Strokes out;
  for (std::size_t i = 0; i < strokes.Count(); ++i) {
    if (strokes.pens[i] != pen) continue;
    const auto p = strokes.Stroke(i);
    // Taken before the points are appended: strokes of two and three points start at 0 and 2.
    out.starts.push_back(std::uint32_t(out.points.size()));
    out.points.insert(out.points.end(), p.begin(), p.end());
  }
  return out;
}

// The pens in the order of their first stroke.
std::vector<std::uint8_t> PensInOrder(const Strokes& strokes) {
  std::vector<std::uint8_t> order;
  // One flag for every value a std::uint8_t can hold.
  std::vector<bool> seen(256);
  for (std::uint8_t p : strokes.pens)
    if (!seen[p]) seen[p] = true, order.push_back(p);
  return order;
}

Pen InkOf(const Pens& pens, std::uint8_t pen) {
  if (pen < pens.size()) return pens[pen];
  // Indices count from 0 and names from 1, so index 2 becomes "pen 3".
  return {0, "pen " + std::to_string(pen + 1)};
}

Plan PlanByPen(const Strokes& strokes, StepPoint start, bool shorterTravel, const Pens& pens) {
  Plan plan;
  plan.actions.reserve(strokes.points.size() + 3 * strokes.Count() + 2);
  PlanWriter w(plan);
  w.Add(PlanOp::PenUp);
  StepPoint at = start;
  for (std::uint8_t pen : PensInOrder(strokes)) {
    // firstAction is read before the pen's strokes are written. The reference holds only until the
    // next emplace_back, so it must not outlive this round of the loop.
    PlanPen& part =
        plan.pens.emplace_back(PlanPen{.firstAction = plan.actions.size(), .pen = pen, .ink = InkOf(pens, pen)});
    const Strokes own = StrokesOfPen(strokes, pen);
    const Strokes drawn = shorterTravel ? ShorterTravelStrokes(own, at) : own;
    w.Strokes(drawn, FileOrder(drawn), part.stats);
    // Replaces the writer's count, which is of the strokes as drawn, with the number the drawing
    // has for this pen.
    part.stats.strokes = own.Count();
    // The next pen's travel is ordered from where this one stops.
    if (drawn.Count() > 0) at = drawn.points.back();
  }
  // Steps are left out of this sum because CountSteps adds them to the plan and to its pen alike;
  // summing them here would count them twice.
  for (const PlanPen& p : plan.pens) {
    plan.stats.strokes += p.stats.strokes;
    plan.stats.penLifts += p.stats.penLifts;
  }
  CountSteps(plan, start);
  return plan;
}

}  // namespace

std::uint64_t PlanStats::TimeMicros(int speedIndex) const {
  const std::uint64_t p = StraightStepPeriod(speedIndex);
  // Ten steps of which four are diagonal take 14 periods.
  return (penDownSteps + penUpSteps + diagonalSteps) * p;
}

unsigned PlanProgress::Percent() const {
  // Also catches a plan without steps, which would divide by zero below.
  if (doneSteps >= steps) return 100;
  return unsigned(doneSteps * 100 / steps);
}

// The counts are unsigned, so a plot that took more steps than planned would wrap round without
// the test.
std::uint64_t PlanProgress::StepsLeft() const { return doneSteps >= steps ? 0 : steps - doneSteps; }

std::uint64_t PlanProgress::MicrosLeft(int speedIndex) const {
  // Of the steps left, no more than all can be diagonals.
  const std::uint64_t diagonalsLeft = std::min(doneDiagonals >= diagonals ? 0 : diagonals - doneDiagonals, StepsLeft());
  // With 3 steps and 5 diagonals left, the diagonals are cut to 3 and the result is 6 periods.
  return (StepsLeft() + diagonalsLeft) * StraightStepPeriod(speedIndex);
}

std::size_t PenPartAt(const Plan& plan, std::size_t action) {
  // The opening PenUp lies before the first part's firstAction and still falls to part 0.
  std::size_t part = 0;
  while (part + 1 < plan.pens.size() && plan.pens[part + 1].firstAction <= action) ++part;
  return part;
}

Plan PlanStrokes(const Strokes& strokes, const std::vector<OrderedStroke>& order, StepPoint start) {
  Plan plan;
  plan.actions.reserve(strokes.points.size() + 3 * order.size() + 1);
  PlanWriter w(plan);
  w.Add(PlanOp::PenUp);
  w.Strokes(strokes, order, plan.stats);
  CountSteps(plan, start);
  return plan;
}

Plan PlanDrawing(const Strokes& strokes, StepPoint start, bool shorterTravel, const Pens& pens) {
  // Needs both a pen for the strokes and a list of pens; with either empty, all is planned as one
  // pen's.
  if (!strokes.pens.empty() && !pens.empty()) return PlanByPen(strokes, start, shorterTravel, pens);
  if (!shorterTravel) return PlanStrokes(strokes, FileOrder(strokes), start);
  const Strokes drawn = ShorterTravelStrokes(strokes, start);
  Plan plan = PlanStrokes(drawn, FileOrder(drawn), start);
  plan.stats.strokes = strokes.Count();  // the drawing's, joined or not
  return plan;
}
