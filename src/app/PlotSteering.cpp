// Following and steering a running plot from the window: its progress in the caption and the
// menu's summary line, pausing and resuming it, and the preview of the plan.
#include <QAction>
#include <QCheckBox>
#include <QScreen>

#include "app/DrawingSession.h"
#include "app/NonModal.h"
#include "app/PreviewPlace.h"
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
  // Every running plot ends for a close before its next step: each pauses there, and a pause
  // ends when it finds the close asked for. A demonstration goes on to its end.
  OnCloseDeferred = [this] {
    for (PlotRun* run = m.demo.plots.innermost; run; run = run->outer) run->pauseWanted = true;
  };
  // Whatever moved the carriage or changed the drawing has run its course by then.
  OnHandlersEnded = [this] {
    drawings.RefreshPreview();
    drawings.StartReplacement();
  };
}

std::string TForm1::RunProgressText(const PlotRun& run) const {
  const bool paused = run.paused && !run.penChange;  // a change of pen says so itself
  if (m.demo.plots.fullSpeed && run.stepsPerSecond > 0)
    return ProgressTextAtRate(run.name, run.progress, run.stepsPerSecond, host.stepMode, paused) + PenChangeText(run);
  return ProgressText(run.name, run.progress, m.pacing.speedIndex, host.stepMode, paused) + PenChangeText(run);
}

void TForm1::ShowPlotProgress() {
  const PlotRun* run = m.demo.plots.innermost;
  std::string caption = "Gryx simulator";
  if (run) caption += " — " + RunProgressText(*run);
  if (windowTitle().toStdString() != caption) SetCaption(caption);
  drawings.ShowSummary();
  drawings.ShowSteering();
}

void DrawingSession::ShowSteering() {
  const PlotRun* run = form_.m.demo.plots.innermost;
  pauseItem->setEnabled(run != nullptr);
  pauseItem->setText(run && run->pauseWanted ? "Resume the plot" : "Pause the plot");
  RefreshPreview();
}

void DrawingSession::RefreshPreview() {
  if (previewWindow && previewWindow->isVisible()) previewWindow->Refresh();
}

// A handler like the controls' own, so that a plot waiting in its pause sees the change.
void TForm1::pauseItemClick() {
  const THandlerScope scope;
  TogglePause(m.demo.plots);
}

namespace {

// The preview's frame beside the window's, on the window's screen; the frame round the preview is
// taken to be the window manager's frame round the main window, as measured there.
void PlaceBesideTheWindow(QWidget& preview, const QWidget& form) {
  const QWidget& window = *form.window();  // the form's own, or the one that scrolls it
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect a = screen->availableGeometry();
  const QRect f = window.frameGeometry();
  const QSize frame = f.size() - window.size();
  const TPoint p = PlaceBeside({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()},
                               {f.left(), f.top(), f.left() + f.width(), f.top() + f.height()},
                               preview.width() + frame.width(), preview.height() + frame.height());
  preview.move(p.x, p.y);
}

}  // namespace

void DrawingSession::ShowPreview() {
  if (!lastDrawing) return;
  if (!previewWindow) previewWindow = new TPreviewWindow(form_);
  previewWindow->Refresh();
  if (!previewWindow->isVisible()) PlaceBesideTheWindow(*previewWindow, form_);
  ShowNonModal(previewWindow);
}
