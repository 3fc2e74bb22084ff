// Steering a plot in the window: its progress in the caption and the menu's summary line, the
// pause and resume from the menu and its keys, what the other controls do while it is paused, and
// the preview window. Offscreen, with the fake clock.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <utility>

#include "app/PlanPreview.h"
#include "app/SheetRender.h"
#include "app/PreviewWindow.h"
#include "demos/PlotRun.h"
#include "drawing/InfoText.h"
#include "panel/Unit2.h"
#include "support/DrawingWindowFixture.h"

namespace {

class PlotSteeringTest : public DrawingWindowFixture {
protected:
  void SetUp() override {
    DrawingWindowFixture::SetUp();
    RunScriptWhenPaused();
  }
  void FreshWindow() {
    NewWindow();
    RunScriptWhenPaused();
  }
  // The script of a test runs from the event queue once the plot has paused: inside the
  // pause's wait, as the user's next event would.
  void RunScriptWhenPaused() {
    PlotState& plots = M().demo.plots;
    plots.onProgress = [this, shown = plots.onProgress] {
      shown();
      const PlotRun* run = M().demo.plots.innermost;
      if (run && run->paused && whenPaused) QTimer::singleShot(0, form.get(), std::exchange(whenPaused, nullptr));
    };
  }

  std::string Caption() const { return form->windowTitle().toStdString(); }
  std::string Summary() const { return form->drawings.summaryItem->text().toStdString(); }
  const PlotRun* Run() { return M().demo.plots.innermost; }
  StepPoint At() { return {C().posX, C().posY}; }
  // The caption for the plot of star.gcode after done steps, doneDiagonals of them diagonals.
  std::string Expected(const Plan& plan, std::size_t done, std::size_t doneDiagonals, int speed, bool stepMode = false,
                       bool paused = false) const {
    PlanProgress p = ProgressOf(plan.stats);
    p.doneSteps = done;
    p.doneDiagonals = doneDiagonals;
    return "Gryx simulator — " + ProgressText("star.gcode", p, speed, stepMode, paused);
  }
  // The ways to pause and resume: the menu's item, its key and the Pause key, as a user would;
  // a key goes to the active window, the preview's too.
  enum class Way { Menu, CtrlP, PauseKey };
  void Toggle(Way way) {
    if (way == Way::Menu) return Choose(form->drawings.pauseItem);
    QWidget* active = QApplication::activeWindow() ? QApplication::activeWindow() : form.get();
    if (way == Way::CtrlP) return QTest::keyClick(active->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(active->windowHandle(), Qt::Key_Pause);
  }

  // star.gcode dropped with a pause asked for as the plot's step pauseAt begins, so that it is
  // taken before the next; the pen is down there. The plan's steps are returned.
  std::size_t PlotStarPausedAt(std::size_t pauseAt) {
    atStep = [this, at = steps + pauseAt](std::size_t n) {
      if (n != at) return;
      EXPECT_TRUE(C().penDown) << "the pause falls in a stroke";
      Toggle(Way::CtrlP);
    };
    Drop({Sample("star.gcode")});
    const Plan plan = PlanFromOrigin(Sample("star.gcode"), false);
    return plan.stats.penDownSteps + plan.stats.penUpSteps;
  }
  // A press on w in its upper half, handled at once: a hold on a motor box runs inside it. A
  // release is posted after `steps` steps.
  void HoldFor(QWidget* w, std::size_t stepsHeld, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               std::optional<QPoint> moveTo = {}) {
    const std::size_t until = steps + stepsHeld;
    atStep = [w, until, at, button](std::size_t n) {
      if (n == until) PostMouse(w, QEvent::MouseButtonRelease, at, button);
    };
    SendMouse(w, QEvent::MouseButtonPress, at, button);
    if (moveTo) SendMouse(w, QEvent::MouseMove, *moveTo, button);
    atStep = nullptr;
  }
  static void Click(QWidget* w) {
    const QPoint at(w->width() / 2, w->height() / 2);
    SendMouse(w, QEvent::MouseButtonPress, at);
    SendMouse(w, QEvent::MouseButtonRelease, at);
  }

  std::function<void()> whenPaused;
};

// Told after every step (the tick count moving on as fast as the caption may follow), the
// caption and the open menu's summary line read the plot's progress at each step; both return to
// what they were once the plot ends.
TEST_F(PlotSteeringTest, TheCaptionAndTheSummaryFollowThePlotStepByStep) {
  clock.msPerTickRead = kProgressIntervalMs;
  const Plan plan = PlanFromOrigin(Sample("star.gcode"), false);
  const std::size_t total = plan.stats.penDownSteps + plan.stats.penUpSteps;
  std::size_t checked = 0, doneDiagonals = 0;
  atStep = [&](std::size_t n) {
    // As step n begins, n - 1 are done.
    const std::string expected = Expected(plan, n - 1, doneDiagonals, 3);
    if (Caption() != expected) ADD_FAILURE() << "step " << n << ": " << Caption() << " instead of " << expected;
    if (n == 2000) {
      ClickThroughWindow(form->PaintBox1, {450, 470}, Qt::RightButton);  // the menu stays open
      ASSERT_TRUE(form->drawings.PopupMenu1->isVisible());
    }
    if (n > 2000 && Summary() != expected.substr(std::string("Gryx simulator — ").size()))
      ADD_FAILURE() << "step " << n << ": summary " << Summary();
    ++checked;
    doneDiagonals = diagonals;
  };
  Drop({Sample("star.gcode")});
  EXPECT_EQ(checked, total);
  EXPECT_EQ(Expected(plan, 0, 0, 3), "Gryx simulator — star.gcode · 0 % · 0:" +
                                         std::to_string((plan.stats.TimeMicros(3) + 999'999) / 1'000'000) + " left");
  EXPECT_EQ(Caption(), "Gryx simulator");
  const Drawing named{"star.gcode", {}, {}};
  EXPECT_EQ(Summary(), DrawingSummary(named, plan.stats, 3));
  form->drawings.PopupMenu1->close();
}

// A speed chosen during the plot, or step mode, shows at once, though the tick count has not
// moved on since the plot began: the time left at the new speed, or the steps left.
TEST_F(PlotSteeringTest, TheCaptionFollowsTheSpeedAndStepModeAtOnce) {
  const Plan plan = PlanFromOrigin(Sample("star.gcode"), false);
  std::size_t lastDiagonals = 0, diagonalsAtClick = 0;
  atStep = [&](std::size_t n) {
    const std::size_t doneDiagonals = std::exchange(lastDiagonals, diagonals);  // of steps 1 .. n - 1
    // Each click is handled in the wait of step n, with n - 1 steps done.
    if (n == 500) {
      EXPECT_EQ(Caption(), Expected(plan, 0, 0, 3)) << "the tick count stands: nothing told since the start";
      PostClick(form->slowBtn);
    }
    if (n == 700 || n == 900) PostClick(form->stepBtn);
    if (n == 500 || n == 700 || n == 900) diagonalsAtClick = doneDiagonals;
    if (n == 501 || n == 701 || n == 901) {
      EXPECT_EQ(Caption(), Expected(plan, n - 2, diagonalsAtClick, 1, n == 701)) << "step " << n;
    }
    if (n == 901) PostClick(form->fastBtn);  // the slow steps are each presented: the rest fast
  };
  Drop({Sample("star.gcode")});
  EXPECT_EQ(Caption(), "Gryx simulator");
}

// The pause from the menu's item, Ctrl+P or the Pause key, asked for while a step waits, is taken
// before the next step: the carriage stands, the pen is up, the caption says so and the item
// reads "Resume the plot". Resumed the same way, the plot ends on --render's sheet.
TEST_F(PlotSteeringTest, APauseIsTakenBeforeTheNextStepAndTheResumedPlotEndsOnTheSameSheet) {
  const Plan plan = PlanFromOrigin(Sample("star.gcode"), false);
  const QImage rendered = Rgb(QImage(QString::fromStdString(Render(Sample("star.gcode"), false).string())));
  for (const Way way : {Way::Menu, Way::CtrlP, Way::PauseKey}) {
    SCOPED_TRACE(int(way));
    FreshWindow();
    EXPECT_FALSE(form->drawings.pauseItem->isEnabled()) << "no plot, nothing to pause";
    std::size_t pausedAfter = 0;
    atStep = [&](std::size_t n) {
      if (n == 1234) {
        EXPECT_TRUE(form->drawings.pauseItem->isEnabled());
        EXPECT_EQ(form->drawings.pauseItem->text().toStdString(), "Pause the plot");
        Toggle(way);
      }
    };
    whenPaused = [&] {
      pausedAfter = steps;
      EXPECT_FALSE(C().penDown);
      EXPECT_EQ(form->drawings.pauseItem->text().toStdString(), "Resume the plot");
      EXPECT_TRUE(Caption().ends_with(" · paused")) << Caption();
      const StepPoint at = At();
      Pump();  // the other controls' events are handled, and nothing steps
      EXPECT_EQ(steps, pausedAfter);
      EXPECT_EQ(At(), at);
      Toggle(way);
    };
    Drop({Sample("star.gcode")});
    EXPECT_EQ(pausedAfter, 1234u);
    EXPECT_EQ(steps, plan.stats.penDownSteps + plan.stats.penUpSteps);
    EXPECT_EQ(Rgb(Sheet()), rendered);
    EXPECT_EQ(Caption(), "Gryx simulator");
    EXPECT_FALSE(form->drawings.pauseItem->isEnabled());
    EXPECT_EQ(form->drawings.pauseItem->text().toStdString(), "Pause the plot");
  }
}

// While paused the motor boxes and the joystick move the carriage, the pen up, and a speed chosen
// shows in the caption at once; nothing draws. Resumed, the plot goes back to where it paused with
// the pen up, lowers the pen and ends on --render's sheet: the jog and the way back are the only
// steps beyond the plan's.
TEST_F(PlotSteeringTest, WhilePausedTheControlsMoveTheCarriageAndTheResumeGoesBack) {
  const QImage rendered = Rgb(QImage(QString::fromStdString(Render(Sample("star.gcode"), false).string())));
  const std::size_t pauseAt = 1234;
  bool checked = false;
  whenPaused = [&] {
    const StepPoint pausedAt = At();
    const QImage before = Rgb(Sheet());
    HoldFor(form->MLbox3, 20, {15, 20});  // both motors, the upper half: up
    EXPECT_EQ(At(), (StepPoint{pausedAt.x, std::int16_t(pausedAt.y - 20)}));
    // Grabbed with the right button and moved to the right-hand spot: the pen stays up.
    HoldFor(form->penmoveBox, 15, {60, 60}, Qt::RightButton, QPoint{95, 60});
    EXPECT_EQ(At(), (StepPoint{std::int16_t(pausedAt.x + 15), std::int16_t(pausedAt.y - 20)}));
    EXPECT_FALSE(C().penDown);
    EXPECT_EQ(Rgb(Sheet()), before) << "nothing drawn with the pen up";
    Click(form->slowBtn);
    EXPECT_TRUE(Caption().find(ClockTime(Run()->progress.MicrosLeft(1)) + " left · paused") != std::string::npos)
        << Caption();
    Click(form->fastBtn);
    EXPECT_EQ(Run()->progress.doneSteps, pauseAt);
    checked = true;
    Toggle(Way::Menu);
  };
  const std::size_t total = PlotStarPausedAt(pauseAt);
  EXPECT_TRUE(checked);
  EXPECT_EQ(steps, total + 20 + 15 + 20) << "the plan, the jog and the way back";
  EXPECT_EQ(Rgb(Sheet()), rendered);
  EXPECT_FALSE(C().penDown);
  EXPECT_EQ(Caption(), "Gryx simulator");
}

// "stop" while paused ends the plot where it stands, the pen up; a close request ends it and then
// closes the window, which a running plot would have kept open until its end.
TEST_F(PlotSteeringTest, StopOrACloseWhilePausedEndsThePlotAtOnce) {
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close ? "close" : "stop");
    FreshWindow();
    whenPaused = [&] {
      if (close) {
        QCoreApplication::postEvent(form->windowHandle(), new QEvent(QEvent::Close));
      } else {
        PostClick(form->BitBtn2);
      }
    };
    PlotStarPausedAt(1234);
    EXPECT_EQ(steps, 1234u) << "not a step after the pause";
    EXPECT_FALSE(C().penDown);
    EXPECT_EQ(Run(), nullptr);
    EXPECT_EQ(Caption(), "Gryx simulator");
    EXPECT_FALSE(form->drawings.pauseItem->isEnabled());
    EXPECT_EQ(form->isVisible(), !close);
  }
}

// A demonstration started while paused runs in full inside the pause, as inside a step's wait;
// the plot stays paused after it, and resumed it draws every dot of its own among the demo's.
TEST_F(PlotSteeringTest, ADemoStartedWhilePausedRunsInsideItAndThePlotStaysPaused) {
  const QImage rendered = Rgb(QImage(QString::fromStdString(Render(Sample("star.gcode"), false).string())));
  std::size_t demoSteps = 0;
  whenPaused = [&] {
    const std::size_t before = steps;
    Click(form->demoBtn2);
    demoSteps = steps - before;
    ASSERT_NE(Run(), nullptr);
    EXPECT_TRUE(Run()->paused);
    EXPECT_EQ(Run()->progress.doneSteps, 1234u);
    EXPECT_TRUE(Caption().ends_with(" · paused")) << Caption();
    EXPECT_EQ(form->drawings.pauseItem->text().toStdString(), "Resume the plot");
    Pump();
    EXPECT_EQ(steps, before + demoSteps) << "still paused";
    Toggle(Way::PauseKey);
  };
  const std::size_t total = PlotStarPausedAt(1234);
  EXPECT_GT(demoSteps, 14000u) << "demo 2 in full";
  EXPECT_GT(steps, total + demoSteps) << "the plan, the demo and the way back";
  const QImage sheet = Rgb(Sheet());
  int missing = 0;
  for (int y = 0; y < rendered.height(); ++y)
    for (int x = 0; x < rendered.width(); ++x)
      missing += rendered.pixel(x, y) == qRgb(0, 0, 255) && sheet.pixel(x, y) != qRgb(0, 0, 255);
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(Caption(), "Gryx simulator");
}

// The preview window, non-modal, shows the last drawing planned from where the carriage stands, in
// the order chosen, and follows the carriage once a movement has ended. During a plot it shows
// that plot's plan from its start, what is done darker; once the plot has ended, the plan from
// there again.
TEST_F(PlotSteeringTest, ThePreviewFollowsTheCarriageTheOrderAndThePlot) {
  EXPECT_FALSE(form->drawings.previewItem->isEnabled()) << "no drawing yet";
  Drop({Sample("star.gcode")});
  ASSERT_TRUE(form->drawings.previewItem->isEnabled());
  Choose(form->drawings.previewItem);
  TPreviewWindow* preview = form->drawings.previewWindow;
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_FALSE(preview->isModal());
  const Drawing star = *LoadDrawing(Sample("star.gcode"));
  const auto expected = [&](StepPoint from, bool sort) {
    return PlanPreview(PlanDrawing(star.strokes, from, sort), from, "star.gcode");
  };
  const auto shows = [&](const PlanPreview& p) {
    return preview->Picture() && preview->Picture()->SamePixels(p.Picture());
  };
  const StepPoint end = At();
  EXPECT_TRUE(shows(expected(end, false)));
  // What the window paints is the picture.
  const QImage painted = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(painted, Rgb(BitmapImage(*preview->Picture(), {0, 0, kPreviewWidth, kPreviewHeight})));

  Choose(form->drawings.shorterItem);
  EXPECT_TRUE(shows(expected(end, true)));
  HoldFor(form->MLbox3, 30, {15, 20});
  EXPECT_EQ(At(), (StepPoint{end.x, std::int16_t(end.y - 30)}));
  EXPECT_TRUE(shows(expected(At(), true))) << "planned afresh once the hold has ended";

  const StepPoint start = At();
  const Plan plan = PlanDrawing(star.strokes, start, true);
  bool checked = false;
  whenPaused = [&] {
    PlanPreview done = expected(start, true);
    done.ShowDone(plan, Run()->place);
    EXPECT_TRUE(shows(done)) << "the plot's plan, done up to the pause in the darker tone";
    int darker = 0;
    for (int y = 0; y < kPreviewSheetHeight; ++y)
      for (int x = 0; x < kPreviewWidth; ++x) darker += preview->Picture()->GetPixel(x, y) == kStrokeDoneColor;
    EXPECT_GT(darker, 500);
    checked = true;
    Toggle(Way::Menu);
  };
  PlotStarPausedAt(1234);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(shows(expected(At(), true))) << "after the plot, its plan from where it ended";
}

// "Plot at full speed" chosen from the menu: the plot's steps go with no wait, the readouts show
// the frames' time per step and rate; a press on "fast" clears the item and paces the very next
// step. The plot ends on --render's sheet. (The fake clock's reads are 100 ms apart, so every
// step at full speed ends a frame.)
TEST_F(PlotSteeringTest, AtFullSpeedUntilASpeedIsChosen) {
  const QImage rendered = Rgb(QImage(QString::fromStdString(Render(Sample("star.gcode"), false).string())));
  EXPECT_FALSE(form->drawings.fullSpeedItem->isChecked());
  Choose(form->drawings.fullSpeedItem);
  EXPECT_TRUE(form->drawings.fullSpeedItem->isChecked());
  const auto label = [this] { return form->timelabel->Caption(); };
  atStep = [&](std::size_t n) {
    if (n == 1000) {
      EXPECT_TRUE(label().ends_with(" M/s)")) << label();
      SendMouse(form->fastBtn, QEvent::MouseButtonPress, {5, 5});
      SendMouse(form->fastBtn, QEvent::MouseButtonRelease, {5, 5});
      EXPECT_FALSE(form->drawings.fullSpeedItem->isChecked());
    }
    if (n == 1002) {
      EXPECT_EQ(label().find("M/s"), std::string::npos) << "step 1001 paced: " << label();
    }
  };
  Drop({Sample("star.gcode")});
  EXPECT_GT(steps, 1002u);
  EXPECT_EQ(Rgb(Sheet()), rendered);
  EXPECT_FALSE(M().demo.plots.fullSpeed);
}

}  // namespace
