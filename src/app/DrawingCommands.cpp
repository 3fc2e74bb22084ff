#include "app/DrawingCommands.h"

#include "app/SheetRender.h"
#include "drawing/Drawing.h"
#include "drawing/InfoText.h"
#include "drawing/Plan.h"

namespace {

CommandOutput Failed(const std::string& message) { return {1, {}, "gryx: " + message + "\n"}; }

}  // namespace

CommandOutput RunInfo(const CommandLine& options) {
  const DrawingOrError read = LoadDrawing(options.file);
  if (!read.drawing) return Failed(read.error.Message());
  const Plan plan = PlanDrawing(read.drawing->strokes, {0, 0}, options.sort);
  return {0, InfoText(*read.drawing, plan.stats), {}};
}

CommandOutput RunRender(const CommandLine& options) {
  const DrawingOrError read = LoadDrawing(options.file);
  if (!read.drawing) return Failed(read.error.Message());
  const Plan plan = PlanDrawing(read.drawing->strokes, {0, 0}, options.sort);
  const std::string error = WriteSheetPng(*PlotOnFreshSheet(plan), options.out);
  if (!error.empty()) return Failed(options.out + ": " + error);
  return {};
}
