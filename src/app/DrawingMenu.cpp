// The machine picture's right-click menu: plotting a drawing file, the stroke order, steering and
// previewing the plot, the last drawing, and keeping the sheet.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "app/Unit1.h"
#include "demos/PlotRun.h"
#include "drawing/InfoText.h"

void TForm1::CreateDrawingMenu() {
  // The picture's own: a popup window, not one of the window's controls.
  PopupMenu1 = new QMenu(PaintBox1);
  plotItem = PopupMenu1->addAction("Plot a drawing…");
  plotItem->setShortcut(QKeySequence::Open);
  shorterItem = PopupMenu1->addAction("Shorter pen-up travel");
  shorterItem->setCheckable(true);
  fullSpeedItem = PopupMenu1->addAction("Plot at full speed");
  fullSpeedItem->setCheckable(true);
  pauseItem = PopupMenu1->addAction("Pause the plot");
  pauseItem->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  pauseItem->setEnabled(false);
  previewItem = PopupMenu1->addAction("Preview the plot…");
  previewItem->setEnabled(false);
  summaryItem = PopupMenu1->addAction("No drawing plotted yet");
  summaryItem->setEnabled(false);
  PopupMenu1->addSeparator();
  saveItem = PopupMenu1->addAction("Save the sheet as PNG…");
  saveItem->setShortcut(QKeySequence::Save);
  copyItem = PopupMenu1->addAction("Copy the sheet");
  // Added to the window as well, so that their shortcuts work while the menu is closed.
  addAction(plotItem);
  addAction(pauseItem);
  addAction(saveItem);

  connect(plotItem, &QAction::triggered, this, [this] { plotItemClick(); });
  connect(fullSpeedItem, &QAction::toggled, this, [this](bool on) {
    m.demo.plots.fullSpeed = on;
    if (m.demo.plots.innermost) ShowPlotProgress();
  });
  connect(pauseItem, &QAction::triggered, this, [this] { pauseItemClick(); });
  connect(previewItem, &QAction::triggered, this, [this] { previewItemClick(); });
  connect(saveItem, &QAction::triggered, this, [this] { saveItemClick(); });
  connect(copyItem, &QAction::triggered, this, [this] { copyItemClick(); });
  PaintBox1->OnContextPopup = [this](TControl* s, int x, int y) { PaintBox1ContextPopup(s, x, y); };
  OnDropFiles = [this](TControl* s, const std::vector<std::string>& files) { FormDropFiles(s, files); };
}

// popup() returns at once: the menu is not modal, and a running movement goes on under it.
void TForm1::PaintBox1ContextPopup(TControl*, int X, int Y) {
  ShowSummary();
  PopupMenu1->popup(PaintBox1->mapToGlobal(QPoint(X, Y)));
}

// The time is the one at the speed chosen now.
void TForm1::ShowSummary() {
  if (const PlotRun* run = m.demo.plots.innermost) {
    summaryItem->setText(QString::fromStdString(RunProgressText(*run)));
    return;
  }
  if (!lastDrawing) return;
  summaryItem->setText(QString::fromStdString(
      DrawingSummary(lastDrawing->drawing, lastDrawing->stats, m.pacing.speedIndex)));
}
