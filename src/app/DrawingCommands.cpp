#include "app/DrawingCommands.h"

#include "app/PlanPreview.h"
#include "app/SheetRender.h"
#include "drawing/Drawing.h"
#include "drawing/InfoText.h"
#include "drawing/export/PlanExport.h"
#include "drawing/plan/Plan.h"

namespace {

CommandOutput Failed(const std::string& message) { return {1, {}, "gryx: " + message + "\n"}; }

// The file read and planned from the origin, then use(drawing, plan); a refused file's reason.
// What was done gets the drawing's warnings on stderr, as every mode prints them; a refusal is
// its one line.
template <typename Use>
CommandOutput WithPlan(const CommandLine& options, Use&& use) {
  Result<Drawing> read = LoadDrawing(options.file, options.hiding);
  if (!read) return Failed(read.reason());
  if (options.onePen) TakeOnePen(*read);
  CommandOutput done = use(*read, PlanDrawing(read->strokes, {0, 0}, options.sort, read->pens));
  if (done.status == 0) done.err = WarningLines(*read) + done.err;
  return done;
}

// The outcome of writing the PNG named on the command line.
CommandOutput Written(const CommandLine& options, const std::string& error) {
  if (!error.empty()) return Failed(options.out + ": " + error);
  return {};
}

}  // namespace

CommandOutput RunInfo(const CommandLine& options) {
  return WithPlan(options, [](const Drawing& drawing, const Plan& plan) {
    return CommandOutput{0, InfoFigures(drawing.name, plan.stats) + HidingLine(drawing.hiding) + PenLines(plan), {}};
  });
}

CommandOutput RunRender(const CommandLine& options) {
  return WithPlan(options, [&](const Drawing&, const Plan& plan) {
    return Written(options, WriteSheetPng(*PlotOnFreshSheet(plan), options.out));
  });
}

CommandOutput RunPreview(const CommandLine& options) {
  return WithPlan(options, [&](const Drawing& drawing, const Plan& plan) {
    const PlanPreview preview(plan, {0, 0}, drawing.name);
    const QImage image = BitmapImage(preview.Picture(), {0, 0, kPreviewWidth, kPreviewHeight});
    return Written(options, WritePng(image, options.out));
  });
}

// Planned pen by pen, as the export writes it.
CommandOutput RunExport(const CommandLine& options) {
  const Result<Drawing> read = LoadDrawing(options.file, options.hiding);
  if (!read) return Failed(read.reason());
  CommandOutput done = Written(options, ExportFile(options.out, *read, PlanPens(*read, options.sort),
                                                   options.exportFormat, options.exportOptions));
  if (done.status == 0) done.err = WarningLines(*read);
  return done;
}
