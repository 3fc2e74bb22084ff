#pragma once
// A fresh main window for every test, on the offscreen platform, with a fake clock so that paced
// steps cost nothing.
#include <gtest/gtest.h>

#include <memory>

#include "app/Unit1.h"
#include "support/FakeClock.h"

class WindowFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  Machine& M() { return form->m; }
  Carriage& C() { return form->m.carriage; }
  // Shows the window and handles what is pending, as the running program would.
  void ShowAndPump();
  // Events of every pending kind handled, as the program's own pump does.
  static void Pump();

  FakeClock clock;
  std::unique_ptr<TForm1> form;
};
