// Program entry: the clock is calibrated before any window exists, then the window runs.
#include <QApplication>

#include "app/Unit1.h"
#include "mechanics/timer_unit.h"

int main(int argc, char** argv) {
  TimeBase time;
  CalibrateClock(time);
  QApplication app(argc, argv);
  TForm1 form(time);
  form.show();
  return app.exec();
}
