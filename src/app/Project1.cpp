// Program entry: the command line is the program's own. The window's clock is calibrated before
// any window exists, then the window runs; --info, --render, --preview and --export run without a
// window or display, and without a Qt application: reading, planning and writing a file need none.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DrawingCommands.h"
#include "app/Unit1.h"
#include "mechanics/timer_unit.h"
#include "platform/qt/Pump.h"

namespace {

bool HasDisplay() {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* s = std::getenv(v);
    if (s && *s) return true;
  }
  return false;
}

// Qt's own notes (image writing, say) are not this program's output.
void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

int RunWithoutWindow(const CommandLine& options) {
  qInstallMessageHandler(DropQtMessage);
  const CommandOutput r = options.mode == CommandLine::Mode::Info     ? RunInfo(options)
                          : options.mode == CommandLine::Mode::Render ? RunRender(options)
                          : options.mode == CommandLine::Mode::Export ? RunExport(options)
                                                                      : RunPreview(options);
  std::fputs(r.out.c_str(), stdout);
  // The figures before the warnings where both streams go to one place.
  std::fflush(stdout);
  std::fputs(r.err.c_str(), stderr);
  return r.status;
}

// options.file, when given, is plotted from the origin once the window is shown.
int RunWindow(const CommandLine& options, char* program) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "gryx opens a window and needs a display, but none is set (DISPLAY is empty).\n"
                 "Without a desktop, run it under a virtual X server:\n"
                 "    xvfb-run -s '-screen 0 1920x1080x24' %s\n",
                 program);
    return 1;
  }
  TimeBase time;
  CalibrateClock(time);
  PrepareEventLoop();
  int qtArgc = 1;
  char* qtArgv[] = {program, nullptr};
  QApplication app(qtArgc, qtArgv);
  // The desktop entry's name: Wayland ties the window to its entry (name, icon) by it.
  QGuiApplication::setDesktopFileName(GRYX_APP_ID);
  TForm1 form(time);
  form.show();
  form.drawings.SetHiding(options.hiding);
  form.drawings.onePen = options.onePen;
  if (!options.file.empty()) form.OpenWithFile(options.file, options.sort, options.fullSpeed);
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (options.mode) {
    case CommandLine::Mode::Usage:
      if (!options.reason.empty()) std::fprintf(stderr, "gryx: %s\n", options.reason.c_str());
      std::fprintf(stderr, "%s\n", UsageLine().c_str());
      return 2;
    case CommandLine::Mode::Help: std::fputs(HelpText().c_str(), stdout); return 0;
    case CommandLine::Mode::Version: std::printf("%s\n", VersionText().c_str()); return 0;
    case CommandLine::Mode::Info:
    case CommandLine::Mode::Render:
    case CommandLine::Mode::Preview:
    case CommandLine::Mode::Export: return RunWithoutWindow(options);
    case CommandLine::Mode::Window: break;
  }
  return RunWindow(options, argv[0]);
}
