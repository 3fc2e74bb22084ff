// The main window opens with its frame on the screen, scrolling the form where the screen cannot
// hold it: tests/CMakeLists.txt runs this once on an offscreen screen of each size below; the
// offscreen platform's frame is 2 pixels on every side, its scroll bars 14 pixels across.
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/qt/Pump.h"
#include "platform/qt/ScrollWindow.h"
#include "support/WindowFixture.h"

namespace {

using WindowOnScreenTest = WindowFixture;

TEST_F(WindowOnScreenTest, FrameOpensWithinTheScreenFromItsTopLeft) {
  static const struct {
    QSize screen;
    QPoint frameCorner;
    QSize client;  // the window's client area
    bool scrolls;
  } rows[] = {
      {{1920, 1080}, {809, 64}, {1083, 958}, false},  // the frame fits where the layout puts it
      {{1680, 1050}, {593, 64}, {1083, 958}, false},  // tall enough: moved left only
      // Tall enough for the client area but not for its frame: as high as the screen, the
      // vertical bar beside the form's whole width.
      {{1200, 960}, {99, 0}, {1097, 956}, true},
      {{1366, 768}, {265, 0}, {1097, 764}, true},  // shorter than the window
      {{800, 800}, {0, 0}, {796, 796}, true},      // the platform's default screen, smaller both ways
  };
  ShowAndPump();
  const QRect available = form->screen()->availableGeometry();
  const auto* row =
      std::find_if(std::begin(rows), std::end(rows), [&](const auto& r) { return r.screen == available.size(); });
  ASSERT_NE(row, std::end(rows)) << "no row for a screen of " << available.width() << " x " << available.height();
  SCOPED_TRACE(std::to_string(available.width()) + " x " + std::to_string(available.height()));
  const QWidget* window = form->window();
  const QRect frame = window->frameGeometry();
  EXPECT_EQ(frame.x(), row->frameCorner.x());
  EXPECT_EQ(frame.y(), row->frameCorner.y());
  EXPECT_EQ(window->size(), row->client);
  EXPECT_EQ(frame.size(), row->client + QSize(4, 4));
  EXPECT_TRUE(available.contains(frame));
  EXPECT_EQ(form->ScrollWindow() != nullptr, row->scrolls);
  EXPECT_EQ(form->size(), QSize(1083, 958)) << "the form at its own size, scrolled or not";
  EXPECT_EQ(window->windowTitle().toStdString(), "Gryx simulator");
}

// At the start of both scroll bars and at their ends, the window shows the form's own pixels,
// unscaled, from its top-left corner and up to its bottom-right one.
TEST_F(WindowOnScreenTest, ScrolledTheWindowShowsTheFormsPixelsToItsFarCorner) {
  ShowAndPump();
  TScrollWindow* window = form->ScrollWindow();
  if (!window) GTEST_SKIP() << "the screen holds the whole window";
  const QImage whole = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QWidget* view = window->viewport();
  for (const bool atEnd : {false, true}) {
    SCOPED_TRACE(atEnd ? "scrolled to the end" : "at the start");
    for (QScrollBar* bar : {window->horizontalScrollBar(), window->verticalScrollBar()})
      bar->setValue(atEnd ? bar->maximum() : bar->minimum());
    Pump();
    const QPoint shownFrom = form->mapFrom(view, QPoint(0, 0));
    EXPECT_EQ(shownFrom, atEnd ? QPoint(1083, 958) - QPoint(view->width(), view->height()) : QPoint(0, 0));
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, whole.copy(QRect(shownFrom, view->size())));
  }
}

// The caption follows the form's, and a close asked for during a handler closes the window once
// the outermost handler has returned, as where the form is a window of its own.
TEST_F(WindowOnScreenTest, TheWindowTakesTheFormsCaptionAndItsDeferredClose) {
  ShowAndPump();
  QWidget* window = form->window();
  form->SetCaption("Gryx simulator - 12 s left");
  EXPECT_EQ(window->windowTitle().toStdString(), "Gryx simulator - 12 s left");
  {
    THandlerScope handler;
    window->close();
    ProcessMessages();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(form->ClosePending());
  }
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
