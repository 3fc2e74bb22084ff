// The main window opens with its frame on the screen: tests/CMakeLists.txt runs this once on an
// offscreen screen of each size below; the offscreen platform's frame is 2 pixels on every side.
#include <QScreen>
#include <algorithm>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "support/WindowFixture.h"

namespace {

using WindowOnScreenTest = WindowFixture;

TEST_F(WindowOnScreenTest, FrameOpensWithinTheScreenFromItsTopLeft) {
  static const struct {
    QSize screen;
    QPoint frameCorner;
  } rows[] = {
      {{1920, 1080}, {809, 64}},  // the frame fits where the layout puts it
      {{1680, 1050}, {593, 64}},  // tall enough: moved left only
      {{1366, 768}, {279, 0}},    // shorter than the window: its top at the screen's top
      {{800, 800}, {0, 0}},       // the platform's default screen, smaller both ways
  };
  ShowAndPump();
  const QSize screen = form->screen()->availableGeometry().size();
  const auto* row = std::find_if(std::begin(rows), std::end(rows),
                                 [&](const auto& r) { return r.screen == screen; });
  ASSERT_NE(row, std::end(rows)) << "no row for a screen of " << screen.width() << " x "
                                 << screen.height();
  SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
  const QRect frame = form->frameGeometry();
  EXPECT_EQ(frame.x(), row->frameCorner.x());
  EXPECT_EQ(frame.y(), row->frameCorner.y());
  EXPECT_EQ(frame.size(), QSize(1087, 962));
  EXPECT_EQ(form->size(), QSize(1083, 958));
}

}  // namespace
