// Every test program runs with one Qt application on the offscreen platform (a 1920 x 1080 screen
// unless QT_QPA_PLATFORM says otherwise), in the C locale's opposite: a comma decimal separator,
// so that formatting never leans on the locale.
#include <QApplication>
#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/qt/Pump.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", GRYX_TEST_PLATFORM, 0);
  ::testing::InitGoogleTest(&argc, argv);
  PrepareEventLoop();
  QApplication app(argc, argv);
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  return RUN_ALL_TESTS();
}
