#pragma once
// How a G-code file lowers its pen, chosen once per file from what its moves and codes use, in
// this order:
//  1. Z takes two or more values: the pen is down at Z <= 0 when they straddle 0 (some at or
//     below it, some above), else at the lowest; M3, M4 and M5 then drive a spindle only;
//  2. else M3 or M4 appear: they switch a laser (or pen) on and M5 off; while it is on, G1 to G3
//     draw unless the power S in force is 0, and G0 travels, as laser-mode controllers fire;
//  3. else servo pens, M300 S.. (with P or without S it is a tone) and M280 P.. S..: S 255 or
//     more switches the servo off and changes nothing; the lowest S lowers the pen, any other
//     raises it. A file with one angle alone cannot do both and falls through;
//  4. else G0 travels and G1 to G3 draw.
// A single Z value falls through as well.
#include <string>

enum class PenRule { ZLevel, Laser, Servo, Motion };

// Z levels closer than this are one level (in mm), so that sums of relative moves match.
inline constexpr double kSameZ = 1e-6;

// What a first reading of the file finds.
struct PenSurvey {
  int zLevels = 0;  // 0, 1, or 2 for two or more
  double zMin = 0, zMax = 0;
  bool laser = false;   // M3 or M4 met
  int servoAngles = 0;  // 0, 1, or 2 for two or more; S 255 and above not counted
  double servoMin = 0, servoMax = 0;
  // The tools M6 changes to: the first, and whether any other follows. A file of one tool is
  // plotted with one pen, its M6 ignored.
  int firstTool = 0;  // 0: no change met
  bool toolsDiffer = false;

  void AddZ(double z);
  void AddServo(double s);
  void AddTool(int tool);
};

struct PenChoice {
  PenRule rule = PenRule::Motion;
  double downAt = 0;    // ZLevel: down at Z <= downAt; Servo: down at S == downAt
  std::string warning;  // for the servo codes of a file that follows another rule
};

PenChoice ChoosePenRule(const PenSurvey& survey);
