// Presenting at display rate: which paced steps hand their drawing on to Qt, seen as the paint
// events of the machine box, with a fake clock for the presentations.
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "mechanics/Pacing.h"
#include "platform/Bitmap.h"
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

  std::vector<TColor> BoxPixels() const {
    const TBitmap& b = form->PaintBox1->Surface();
    return {b.data(), b.data() + std::size_t(b.Width()) * std::size_t(b.Height())};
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
  // The box's pixels as the screen was last given them, and as each hand-over leaves them: at the
  // start of a step the previous one is drawn.
  std::vector<std::vector<TColor>> shown{BoxPixels()};
  M().pacing.onStep = [&](std::uint8_t) {
    if (log.step == 4 || log.step == 12) shown.push_back(BoxPixels());
    ++log.step;
    screenClock.ms += msPerStep;
  };
  StepDown(13);
  shown.push_back(BoxPixels());
  Pump();
  // Steps 4, 8 and 12 find 8 ms passed since the last presentation; step 13 is handed on when the
  // handler ends.
  EXPECT_EQ(PaintedSteps(), (std::vector<int>{4, 8, 12, 13}));
  ASSERT_EQ(log.paints.size(), 4u);
  // The hand-over of step 4 holds every pixel that steps 1 to 4 changed, the last one every pixel
  // that step 13 changed; both hold much less than the belts and the bands the steps redrew.
  const int width = form->PaintBox1->Surface().Width();
  for (const auto& [paint, before, after] : {std::tuple{0, 0, 1}, std::tuple{3, 2, 3}}) {
    SCOPED_TRACE("hand-over " + std::to_string(paint));
    const QRegion& region = log.paints[std::size_t(paint)].region;
    int missing = 0, changed = 0;
    for (std::size_t i = 0; i < shown[0].size(); ++i) {
      if (shown[std::size_t(before)][i] == shown[std::size_t(after)][i]) continue;
      ++changed;
      missing += !region.contains(QPoint(int(i) % width, int(i) / width));
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(missing, 0);
    std::int64_t area = 0;
    for (const QRect& r : region) area += std::int64_t(r.width()) * r.height();
    EXPECT_LT(area, 900 * 145 / 2);
  }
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

TEST_F(PresentingTest, AfterACoalescedMovementTheScreenShowsTheBox) {
  M().pacing.speedIndex = 3;
  msPerStep = 2;
  // Down and back up again: within a hand-over, pixels go back to what the screen already has.
  {
    THandlerScope handler;
    for (int i = 0; i < 11; ++i) StepMotors(M(), 6);
    for (int i = 0; i < 7; ++i) StepMotors(M(), 2);
    for (int i = 0; i < 5; ++i) StepMotors(M(), 0);
  }
  Pump();
  ASSERT_GE(log.paints.size(), 3u);
  // What the window system was given, the box's part of it, against the box's surface.
  const QWidget* box = form->PaintBox1;
  const QImage screen = form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint at = box->mapTo(form.get(), QPoint(0, 0));
  const TBitmap& surface = form->PaintBox1->Surface();
  int wrong = 0;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const TColor c = surface.scanline(y)[x];
      wrong += screen.pixel(at.x() + x, at.y() + y) != qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
