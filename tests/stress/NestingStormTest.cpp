// A storm of clicks on the demo buttons and "reset" and of drawings dropped on the window, each
// arriving in the wait of the movement that runs innermost, as a person clicking fast makes them:
// the movements nest up to kMaxMovementDepth and no deeper, the stack holds, and "stop" unwinds
// them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "platform/qt/Pump.h"
#include "support/Drop.h"
#include "support/Mouse.h"
#include "support/WindowFixture.h"

namespace {

constexpr std::uintptr_t kMainStack = 8u << 20;  // the main thread's stack (ulimit -s 8192)
constexpr int kClicks = 3000;

class NestingStormTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ShowAndPump();  // the window gets its window-system window, which routes the clicks
    form->hide();   // and no step waits for the screen
    M().pacing.speedIndex = 3;
  }

  // Clicks go to the window, as the window system delivers them. Made one at a time: mouse events
  // made ahead of their delivery would all arrive at the last point.
  void PostClick(QWidget* w) { PostWindowClick(form.get(), w); }
};

// One click in the wait of every step until the storm is spent, then "stop". The stack is
// measured at every step, from the first movement's frame down.
TEST_F(NestingStormTest, ClicksDuringRunningDemosNestNoDeeperThanTheBound) {
  QWidget* const targets[] = {form->demoBtn1, form->demoBtn2, form->demoBtn3, form->resetBtn,
                              nullptr};  // a drawing dropped on the picture
  const std::string drawing = std::string(GRYX_DRAWINGS) + "/star.gcode";
  int plots = 0;
  std::mt19937 rng(11);
  int left = kClicks;
  bool stopped = false;
  int deepest = 0;
  long steps = 0;
  std::uintptr_t top = 0, lowest = ~std::uintptr_t(0);
  M().pacing.onStep = [&](std::uint8_t) {
    ++steps;
    const int depth = M().pacing.movementDepth;
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (depth == 1 && !top) top = frame;
    lowest = std::min(lowest, frame);
    deepest = std::max(deepest, depth);
    ASSERT_LE(depth, kMaxMovementDepth);
    // Every movement runs in a handler of its own: one that no bound counts would show here.
    ASSERT_LE(THandlerScope::Depth(), kMaxMovementDepth);
    if (left > 0) {
      --left;
      // The drop itself is taken at once; the drawing is plotted from the event queue.
      if (QWidget* t = targets[std::uniform_int_distribution<int>(0, 4)(rng)]) PostClick(t);
      else plots += DropFiles(form->PaintBox1, {450, 460}, {drawing});
    } else if (!stopped) {
      stopped = true;
      PostClick(form->BitBtn2);
    }
  };
  PostClick(form->demoBtn3);
  Pump();
  M().pacing.onStep = nullptr;

  const std::size_t used = top - lowest;
  std::printf("%d clicks and drops, %ld steps, %d deep: %zu bytes of stack, %zu a level\n", kClicks, steps, deepest,
              used, used / std::size_t(std::max(deepest - 1, 1)));
  EXPECT_TRUE(stopped);
  EXPECT_GT(plots, kClicks / 10);
  EXPECT_EQ(deepest, kMaxMovementDepth);
  EXPECT_LT(used, kMainStack * 3 / 4);
  EXPECT_EQ(M().pacing.movementDepth, 0);
  EXPECT_FALSE(M().demo.demoRunning);
  EXPECT_FALSE(C().penDown);

  // The buttons answer as before: "reset" brings the carriage home.
  PostClick(form->resetBtn);
  Pump();
  EXPECT_EQ(C().posX, 0);
  EXPECT_EQ(C().posY, 0);
}

}  // namespace
