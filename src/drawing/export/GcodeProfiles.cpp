#include "drawing/export/GcodeProfiles.h"

#include "drawing/export/NumberText.h"
#include "drawing/export/PlanExport.h"

namespace {

constexpr GcodeProfile kProfiles[] = {
    {"grbl-servo", GcodePenBy::SpindleS, 50, 30, 2000, 0, 0.15, false, false, true},
    {"grbl-z", GcodePenBy::ZAxis, 5, 0, 2000, 500, 0, false, false, true},
    {"cnc-z", GcodePenBy::ZAxis, 5, 0, 2000, 500, 0, false, true, true},
    {"marlin-servo", GcodePenBy::MarlinServo, 90, 50, 3000, 0, 0.15, true, false, false},
    {"laser", GcodePenBy::Laser, 0, 1000, 1500, 0, 0, false, false, true},
};

}  // namespace

std::span<const GcodeProfile> GcodeProfiles() { return kProfiles; }

const GcodeProfile* FindGcodeProfile(std::string_view name) {
  for (const GcodeProfile& p : kProfiles)
    if (p.name == name) return &p;
  return nullptr;
}

std::string GcodeProfileNames() {
  std::string names;
  for (const GcodeProfile& p : kProfiles) (names += names.empty() ? "" : ", ") += p.name;
  return names;
}

const GcodeProfile& ProfileOf(const ExportOptions& options) {
  const GcodeProfile* p = options.profile ? FindGcodeProfile(*options.profile) : nullptr;
  return p ? *p : kProfiles[0];
}

GcodeProfile WithOptions(const GcodeProfile& profile, const ExportOptions& options) {
  GcodeProfile p = profile;
  p.up = options.penUp.value_or(p.up);
  p.down = options.penDown.value_or(p.down);
  p.feed = options.feed.value_or(p.feed);
  p.penFeed = options.penFeed.value_or(p.penFeed);
  p.dwell = options.dwell.value_or(p.dwell);
  return p;
}

std::string CheckLevels(const ExportOptions& options) {
  const GcodeProfile p = WithOptions(ProfileOf(options), options);
  const std::string name(p.name);
  if (p.penBy == GcodePenBy::Laser && options.penUp)
    return "--pen-up: " + name + " switches off with M5 and takes no pen-up level";
  if (p.penBy == GcodePenBy::Laser && p.down <= 0) return "--pen-down: " + name + " needs a power above 0";
  if (p.penBy != GcodePenBy::ZAxis && options.penFeed)
    return "--pen-feed: " + name + " moves no Z: the pen feed is for grbl-z and cnc-z";
  if (p.penBy == GcodePenBy::ZAxis && p.down >= p.up)
    return "--pen-down " + NumberText(p.down) + ": the pen's Z down must be below its Z up, " + NumberText(p.up);
  if (p.up == p.down) return "--pen-up and --pen-down: the same level cannot raise the pen";
  return {};
}
