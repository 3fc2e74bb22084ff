/*
 * Picks the export format from a file name and turns the planned pens into text, either as one
 * string or piece by piece into a file. Both ways run through Export, which places the plans'
 * bounds on a sheet, makes the format's writer and lets WalkPlans drive it. The writer appends to
 * the caller's string; for a file, ToFile empties that string into the WholeFile at each flush,
 * and ExportFile writes the rest and commits.
 */
#include "drawing/export/PlanExport.h"

#include <memory>

#include "drawing/export/ExportPlacement.h"
#include "drawing/export/GcodeProfiles.h"
#include "drawing/export/GcodeText.h"
#include "drawing/export/HpglText.h"
#include "drawing/export/PlanWalk.h"
#include "drawing/export/SvgText.h"
#include "drawing/export/WholeFile.h"

namespace {

struct ExportSuffix {
  std::string_view suffix;  // lower case, with the dot
  ExportFormat format;
};

constexpr ExportSuffix kSuffixes[] = {
    {".gcode", ExportFormat::Gcode}, {".nc", ExportFormat::Gcode}, {".hpgl", ExportFormat::Hpgl},
    {".plt", ExportFormat::Hpgl},    {".svg", ExportFormat::Svg},
};

std::unique_ptr<PlotterText> WriterFor(ExportFormat format, TextTarget target, const ExportOptions& options) {
  switch (format) {
    case ExportFormat::Gcode: return std::make_unique<GcodeText>(target, WithOptions(ProfileOf(options), options));
    case ExportFormat::Hpgl: return std::make_unique<HpglText>(target);
    case ExportFormat::Svg: break;
  }
  return std::make_unique<SvgText>(target);
}

}  // namespace

std::optional<ExportFormat> ExportFormatOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::string lower(name);
  // Only ASCII letters are folded, so the locale has no say.
  for (char& c : lower) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  // The name must be longer than the suffix: "a.SVG" is SVG, while "dir/.svg" is no format.
  for (const ExportSuffix& s : kSuffixes)
    if (lower.size() > s.suffix.size() && lower.ends_with(s.suffix)) return s.format;
  return std::nullopt;
}

std::string WrongExportName(const std::string& path) {
  return path + ": the plan is exported as G-code (.gcode, .nc), HPGL (.hpgl, .plt) or SVG (.svg): give a name "
                "ending in one of these";
}

std::string ExportDialogFilter() { return "G-code (*.gcode *.nc);;HPGL (*.hpgl *.plt);;SVG (*.svg)"; }

namespace {

// The writer of format over the plans, its text in out, flushed as it grows when flush is given.
void Export(const Drawing& drawing, const std::vector<PenPlan>& plans, ExportFormat format,
            const ExportOptions& options, std::string& out, TextFlush flush, void* to) {
  const Placement sheet = PlaceOnSheet(PlanBounds(plans), OwnStepMm(drawing), options);
  // The writer keeps references to out, sheet and the drawing's name, so sheet is declared before
  // it and outlives it.
  const std::unique_ptr<PlotterText> writer = WriterFor(format, {out, sheet, drawing.name}, options);
  WalkPlans(plans, sheet, *writer, out, flush, to);
}

bool ToFile(void* file, std::string& text) {
  const bool ok = static_cast<WholeFile*>(file)->Write(text);
  text.clear();
  return ok;
}

}  // namespace

std::string ExportText(const Drawing& drawing, const std::vector<PenPlan>& plans, ExportFormat format,
                       const ExportOptions& options) {
  std::string out;
  // About 24 characters a move.
  std::size_t actions = 0;
  for (const PenPlan& p : plans) actions += p.plan.actions.size();
  out.reserve(actions * 24 + 1024);
  Export(drawing, plans, format, options, out, nullptr, nullptr);
  return out;
}

std::string ExportFile(const std::string& path, const Drawing& drawing, const std::vector<PenPlan>& plans,
                       ExportFormat format, const ExportOptions& options) {
  WholeFile file(path);
  if (!file.error().empty()) return file.error();
  std::string piece;
  // The walk looks at the size after each action, so a piece can run a little past 1 MiB; the
  // extra 4096 bytes leave room for that.
  piece.reserve((1 << 20) + 4096);
  Export(drawing, plans, format, options, piece, ToFile, &file);
  // Writes what is left since the last flush. If a flush failed, the walk stopped early, and Write
  // answers false again because the error stays, so the cut text is not renamed into place.
  if (!file.Write(piece)) return file.error();
  return file.Commit();
}
