#include "drawing/InfoText.h"

#include <cmath>

namespace {

const char* const speedNames[4] = {"medium", "slow", "medium", "fast"};

std::string TwoDigits(std::uint64_t n) {
  std::string t = std::to_string(n);
  if (t.size() < 2) t.insert(t.begin(), '0');
  return t;
}

}  // namespace

std::string Seconds(std::uint64_t micros) {
  const std::uint64_t ms = micros / 1000;
  std::string frac = std::to_string(ms % 1000);
  frac.insert(0, 3 - frac.size(), '0');
  return std::to_string(ms / 1000) + "." + frac + " s";
}

std::string InfoFigures(std::string_view name, const PlanStats& stats) {
  std::string t = "drawing: " + std::string(name) + "\n";
  t += "strokes: " + std::to_string(stats.strokes) + "\n";
  t += "pen lifts: " + std::to_string(stats.penLifts) + "\n";
  t += "pen-down steps: " + std::to_string(stats.penDownSteps) + "\n";
  t += "pen-up steps: " + std::to_string(stats.penUpSteps) + "\n";
  for (int speed = 1; speed <= 3; ++speed)
    t += std::string("time at ") + speedNames[speed] + ": " + Seconds(stats.TimeMicros(speed)) + "\n";
  return t;
}

std::string WarningLines(const Drawing& drawing) {
  std::string t;
  for (const std::string& w : drawing.warnings) t += "warning: " + w + "\n";
  return t;
}

std::string HidingLine(const HidingFigures& h) {
  if (!h.applied) return {};
  const double total = h.plotted + h.hidden;
  const long tenths = total > 0 ? std::lround(1000 * h.hidden / total) : 0;
  std::string t = "hidden: " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) +
                  " % of the outlines' length, covered or on no visible edge";
  if (h.hatchLines > 0) t += "; hatching: " + GroupedCount(h.hatchLines) + " lines";
  return t + "\n";
}

std::string InfoText(const Drawing& drawing, const PlanStats& stats) {
  return InfoFigures(drawing.name, stats) + HidingLine(drawing.hiding) + WarningLines(drawing);
}

std::string PenPartName(const Plan& plan, std::size_t i) {
  return "pen " + std::to_string(i + 1) + " of " + std::to_string(plan.pens.size()) + " (" + plan.pens[i].ink.name +
         ")";
}

std::string PenLines(const Plan& plan) {
  std::string t;
  if (plan.pens.empty()) return t;
  t += "pen changes: " + std::to_string(plan.pens.size() - 1) + "\n";
  for (std::size_t i = 0; i < plan.pens.size(); ++i) {
    const PlanStats& s = plan.pens[i].stats;
    t += PenPartName(plan, i) + ": " + std::to_string(s.strokes) + " strokes, " + std::to_string(s.penLifts) +
         " pen lifts, " + std::to_string(s.penDownSteps) + " pen-down steps, " + std::to_string(s.penUpSteps) +
         " pen-up steps\n";
  }
  return t;
}

std::string DrawingSummary(const Drawing& drawing, const PlanStats& stats, int speedIndex) {
  const int speed = speedIndex >= 1 && speedIndex <= 3 ? speedIndex : 2;
  return drawing.name + ": " + std::to_string(stats.strokes) + " strokes, " + std::to_string(stats.penLifts) +
         " pen lifts, " + Seconds(stats.TimeMicros(speed)) + " at " + speedNames[speed];
}

std::string GroupedCount(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string t;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) t += ',';
    t += digits[i];
  }
  return t;
}

std::string ClockTime(std::uint64_t micros) {
  const std::uint64_t s = micros / 1'000'000 + (micros % 1'000'000 != 0);
  if (s < 3600) return std::to_string(s / 60) + ":" + TwoDigits(s % 60);
  return std::to_string(s / 3600) + ":" + TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60);
}

namespace {

std::string ProgressWithTime(std::string_view name, const PlanProgress& progress, std::uint64_t microsLeft,
                             bool stepMode, bool paused) {
  std::string t = std::string(name) + " · " + std::to_string(progress.Percent()) + " % · ";
  if (stepMode) {
    const std::uint64_t left = progress.StepsLeft();
    t += GroupedCount(left) + (left == 1 ? " step left" : " steps left");
  } else {
    t += ClockTime(microsLeft) + " left";
  }
  if (paused) t += " · paused";
  return t;
}

}  // namespace

std::string ProgressText(std::string_view name, const PlanProgress& progress, int speedIndex, bool stepMode,
                         bool paused) {
  return ProgressWithTime(name, progress, progress.MicrosLeft(speedIndex), stepMode, paused);
}

std::string ProgressTextAtRate(std::string_view name, const PlanProgress& progress, double stepsPerSecond,
                               bool stepMode, bool paused) {
  const double micros = stepsPerSecond > 0 ? double(progress.StepsLeft()) * 1e6 / stepsPerSecond : 0;
  return ProgressWithTime(name, progress, std::uint64_t(micros), stepMode, paused);
}
