// Keeping the sheet: saved as the PNG that --render writes, or copied as that image.
#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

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

void TForm1::saveItemClick() {
  if (ClosedOrNone(saveDialog)) {
    saveDialog = new QFileDialog(this, "Save the sheet as PNG", QString(), "PNG images (*.png)");
    saveDialog->setAcceptMode(QFileDialog::AcceptSave);
    saveDialog->setDefaultSuffix("png");
    // The dialog's own question would be modal; ours is not.
    saveDialog->setOption(QFileDialog::DontConfirmOverwrite);
    saveDialog->selectFile(SuggestedSheetName(lastDrawing));
    saveDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(saveDialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
      if (QFileInfo::exists(file)) return AskToReplace(file, [this](const std::string& p) { SaveSheet(p); });
      SaveSheet(file.toStdString());
    });
  }
  ShowNonModal(saveDialog);
}

void TForm1::AskToReplace(const QString& file, std::function<void(const std::string&)> write) {
  if (!overwriteBox) {
    overwriteBox = new QMessageBox(QMessageBox::Question, "Gryx simulator", "",
                                   QMessageBox::Yes | QMessageBox::No, this);
    connect(overwriteBox, &QMessageBox::buttonClicked, this, [this](QAbstractButton* b) {
      if (overwriteBox->standardButton(b) == QMessageBox::Yes && overwriteWith)
        overwriteWith(overwritePath.toStdString());
    });
  }
  overwritePath = file;
  overwriteWith = std::move(write);
  overwriteBox->setText(file + " exists already. Replace it?");
  ShowNonModal(overwriteBox);
}

void TForm1::SaveSheet(const std::string& path) {
  const std::string error = WriteSheetPng(*m.scene.baseMap, path);
  if (!error.empty()) ShowMessage(path + ": " + error);
}

void TForm1::copyItemClick() { QGuiApplication::clipboard()->setImage(SheetImage(*m.scene.baseMap)); }
