// The drawing planned pen by pen.
#include <cstdio>

#include "drawing/export/PlanExport.h"

namespace {

// "#rrggbb" of a colour $00BBGGRR.
std::string ColourText(std::uint32_t c) {
  char t[8];
  // Red is the low byte: 0x00FF8000 gives "#0080ff". The seven characters and the closing null
  // just fill t.
  std::snprintf(t, sizeof t, "#%02x%02x%02x", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF),
                unsigned((c >> 16) & 0xFF));
  return t;
}

Strokes StrokesOfPen(const Strokes& all, std::size_t pen) {
  Strokes s;
  for (std::size_t i = 0; i < all.Count(); ++i) {
    if (all.PenOf(i) != pen) continue;
    const auto points = all.Stroke(i);
    // The offset is taken before the points go in, so that it names the stroke's first point.
    s.starts.push_back(std::uint32_t(s.points.size()));
    s.points.insert(s.points.end(), points.begin(), points.end());
  }
  return s;
}

// Where the plan leaves the pen: its last move's end.
StepPoint EndOf(const Plan& plan, StepPoint start) {
  // Searched from the back, since pen actions may follow the last move. A plan without moves
  // leaves the pen at start.
  for (auto a = plan.actions.rbegin(); a != plan.actions.rend(); ++a)
    if (a->op == PlanOp::Travel || a->op == PlanOp::Draw) return {a->x, a->y};
  return start;
}

}  // namespace

std::vector<PenPlan> PlanPens(const Drawing& drawing, bool shorterTravel) {
  std::vector<PenPlan> plans;
  if (drawing.pens.size() <= 1) {
    PenPlan one{.pen = {}, .plan = PlanDrawing(drawing.strokes, {0, 0}, shorterTravel)};
    if (!drawing.pens.empty()) one.pen = {1, drawing.pens[0].name, ColourText(drawing.pens[0].colour)};
    plans.push_back(std::move(one));
    return plans;
  }
  StepPoint at{0, 0};
  for (std::size_t pen = 0; pen < drawing.pens.size(); ++pen) {
    const Strokes strokes = StrokesOfPen(drawing.strokes, pen);
    // A pen without strokes yields no plan and leaves at alone, but numbers still follow the
    // index: with only the first and third pens in use, they are 1 and 3.
    if (strokes.Count() == 0) continue;
    Plan plan = PlanDrawing(strokes, at, shorterTravel);
    at = EndOf(plan, at);
    const ExportPen p{int(pen) + 1, drawing.pens[pen].name, ColourText(drawing.pens[pen].colour)};
    plans.push_back({p, std::move(plan)});
  }
  return plans;
}
