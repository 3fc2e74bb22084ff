// The machine picture's right-click menu: plotting a drawing file, the stroke order, steering and
// previewing the plot, the last drawing, exporting its plan, and keeping the sheet.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "app/DrawingSession.h"
#include "app/Unit1.h"
#include "app/WarningBar.h"
#include "demos/PlotRun.h"
#include "drawing/InfoText.h"

void DrawingSession::CreateMenu() {
  TForm1& f = form_;
  // The picture's own: a popup window, not one of the window's controls.
  PopupMenu1 = new QMenu(f.PaintBox1);
  plotItem = PopupMenu1->addAction("Plot a drawing…");
  plotItem->setShortcut(QKeySequence::Open);
  shorterItem = PopupMenu1->addAction("Shorter pen-up travel");
  shorterItem->setCheckable(true);
  fullSpeedItem = PopupMenu1->addAction("Plot at full speed");
  fullSpeedItem->setCheckable(true);
  hideItem = PopupMenu1->addAction("Hide covered lines");
  hideItem->setCheckable(true);
  hideItem->setChecked(true);
  hatchItem = PopupMenu1->addAction("Fill shapes with hatching");
  hatchItem->setCheckable(true);
  pauseItem = PopupMenu1->addAction("Pause the plot");
  pauseItem->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  pauseItem->setEnabled(false);
  penChangeItem = PopupMenu1->addAction("Change pens without stopping");
  penChangeItem->setCheckable(true);
  previewItem = PopupMenu1->addAction("Preview the plot…");
  previewItem->setEnabled(false);
  summaryItem = PopupMenu1->addAction("No drawing plotted yet");
  summaryItem->setEnabled(false);
  exportItem = PopupMenu1->addAction("Export the plan…");
  exportItem->setEnabled(false);
  PopupMenu1->addSeparator();
  saveItem = PopupMenu1->addAction("Save the sheet as PNG…");
  saveItem->setShortcut(QKeySequence::Save);
  copyItem = PopupMenu1->addAction("Copy the sheet");
  // Added to the window as well, so that their shortcuts work while the menu is closed.
  f.addAction(plotItem);
  f.addAction(pauseItem);
  f.addAction(saveItem);

  QObject::connect(plotItem, &QAction::triggered, &f, [&f] { f.plotItemClick(); });
  QObject::connect(pauseItem, &QAction::triggered, &f, [&f] { f.pauseItemClick(); });
  QObject::connect(penChangeItem, &QAction::toggled, &f,
                   [&f](bool on) { f.m.demo.plots.changePensWithoutStopping = on; });
  QObject::connect(previewItem, &QAction::triggered, &f, [&f] { f.previewItemClick(); });
  QObject::connect(exportItem, &QAction::triggered, &f, [this] { AskForExportFile(); });
  QObject::connect(saveItem, &QAction::triggered, &f, [&f] { f.saveItemClick(); });
  QObject::connect(shorterItem, &QAction::toggled, &f, [this] { ShowSummary(); });
  QObject::connect(fullSpeedItem, &QAction::toggled, &f, [&f](bool on) {
    f.m.demo.plots.fullSpeed = on;
    if (f.m.demo.plots.innermost) f.ShowPlotProgress();
  });
  QObject::connect(copyItem, &QAction::triggered, &f, [&f] { f.copyItemClick(); });
  f.PaintBox1->OnContextPopup = [&f](TControl* s, int x, int y) { f.PaintBox1ContextPopup(s, x, y); };
  warningBar = new TWarningBar(f.PaintBox1);
  f.OnDropFiles = [&f](TControl* s, const std::vector<std::string>& files) { f.FormDropFiles(s, files); };
}

void DrawingSession::SetHiding(const HidingOptions& hiding) {
  hideItem->setChecked(hiding.hide);
  hatchItem->setChecked(hiding.hatch);
  hatchLines = hiding;
}

// Hatching fills what shows, so it is there only with the covered lines hidden.
HidingOptions DrawingSession::Hiding() const {
  HidingOptions h = hatchLines;
  h.hide = hideItem->isChecked();
  h.hatch = h.hide && hatchItem->isChecked();
  return h;
}

void DrawingSession::Popup(const QPoint& global) {
  ShowSummary();
  exportItem->setEnabled(lastDrawing.has_value());
  PopupMenu1->popup(global);
}

// The time is the one at the speed chosen now.
void DrawingSession::ShowSummary() {
  const Machine& m = form_.m;
  if (const PlotRun* run = m.demo.plots.innermost) {
    summaryItem->setText(QString::fromStdString(form_.RunProgressText(*run)));
    return;
  }
  if (!lastDrawing) return;
  std::optional<PlanStats>& stats = lastDrawing->stats[shorterItem->isChecked()];
  if (!stats) {
    const Drawing& d = lastDrawing->drawing;
    stats = PlanDrawing(d.strokes, lastDrawing->from, shorterItem->isChecked(), d.pens).stats;
  }
  summaryItem->setText(QString::fromStdString(DrawingSummary(lastDrawing->drawing, *stats, m.pacing.speedIndex) +
                                              WarningCount(lastDrawing->drawing.warnings.size())));
}
