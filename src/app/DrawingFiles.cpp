// Drawing files reaching the window: the open dialog, a drop, the command line. Each is read in
// full and checked before anything of the machine changes.
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include "app/NonModal.h"
#include "app/Unit1.h"
#include "demos/PlotDrawing.h"
#include "drawing/Drawing.h"
#include "drawing/Format.h"
#include "drawing/plan/Plan.h"
#include "mechanics/Carriage.h"
#include "mechanics/Pacing.h"
#include "platform/qt/Pump.h"

void TForm1::plotItemClick() {
  if (ClosedOrNone(openDialog)) {
    const QString folder =
        lastDrawing ? QFileInfo(QString::fromStdString(lastDrawing->path)).absolutePath() : QString();
    openDialog = new QFileDialog(this, "Plot a drawing", folder, QString::fromStdString(DialogFilter()));
    // Any name is taken, and a wrong one gets this window's message: the dialog's own "file not
    // found" box would be modal.
    openDialog->setFileMode(QFileDialog::AnyFile);
    openDialog->setAcceptMode(QFileDialog::AcceptOpen);
    openDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(openDialog, &QFileDialog::fileSelected, this,
            [this](const QString& file) { QueuePlotFile(file.toStdString()); });
  }
  ShowNonModal(openDialog);
}

void TForm1::FormDropFiles(TControl*, const std::vector<std::string>& files) {
  if (files.size() == 1) return PlotFile(files.front());
  ShowMessage("Drop one drawing file at a time: " + std::to_string(files.size()) +
              " files were dropped.");
}

void TForm1::QueuePlotFile(const std::string& path) {
  QTimer::singleShot(0, this, [this, path] {
    THandlerScope scope;
    PlotFile(path);
  });
}

void TForm1::OpenWithFile(const std::string& path, bool shorterTravel, bool fullSpeed) {
  shorterItem->setChecked(shorterTravel);
  fullSpeedItem->setChecked(fullSpeed);
  QueuePlotFile(path);
}

void TForm1::PlotFile(const std::string& path) {
  // At the bound of nested movements a drawing is ignored as a demo button's click is: not read,
  // and the menu's last drawing stays.
  if (MovementBoundReached(m.pacing)) return;
  Result<Drawing> read = LoadDrawing(path);
  if (!read) return ShowMessage(read.reason());
  std::int16_t x, y;
  GetPosition(m.carriage, x, y);
  // The plan is this call's own: a plot started inside it leaves it as it is. The strokes are
  // kept for the preview, which plans them afresh from wherever the carriage goes.
  const Plan plan = PlanDrawing(read->strokes, {x, y}, shorterItem->isChecked());
  const std::string name = read->name;
  lastDrawing = LastDrawing{path, std::move(*read), plan.stats, ++drawingsRead};
  previewItem->setEnabled(true);
  ShowSummary();
  PlotPlan(m, m.demo, plan, name);
}

void TForm1::ShowMessage(const std::string& text) {
  if (!messageBox)
    messageBox = new QMessageBox(QMessageBox::Warning, "Gryx simulator", "", QMessageBox::Ok, this);
  messageBox->setText(QString::fromStdString(text));
  ShowNonModal(messageBox);
}
