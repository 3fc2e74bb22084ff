#include "Librsvg.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace {

constexpr const char* kLiberation = "/usr/share/fonts/truetype/liberation2";

// A fontconfig set-up of the Liberation faces alone, so that librsvg draws text in the same fonts
// on every machine whatever else is installed: the generic families and the common names the
// Liberation faces stand in for go to them, and any other family to the sans-serif one.
constexpr const char* kFontsConf = R"~(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>%1</dir>
  <cachedir>%2</cachedir>
  <alias binding="same"><family>sans-serif</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>Liberation Serif</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>Liberation Mono</family></prefer></alias>
  <alias binding="same"><family>Arial</family><accept><family>Liberation Sans</family></accept></alias>
  <alias binding="same"><family>Helvetica</family><accept><family>Liberation Sans</family></accept></alias>
  <alias binding="same"><family>Times</family><accept><family>Liberation Serif</family></accept></alias>
  <alias binding="same"><family>Times New Roman</family><accept><family>Liberation Serif</family></accept></alias>
  <alias binding="same"><family>Courier</family><accept><family>Liberation Mono</family></accept></alias>
  <alias binding="same"><family>Courier New</family><accept><family>Liberation Mono</family></accept></alias>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
</fontconfig>
)~";

// The set-up's file, written once a process; empty when the fonts are not there.
const QString& FontsConf() {
  static QTemporaryDir folder;
  static const QString path = [] {
    if (!folder.isValid() || !QDir(kLiberation).exists()) return QString();
    const QString file = folder.filePath("fonts.conf");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return QString();
    out.write(QString(kFontsConf).arg(kLiberation, folder.filePath("cache")).toUtf8());
    return file;
  }();
  return path;
}

Result<QByteArray> RunRsvgConvert(const QStringList& arguments, const QByteArray& input) {
  const QString program = QStandardPaths::findExecutable("rsvg-convert");
  if (program.isEmpty())
    return Result<QByteArray>::Refused("rsvg-convert not found: install librsvg2-bin (scripts/setup.sh does)");
  if (FontsConf().isEmpty())
    return Result<QByteArray>::Refused(std::string(kLiberation) +
                                       " not found: install fonts-liberation2 (scripts/setup.sh does)");
  QProcess process;
  // systemLanguage in <switch> is matched against English, as the reader does.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LANGUAGE", "en");
  env.insert("LC_ALL", "C.UTF-8");
  env.insert("FONTCONFIG_FILE", FontsConf());
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  if (!process.waitForStarted(10000)) return Result<QByteArray>::Refused("rsvg-convert did not start");
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return Result<QByteArray>::Refused("rsvg-convert took over a minute");
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return Result<QByteArray>::Refused("rsvg-convert failed: " +
                                       process.readAllStandardError().trimmed().toStdString());
  return process.readAllStandardOutput();
}

}  // namespace

Result<QByteArray> LibrsvgResolved(const QByteArray& svg) { return RunRsvgConvert({"--format=svg"}, svg); }

Result<QImage> LibrsvgPicture(const QByteArray& svg, double zoom) {
  const Result<QByteArray> png = RunRsvgConvert({"--format=png", "--zoom=" + QString::number(zoom, 'g', 17)}, svg);
  if (!png) return Result<QImage>::Refused(png.reason());
  QImage picture;
  if (!picture.loadFromData(*png, "PNG")) return Result<QImage>::Refused("rsvg-convert gave no PNG picture");
  return picture;
}
