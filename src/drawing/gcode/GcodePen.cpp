/*
 * Keeps running extremes of the Z heights and servo angles and the first tool, one value at a
 * time, then picks the pen rule from those totals. Every Add call must therefore come before
 * ChoosePenRule.
 */
#include "drawing/gcode/GcodePen.h"

void PenSurvey::AddZ(double z) {
  if (zLevels == 0) zMin = zMax = z;
  if (z < zMin) zMin = z;
  if (z > zMax) zMax = z;
  zLevels = zMax - zMin > kSameZ ? 2 : 1;
}

void PenSurvey::AddTool(int tool) {
  if (firstTool == 0) firstTool = tool;
  toolsDiffer = toolsDiffer || tool != firstTool;
}

void PenSurvey::AddServo(double s) {
  if (s >= 255) return;
  if (servoAngles == 0) servoMin = servoMax = s;
  if (s < servoMin) servoMin = s;
  if (s > servoMax) servoMax = s;
  servoAngles = servoMax > servoMin ? 2 : 1;
}

PenChoice ChoosePenRule(const PenSurvey& survey) {
  const bool servo = survey.servoAngles > 0;
  if (survey.zLevels == 2) {
    // Z from -1 to 5 gives pen down at or below 0; Z from 2 to 5 never crosses 0, so the lowest,
    // 2, is used.
    const bool straddles = survey.zMin <= 0 && survey.zMax > 0;
    return {PenRule::ZLevel, straddles ? 0.0 : survey.zMin,
            servo ? "G-code servo commands (M280, M300) are ignored: Z lowers the pen" : ""};
  }
  if (survey.laser)
    return {PenRule::Laser, 0, servo ? "G-code servo commands (M280, M300) are ignored: M3 to M5 switch the pen" : ""};
  if (survey.servoAngles == 2) return {PenRule::Servo, survey.servoMin, ""};
  return {PenRule::Motion, 0, servo ? "G-code servo commands (M280, M300) set one angle only: ignored" : ""};
}
