// Following and steering a running plot from the window: its progress in the caption and the
// menu's summary line, pausing and resuming it, and the preview of the plan.
#include <QAction>
#include <QCheckBox>

#include "app/NonModal.h"
#include "app/PreviewWindow.h"
#include "app/Unit1.h"
#include "demos/PlotRun.h"
#include "drawing/InfoText.h"
#include "platform/qt/Pump.h"

void TForm1::CreatePlotSteering() {
  m.demo.plots.onProgress = [this] { ShowPlotProgress(); };
  // The steps left instead of the time, or back.
  connect(stepBtn, &QCheckBox::toggled, this, [this] {
    if (m.demo.plots.innermost) ShowPlotProgress();
  });
  // Whatever moved the carriage or changed the drawing has run its course by then.
  OnHandlersEnded = [this] {
    if (previewWindow && previewWindow->isVisible()) previewWindow->Refresh();
  };
}

std::string TForm1::RunProgressText(const PlotRun& run) const {
  if (m.demo.plots.fullSpeed && run.stepsPerSecond > 0)
    return ProgressTextAtRate(run.name, run.progress, run.stepsPerSecond, host.stepMode, run.paused);
  return ProgressText(run.name, run.progress, m.pacing.speedIndex, host.stepMode, run.paused);
}

void TForm1::ShowPlotProgress() {
  const PlotRun* run = m.demo.plots.innermost;
  std::string caption = "Gryx simulator";
  if (run) caption += " — " + RunProgressText(*run);
  if (windowTitle().toStdString() != caption) SetCaption(caption);
  ShowSummary();
  pauseItem->setEnabled(run != nullptr);
  pauseItem->setText(run && run->pauseWanted ? "Resume the plot" : "Pause the plot");
  if (previewWindow && previewWindow->isVisible()) previewWindow->Refresh();
}

// A handler like the controls' own, so that a plot waiting in its pause sees the change.
void TForm1::pauseItemClick() {
  const THandlerScope scope;
  TogglePause(m.demo.plots);
}

void TForm1::previewItemClick() {
  if (!lastDrawing) return;
  if (!previewWindow) previewWindow = new TPreviewWindow(*this);
  previewWindow->Refresh();
  ShowNonModal(previewWindow);
}
