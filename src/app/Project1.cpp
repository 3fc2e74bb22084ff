// Program entry: the clock is calibrated before any window exists, then the window runs.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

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

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "gryx opens a window and needs a display, but none is set (DISPLAY is empty).\n"
                 "Without a desktop, run it under a virtual X server:\n"
                 "    xvfb-run -s '-screen 0 1920x1080x24' %s\n",
                 argv[0]);
    return 1;
  }
  TimeBase time;
  CalibrateClock(time);
  PrepareEventLoop();
  QApplication app(argc, argv);
  TForm1 form(time);
  form.show();
  return app.exec();
}
