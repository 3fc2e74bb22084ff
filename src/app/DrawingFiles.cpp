// Drawing files reaching the window: the open dialog, a drop, the command line. Each is read in
// full and checked before anything of the machine changes.
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <utility>

#include "app/DrawingSession.h"
#include "app/NonModal.h"
#include "app/OpenFilter.h"
#include "app/Unit1.h"
#include "app/WarningBar.h"
#include "demos/PlotDrawing.h"
#include "demos/PlotRun.h"
#include "demos/demo_unit.h"
#include "drawing/Drawing.h"
#include "drawing/Format.h"
#include "drawing/plan/Plan.h"
#include "mechanics/Carriage.h"
#include "mechanics/Pacing.h"
#include "platform/qt/Pump.h"

void DrawingSession::AskForDrawing() {
  if (ClosedOrNone(openDialog)) {
    const QString folder = lastDrawing ? QFileInfo(QString::fromStdString(lastDrawing->path)).absolutePath()
                                       : QString();
    openDialog = new QFileDialog(&form_, "Plot a drawing", folder, QString::fromStdString(OpenDialogFilter()));
    // Any name is taken, and a wrong one gets this window's message: the dialog's own "file not
    // found" box would be modal.
    openDialog->setFileMode(QFileDialog::AnyFile);
    openDialog->setAcceptMode(QFileDialog::AcceptOpen);
    openDialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(openDialog, &QFileDialog::fileSelected, &form_,
                     [this](const QString& file) { QueuePlotFile(file.toStdString()); });
  }
  ShowNonModal(openDialog);
}

void DrawingSession::Drop(const std::vector<std::string>& files) {
  if (files.size() == 1) return PlotFile(files.front());
  ShowMessage("Drop one drawing file at a time: " + std::to_string(files.size()) + " files were dropped.");
}

void DrawingSession::QueuePlotFile(const std::string& path) {
  QTimer::singleShot(0, &form_, [this, path] {
    THandlerScope scope;
    PlotFile(path);
  });
}

void DrawingSession::OpenWithFile(const std::string& path, bool shorterTravel, bool fullSpeed) {
  shorterItem->setChecked(shorterTravel);
  fullSpeedItem->setChecked(fullSpeed);
  QueuePlotFile(path);
}

void DrawingSession::PlotFile(const std::string& path) {
  Machine& m = form_.m;
  // At the bound of nested movements a drawing is ignored as a demo button's click is: not read,
  // and the menu's last drawing stays.
  if (MovementBoundReached(m.pacing)) return;
  Result<Drawing> read = LoadDrawing(path, Hiding());
  if (!read) return ShowMessage(read.reason());
  if (onePen) TakeOnePen(*read);
  if (!m.demo.plots.innermost) return Plot({path, std::move(*read)});
  replacement_ = ReadDrawing{path, std::move(*read)};
  BitBtn2Click(m.demo);
}

void DrawingSession::StartReplacement() {
  if (!replacement_ || form_.ClosePending()) return replacement_.reset();
  QTimer::singleShot(0, &form_, [this] {
    if (!replacement_) return;
    THandlerScope scope;
    Plot(*std::exchange(replacement_, std::nullopt));
  });
}

void DrawingSession::Plot(ReadDrawing read) {
  Machine& m = form_.m;
  std::int16_t x, y;
  GetPosition(m.carriage, x, y);
  // The plan is this call's own: a plot started inside it leaves it as it is. The strokes are
  // kept for the preview, which plans them afresh from wherever the carriage goes.
  const bool shorter = shorterItem->isChecked();
  const Plan plan = PlanDrawing(read.drawing.strokes, {x, y}, shorter, read.drawing.pens);
  const std::string name = read.drawing.name;
  lastDrawing =
      LastDrawing{.path = read.path, .drawing = std::move(read.drawing), .from = {x, y}, .serial = ++drawingsRead};
  lastDrawing->stats[shorter] = plan.stats;
  previewItem->setEnabled(true);
  ShowSummary();
  warningBar->Show(WarningLines(lastDrawing->drawing.name, lastDrawing->drawing.warnings));
  PlotPlan(m, m.demo, plan, name);
}

void DrawingSession::ShowMessage(const std::string& text) {
  if (!messageBox) messageBox = new QMessageBox(QMessageBox::Warning, "Gryx simulator", "", QMessageBox::Ok, &form_);
  messageBox->setText(QString::fromStdString(text));
  ShowNonModal(messageBox);
}
