#include "fuzz/DrawingChecks.h"

#include <cstdlib>
#include <string>

#include "drawing/InfoText.h"
#include "drawing/model/Limits.h"
#include "fuzz/FuzzTarget.h"

namespace {

std::string Shown(StepPoint p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

bool OnPaper(StepPoint p) {
  const int half = int(kFitSize / 2);
  return std::abs(p.x) <= half && std::abs(p.y) <= half;
}

// In file order every point after a stroke's first is drawn once; the shorter travel joins
// strokes and enters closed ones elsewhere, so only its moves and counts are held.
void CheckPlan(const Strokes& s, const Plan& plan, bool fileOrder) {
  std::size_t draws = 0;
  for (const PlanAction& a : plan.actions) {
    if (a.op == PlanOp::Draw) ++draws;
    if ((a.op == PlanOp::Draw || a.op == PlanOp::Travel) && !OnPaper({a.x, a.y}))
      Fault("a planned move off the fitted square", Shown({a.x, a.y}));
  }
  if (plan.stats.strokes != s.Count())
    Fault("not every stroke planned once", std::to_string(plan.stats.strokes) + " of " + std::to_string(s.Count()));
  if (fileOrder && draws != s.points.size() - s.Count())
    Fault("a point drawn more or less than once", std::to_string(draws) + " draws");
  if (plan.stats.penLifts == 0 || plan.stats.penLifts > plan.stats.strokes)
    Fault("pen lifts beyond the strokes", std::to_string(plan.stats.penLifts) + " lifts");
}

}  // namespace

void CheckStrokes(const Strokes& s) {
  if (s.Count() == 0) Fault("fitted strokes without a stroke", "");
  if (s.points.size() > kMaxPoints) Fault("more fitted points than the limit", std::to_string(s.points.size()));
  for (std::size_t i = 0; i < s.Count(); ++i) {
    const std::string which = "stroke " + std::to_string(i);
    if (s.starts[i] >= s.points.size() || (i > 0 && s.starts[i] <= s.starts[i - 1]))
      Fault("an empty fitted stroke", which);
    const auto stroke = s.Stroke(i);
    for (std::size_t k = 0; k < stroke.size(); ++k) {
      if (!OnPaper(stroke[k])) Fault("a fitted point off the square", Shown(stroke[k]) + " in " + which);
      if (k > 0 && stroke[k] == stroke[k - 1])
        Fault("a fitted point repeated in a row", Shown(stroke[k]) + " in " + which);
    }
  }
}

void CheckPlans(const Strokes& s, StepPoint start) {
  const Plan file = PlanDrawing(s, {0, 0}, false);
  const Plan shorter = PlanDrawing(s, {0, 0}, true);
  CheckPlan(s, file, true);
  CheckPlan(s, shorter, false);
  if (shorter.stats.penUpSteps > file.stats.penUpSteps)
    Fault("the shorter travel longer than file order",
          std::to_string(shorter.stats.penUpSteps) + " > " + std::to_string(file.stats.penUpSteps));
  CheckPlan(s, PlanDrawing(s, start, true), false);
}

void CheckInfo(const Drawing& d) {
  const PlanStats stats = PlanDrawing(d.strokes, {0, 0}, false).stats;
  const std::string text = InfoText(d, stats);
  std::size_t lines = 0;
  for (std::size_t at = 0; at < text.size(); ++lines) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) Fault("an --info line without its newline", text.substr(at));
    CheckMessage("--info line", std::string_view(text).substr(at, end - at));
    at = end + 1;
  }
  if (lines != 8 + d.warnings.size()) Fault("--info not one line per figure and per warning", text);
  for (int speed = 1; speed <= 3; ++speed) CheckMessage("menu summary", DrawingSummary(d, stats, speed));
}

StepPoint StartOf(std::string_view bytes) {
  std::uint32_t h = 2166136261u;
  for (const char c : bytes.substr(0, 64)) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return {std::int16_t(int(h % 641) - 320), std::int16_t(int((h / 641) % 641) - 320)};
}
