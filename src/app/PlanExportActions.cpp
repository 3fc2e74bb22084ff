// The menu's "Export the plan…": the last drawing's plan written for a real plotter, at the
// drawing's own size, as --export writes it without options.
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/DrawingSession.h"
#include "app/NonModal.h"
#include "app/Unit1.h"
#include "drawing/export/PlanExport.h"

namespace {

// The last drawing's name with .gcode, in its folder.
QString SuggestedExportName(const LastDrawing& last) {
  const QFileInfo file(QString::fromStdString(last.path));
  return file.dir().filePath(file.completeBaseName() + ".gcode");
}

}  // namespace

void DrawingSession::AskForExportFile() {
  if (!lastDrawing) return;
  if (ClosedOrNone(exportDialog)) {
    exportDialog = new QFileDialog(&form_, "Export the plan", QString(), QString::fromStdString(ExportDialogFilter()));
    exportDialog->setAcceptMode(QFileDialog::AcceptSave);
    exportDialog->setDefaultSuffix("gcode");
    // The dialog's own question would be modal; ours is not.
    exportDialog->setOption(QFileDialog::DontConfirmOverwrite);
    exportDialog->selectFile(SuggestedExportName(*lastDrawing));
    exportDialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(exportDialog, &QFileDialog::filterSelected, exportDialog,
                     [d = exportDialog](const QString& filter) {
                       // The suffix the chosen format's first pattern gives: "G-code (*.gcode *.nc)" gives gcode.
                       const qsizetype star = filter.indexOf("*.");
                       if (star >= 0)
                         d->setDefaultSuffix(filter.mid(star + 2).section(QRegularExpression("[ )]"), 0, 0));
                     });
    QObject::connect(exportDialog, &QFileDialog::fileSelected, &form_, [this](const QString& file) {
      if (QFileInfo::exists(file)) return AskToReplace(file, [this](const std::string& p) { ExportPlan(p); });
      ExportPlan(file.toStdString());
    });
  }
  ShowNonModal(exportDialog);
}

void DrawingSession::ExportPlan(const std::string& path) {
  if (!lastDrawing) return;
  const std::optional<ExportFormat> format = ExportFormatOf(path);
  if (!format) return ShowMessage(WrongExportName(path));
  const Drawing& drawing = lastDrawing->drawing;
  const std::string error = ExportFile(path, drawing, PlanPens(drawing, shorterItem->isChecked()), *format, {});
  if (!error.empty()) ShowMessage(path + ": " + error);
}
