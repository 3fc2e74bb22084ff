#pragma once
// The pen machines that G-code is written for: how each lowers and raises its pen, the levels,
// feeds and dwell it takes unless told otherwise, and how it is asked for another pen.
#include <span>
#include <string>
#include <string_view>

enum class GcodePenBy {
  SpindleS,     // M3 S<level>, the servo on GRBL's spindle output
  ZAxis,        // G0 Z<up>, G1 Z<down> F<pen feed>
  MarlinServo,  // M280 P0 S<angle>
  Laser,        // M4 S<power>, M5
};

struct GcodeProfile {
  std::string_view name;
  GcodePenBy penBy;
  double up, down;  // levels: S values, Z heights in mm, angles; a laser's power when down
  double feed;      // mm/min of the pen-down moves
  double penFeed;   // mm/min of the Z moves
  double dwell;     // seconds after the pen moves
  bool dwellInMs;   // G4 P in milliseconds (Marlin), else seconds (GRBL)
  bool toolChange;  // another pen by T n M6, else by M0 with a comment
  bool endsWithM2;
};

std::span<const GcodeProfile> GcodeProfiles();
const GcodeProfile* FindGcodeProfile(std::string_view name);
// "grbl-servo, grbl-z, ..."
std::string GcodeProfileNames();

struct ExportOptions;
// The profile the options name, grbl-servo unless they name one.
const GcodeProfile& ProfileOf(const ExportOptions& options);
// The profile with the levels, feeds and dwell that the options give.
GcodeProfile WithOptions(const GcodeProfile& profile, const ExportOptions& options);
// Why the options' levels cannot work for the profile, or empty.
std::string CheckLevels(const ExportOptions& options);
