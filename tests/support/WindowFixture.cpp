#include "support/WindowFixture.h"

#include <QApplication>

#include "platform/qt/Pump.h"

void WindowFixture::SetUp() {
  TimeBase time;
  time.clock = &clock;
  form = std::make_unique<TForm1>(time);
}

void WindowFixture::TearDown() {
  form.reset();
  QCoreApplication::processEvents();
}

void WindowFixture::ShowAndPump() {
  form->show();
  Pump();
}

void WindowFixture::Pump() { ProcessMessages(); }
