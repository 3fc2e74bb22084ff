// The export's options as the command line gives them, each value checked where it is set.
#include <charconv>
#include <cmath>
#include <optional>

#include "drawing/export/ExportPlacement.h"
#include "drawing/export/GcodeProfiles.h"
#include "drawing/export/NumberText.h"
#include "drawing/export/PlanExport.h"

namespace {

struct NamedPage {
  std::string_view name;
  PageSize size;
};

constexpr NamedPage kPages[] = {
    {"a3", {297, 420}},
    {"a4", {210, 297}},
    {"a5", {148, 210}},
    {"letter", {215.9, 279.4}},
};

constexpr double kLargest = 10'000;  // mm: no sheet, margin or feed beyond makes sense

std::string Lower(std::string_view s) {
  std::string l(s);
  for (char& c : l) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return l;
}

// A whole finite number, optionally followed by suffix.
std::optional<double> Number(std::string_view s, std::string_view suffix = {}) {
  if (!suffix.empty() && s.ends_with(suffix)) s.remove_suffix(suffix.size());
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<PageSize> Page(std::string_view value) {
  const std::string l = Lower(value);
  for (const NamedPage& p : kPages)
    if (l == p.name) return p.size;
  std::string_view s = l;
  if (!s.ends_with("mm")) return std::nullopt;
  s.remove_suffix(2);
  const std::size_t x = s.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<double> w = Number(s.substr(0, x)), h = Number(s.substr(x + 1));
  if (!w || !h || *w <= 0 || *h <= 0 || *w > kLargest || *h > kLargest) return std::nullopt;
  return PageSize{*w, *h};
}

std::string Wrong(std::string_view name, std::string_view value, const std::string& why) {
  return std::string(name) + " " + std::string(value) + ": " + why;
}

// A number within lo..hi into target, or the reason.
std::string SetNumber(std::optional<double>& target, std::string_view name, std::string_view value, double lo,
                      double hi, bool loIncluded, const std::string& what) {
  const std::optional<double> v = Number(value);
  if (!v || *v > hi || (loIncluded ? *v < lo : *v <= lo)) return Wrong(name, value, "give " + what);
  target = v;
  return {};
}

}  // namespace

ExportOptionKind ExportOptionOf(std::string_view name) {
  if (name == "--landscape") return ExportOptionKind::Flag;
  for (std::string_view v :
       {"--page", "--margin", "--gcode", "--feed", "--pen-feed", "--pen-up", "--pen-down", "--dwell"})
    if (name == v) return ExportOptionKind::Value;
  return ExportOptionKind::None;
}

std::string SetExportOption(ExportOptions& o, std::string_view name, std::string_view value) {
  if (name == "--landscape") {
    o.landscape = true;
    return {};
  }
  if (name == "--page") {
    o.page = Page(value);
    return o.page ? "" : Wrong(name, value, "not a page size: give A3, A4, A5, letter or WIDTHxHEIGHTmm (200x300mm)");
  }
  if (name == "--margin") {
    const std::optional<double> v = Number(value, "mm");
    if (!v || *v < 0 || *v > kLargest) return Wrong(name, value, "give the margin in millimetres, 0 or more");
    o.marginMm = *v;
    return {};
  }
  if (name == "--gcode") {
    if (!FindGcodeProfile(value)) return Wrong(name, value, "not a G-code profile: give " + GcodeProfileNames());
    o.profile = std::string(value);
    return {};
  }
  if (name == "--feed") return SetNumber(o.feed, name, value, 0, 1e6, false, "a feed in mm/min above 0");
  if (name == "--pen-feed") return SetNumber(o.penFeed, name, value, 0, 1e6, false, "a feed in mm/min above 0");
  if (name == "--pen-up")
    return SetNumber(o.penUp, name, value, -1e6, 1e6, true, "a level: an S value, an angle or a Z in mm");
  if (name == "--pen-down")
    return SetNumber(o.penDown, name, value, -1e6, 1e6, true, "a level: an S value, an angle or a Z in mm");
  if (name == "--dwell")
    return SetNumber(o.dwell, name, value, 0, 60, true, "the seconds to wait after each pen move, 0 to 60");
  return std::string(name) + ": not an export option";
}

std::string CheckExportOptions(const ExportOptions& o, ExportFormat format) {
  const std::optional<PageSize> page = OrientedPage(o);
  if (o.landscape && !page) return "--landscape turns a page: give --page too";
  if (page && (2 * o.marginMm >= page->widthMm || 2 * o.marginMm >= page->heightMm))
    return "--margin " + NumberText(o.marginMm) + ": leaves no room on a page of " + NumberText(page->widthMm) + " x " +
           NumberText(page->heightMm) + " mm";
  const bool gcodeOptions = o.profile || o.feed || o.penFeed || o.penUp || o.penDown || o.dwell;
  if (format != ExportFormat::Gcode && gcodeOptions)
    return "--gcode, --feed, --pen-feed, --pen-up, --pen-down and --dwell are for G-code: the output is not a "
           ".gcode or .nc file";
  return format == ExportFormat::Gcode ? CheckLevels(o) : "";
}

std::string ExportOptionsHelp() {
  return "  --page A4|A3|A5|letter|WxHmm   fit the exported plan into a page, centred (else its own size)\n"
         "  --margin MM, --landscape       the page's margin; the page laid on its long side\n"
         "  --gcode PROFILE                " +
         GcodeProfileNames() +
         " (grbl-servo unless given)\n"
         "  --feed, --pen-feed MM/MIN      G-code's feeds: drawing, and the Z moves of the pen\n"
         "  --pen-up, --pen-down LEVEL     G-code's pen levels: S, angle, Z in mm or laser power\n"
         "  --dwell SECONDS                G-code's wait after each pen move\n";
}
