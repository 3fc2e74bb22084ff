#include "drawing/InfoText.h"

namespace {

const char* const speedNames[4] = {"medium", "slow", "medium", "fast"};

}  // namespace

std::string Seconds(std::uint64_t micros) {
  const std::uint64_t ms = micros / 1000;
  std::string frac = std::to_string(ms % 1000);
  frac.insert(0, 3 - frac.size(), '0');
  return std::to_string(ms / 1000) + "." + frac + " s";
}

std::string InfoText(const Drawing& drawing, const PlanStats& stats) {
  std::string t = "drawing: " + drawing.name + "\n";
  t += "strokes: " + std::to_string(stats.strokes) + "\n";
  t += "pen lifts: " + std::to_string(stats.penLifts) + "\n";
  t += "pen-down steps: " + std::to_string(stats.penDownSteps) + "\n";
  t += "pen-up steps: " + std::to_string(stats.penUpSteps) + "\n";
  for (int speed = 1; speed <= 3; ++speed)
    t += std::string("time at ") + speedNames[speed] + ": " + Seconds(stats.TimeMicros(speed)) + "\n";
  for (const std::string& w : drawing.warnings) t += "warning: " + w + "\n";
  return t;
}

std::string DrawingSummary(const Drawing& drawing, const PlanStats& stats, int speedIndex) {
  const int speed = speedIndex >= 1 && speedIndex <= 3 ? speedIndex : 2;
  return drawing.name + ": " + std::to_string(stats.strokes) + " strokes, " + std::to_string(stats.penLifts) +
         " pen lifts, " + Seconds(stats.TimeMicros(speed)) + " at " + speedNames[speed];
}
