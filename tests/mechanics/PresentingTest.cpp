// Presenting at display rate: which paced steps hand their drawing on to Qt, seen as the paint
// events of the machine box, with a fake clock for the presentations.
#include <gtest/gtest.h>

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <vector>

#include "mechanics/Pacing.h"
#include "platform/qt/Pump.h"
#include "support/WindowFixture.h"
#include "view/Scene.h"

namespace {

// The paint events of one widget, each with the number of the step that was running.
class PaintLog : public QObject {
public:
  struct Paint {
    int step;
    QRegion region;
  };
  std::vector<Paint> paints;
  int step = 0;

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) paints.push_back({step, static_cast<QPaintEvent*>(e)->region()});
    return false;
  }
};

class PresentingTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    SetPresentClock(screenClock);
    ShowAndPump();
    // A presentation at a known time: the whole picture, handed on now.
    ComposeFrame(M().scene, C());
    ShowFrame(M().scene);
    PresentNow();
    Pump();
    form->PaintBox1->installEventFilter(&log);
    M().pacing.onStep = [this](std::uint8_t) {
      ++log.step;
      screenClock.ms += msPerStep;
    };
  }
  void TearDown() override {
    form->PaintBox1->removeEventFilter(&log);
    SetPresentClock(SystemClock());
    WindowFixture::TearDown();
  }

  // The numbers of the steps during which the box was painted.
  std::vector<int> PaintedSteps() const {
    std::vector<int> s;
    for (const auto& p : log.paints) s.push_back(p.step);
    return s;
  }

  // n steps down inside one handler, as a hold on a motor box makes them.
  void StepDown(int n) {
    THandlerScope handler;
    for (int i = 0; i < n; ++i) StepMotors(M(), 6);
  }

  FakeClock screenClock;  // its tick count moves only as the steps advance it
  std::uint32_t msPerStep = 0;
  PaintLog log;
};

TEST_F(PresentingTest, FastStepsJoinIntoOneHandOverEvery8Ms) {
  M().pacing.speedIndex = 3;
  msPerStep = 2;  // the fast period
  StepDown(13);
  Pump();
  // Steps 4, 8 and 12 find 8 ms passed since the last presentation; step 13 is handed on when the
  // handler ends.
  EXPECT_EQ(PaintedSteps(), (std::vector<int>{4, 8, 12, 13}));
  ASSERT_EQ(log.paints.size(), 4u);
  // The hand-over of step 4 holds the bands of steps 1 to 4: rows 400 to 544 at posY 1 to 4.
  const QRegion& joined = log.paints[0].region;
  for (int y : {400, 470, 544}) EXPECT_TRUE(joined.contains(QPoint(300, y))) << "row " << y;
  // The last one holds the band of the last position, posY = 13.
  for (int y : {412, 553}) EXPECT_TRUE(log.paints[3].region.contains(QPoint(300, y))) << "row " << y;
}

TEST_F(PresentingTest, SlowAndMediumStepsAreEachHandedOn) {
  // The presentation clock stands still: these steps do not wait for it.
  for (std::uint8_t speed : {1, 2}) {
    SCOPED_TRACE("speed " + std::to_string(speed));
    M().pacing.speedIndex = speed;
    log.paints.clear();
    log.step = 0;
    StepDown(3);
    Pump();
    EXPECT_EQ(PaintedSteps(), (std::vector<int>{1, 2, 3}));
  }
}

TEST_F(PresentingTest, TheLastStepOfAHoldIsHandedOnAtOnce) {
  // In step mode every paced step clears moving and so ends its hold loop.
  M().pacing.speedIndex = 3;
  form->stepBtn->SetChecked(true);
  StepMotors(M(), 6);  // outside any handler: only the step itself presents
  EXPECT_EQ(PaintedSteps(), (std::vector<int>{1}));
}

TEST_F(PresentingTest, APaintRequestDuringACoalescedMovementShowsTheFrame) {
  M().pacing.speedIndex = 3;
  msPerStep = 2;
  int asked = 0;
  M().pacing.onStep = [&](std::uint8_t) {
    ++log.step;
    screenClock.ms += msPerStep;
    if (log.step == 2) {
      form->PaintBox1->Invalidate();
      ++asked;
    }
  };
  StepDown(2);
  ASSERT_EQ(asked, 1);
  // The request was served in step 2's wait, before any presentation was due, and painted the
  // whole box from the frame as it stood.
  ASSERT_EQ(PaintedSteps(), (std::vector<int>{2}));
  EXPECT_EQ(log.paints[0].region.boundingRect(), QRect(0, 0, 900, 940));
  EXPECT_TRUE(form->PaintBox1->Surface().SamePixels(*M().scene.frameMap));
}

}  // namespace
