// Closing the window while a movement runs: the window stays on screen until the movement ends,
// then it closes; a drawing's plot ends for the close after the step in progress.
#include <QCoreApplication>
#include <QWindow>
#include <gtest/gtest.h>

#include "panel/Unit2.h"
#include "platform/qt/Pump.h"
#include "support/DrawingWindowFixture.h"
#include "support/Mouse.h"
#include "support/WindowFixture.h"

namespace {

class ShutdownTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ShowAndPump();
    M().pacing.onStep = [this](std::uint8_t) {
      ++steps;
      plotSteps += M().demo.plots.innermost != nullptr;
      if (steps > closeAt) visibleAfterClose = visibleAfterClose && form->isVisible();
      if (steps == closeAt) QCoreApplication::postEvent(form->windowHandle(), new QEvent(QEvent::Close));
      if (steps == endAt && onEnd) onEnd();
    };
  }

  // A click or press delivered at once: the movement runs inside this call. In the upper half,
  // so that on a motor box it steps up.
  static void Send(QWidget* w, QEvent::Type type) { SendMouse(w, type, At(w)); }
  static void Post(QWidget* w, QEvent::Type type) { PostMouse(w, type, At(w)); }
  static QPoint At(QWidget* w) { return {w->width() / 2, w->height() / 3}; }

  int steps = 0;
  int plotSteps = 0;  // of those, steps of a drawing's plot
  int closeAt = 5;
  int endAt = -1;
  bool visibleAfterClose = true;
  std::function<void()> onEnd;
};

TEST_F(ShutdownTest, CloseDuringADemoWaitsForTheStopButton) {
  endAt = 40;
  onEnd = [this] {
    Post(form->BitBtn2, QEvent::MouseButtonPress);
    Post(form->BitBtn2, QEvent::MouseButtonRelease);
  };
  Send(form->demoBtn1, QEvent::MouseButtonPress);
  Send(form->demoBtn1, QEvent::MouseButtonRelease);
  EXPECT_EQ(steps, 300) << "the move in progress, to the first point, completes";
  EXPECT_TRUE(visibleAfterClose);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(ShutdownTest, CloseDuringADemoWaitsForItsEnd) {
  Send(form->demoBtn2, QEvent::MouseButtonPress);
  Send(form->demoBtn2, QEvent::MouseButtonRelease);
  EXPECT_EQ(steps, 14802);
  EXPECT_TRUE(visibleAfterClose);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(ShutdownTest, CloseDuringAMotorBoxHoldWaitsForTheRelease) {
  Tvel7ELBox* box = form->MLbox3;
  endAt = 20;
  onEnd = [&] { Post(box, QEvent::MouseButtonRelease); };
  Send(box, QEvent::MouseButtonPress);
  EXPECT_EQ(steps, 20);
  EXPECT_EQ(C().posY, -20);
  EXPECT_TRUE(visibleAfterClose);
  EXPECT_FALSE(form->isVisible());
}

// A plot ends before its next step; one running inside a demonstration ends so too, and the
// demonstration goes on to its end, the window on screen until then.
TEST_F(ShutdownTest, CloseDuringAPlotEndsItAfterTheStepInProgress) {
  static const struct {
    const char* what;
    bool insideDemo;
    int closeAt, plotSteps;
  } cases[] = {
      {"the plot alone", false, 5, 5},
      {"a plot inside demo 2", true, 150, 50},  // the plot begins as the demo's 100th step does
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form.reset();
    SetUp();
    steps = plotSteps = 0;
    closeAt = c.closeAt;
    if (c.insideDemo) {
      endAt = 100;
      onEnd = [this] { form->drawings.PlotFile(Sample("star.gcode")); };  // as a drop handled then
      Send(form->demoBtn2, QEvent::MouseButtonPress);
      Send(form->demoBtn2, QEvent::MouseButtonRelease);
      EXPECT_EQ(C().posX, 5) << "demo 2 to its last point";
      EXPECT_EQ(C().posY, -31);
    } else {
      form->OpenWithFile(Sample("star.gcode"), false);
      Pump();
      EXPECT_EQ(steps, c.plotSteps);
    }
    EXPECT_EQ(plotSteps, c.plotSteps);
    EXPECT_EQ(M().demo.plots.innermost, nullptr);
    EXPECT_FALSE(C().penDown);
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_FALSE(form->isVisible());
  }
}

}  // namespace
