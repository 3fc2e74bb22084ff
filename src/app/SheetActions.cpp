// Keeping the sheet: saved as the PNG that --render writes, or copied as that image.
#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include "app/DrawingSession.h"
#include "app/NonModal.h"
#include "app/SheetRender.h"
#include "app/Unit1.h"

namespace {

// The last drawing's name with .png, in its folder; else sheet.png.
QString SuggestedSheetName(const std::optional<LastDrawing>& last) {
  if (!last) return "sheet.png";
  const QFileInfo file(QString::fromStdString(last->path));
  return file.dir().filePath(file.completeBaseName() + ".png");
}

}  // namespace

void DrawingSession::AskForSheetFile() {
  if (ClosedOrNone(saveDialog)) {
    saveDialog = new QFileDialog(&form_, "Save the sheet as PNG", QString(), "PNG images (*.png)");
    saveDialog->setAcceptMode(QFileDialog::AcceptSave);
    saveDialog->setDefaultSuffix("png");
    // The dialog's own question would be modal; ours is not.
    saveDialog->setOption(QFileDialog::DontConfirmOverwrite);
    saveDialog->selectFile(SuggestedSheetName(lastDrawing));
    saveDialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(saveDialog, &QFileDialog::fileSelected, &form_, [this](const QString& file) {
      if (QFileInfo::exists(file)) return AskToReplace(file, [this](const std::string& p) { SaveSheet(p); });
      SaveSheet(file.toStdString());
    });
  }
  ShowNonModal(saveDialog);
}

void DrawingSession::AskToReplace(const QString& file, std::function<void(const std::string&)> write) {
  if (!overwriteBox) {
    overwriteBox =
        new QMessageBox(QMessageBox::Question, "Gryx simulator", "", QMessageBox::Yes | QMessageBox::No, &form_);
    QObject::connect(overwriteBox, &QMessageBox::buttonClicked, &form_, [this](QAbstractButton* b) {
      if (overwriteBox->standardButton(b) == QMessageBox::Yes && overwriteWith)
        overwriteWith(overwritePath.toStdString());
    });
  }
  overwritePath = file;
  overwriteWith = std::move(write);
  overwriteBox->setText(file + " exists already. Replace it?");
  ShowNonModal(overwriteBox);
}

void DrawingSession::SaveSheet(const std::string& path) {
  const std::string error = WriteSheetPng(*form_.m.scene.baseMap, path);
  if (!error.empty()) ShowMessage(path + ": " + error);
}

void DrawingSession::CopySheet() { QGuiApplication::clipboard()->setImage(SheetImage(*form_.m.scene.baseMap)); }
