#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <vector>

#include "panel/MotorBoxes.h"
#include "panel/Unit2.h"
#include "support/Mouse.h"
#include "support/WindowFixture.h"

namespace {

constexpr TColor kResting = 0x00707070;

Qt::MouseButton QtButton(TMouseButton b) {
  switch (b) {
    case TMouseButton::mbLeft: return Qt::LeftButton;
    case TMouseButton::mbRight: return Qt::RightButton;
    case TMouseButton::mbMiddle: return Qt::MiddleButton;
  }
  return Qt::LeftButton;
}

class MotorBoxesTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ShowAndPump();
    M().pacing.onStep = [this](std::uint8_t d) {
      directions.push_back(d);
      if (onStep) onStep(int(directions.size()));
    };
  }

  // A press that runs the box's handler at once, as the toolkit delivers it; the hold runs
  // inside this call.
  void Press(Tvel7ELBox* box, TMouseButton b, int y) { SendMouse(box, QEvent::MouseButtonPress, {5, y}, QtButton(b)); }
  // Events that arrive later, in the pump of a step's wait.
  void PostRelease(Tvel7ELBox* box, TMouseButton b, int y = 30) {
    PostMouse(box, QEvent::MouseButtonRelease, {5, y}, QtButton(b));
  }
  void PostDrag(Tvel7ELBox* box, int y) { PostMouse(box, QEvent::MouseMove, {5, y}); }

  TColor FormPixel(int x, int y) { return form->Surface().GetPixel(x, y); }

  // Both one-pixel rings of the box's frame: top row (with its corners) and left column in c1,
  // bottom row (with its corners) and right column in c2.
  void ExpectFrame(Tvel7ELBox* box, TColor c1, TColor c2) {
    const int x1 = box->Left() - 2, y1 = box->Top() - 2;
    const int x2 = box->Left() + box->Width() + 1, y2 = box->Top() + box->Height() + 1;
    const int midX = (x1 + x2) / 2, midY = (y1 + y2) / 2;
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(testing::Message() << "ring " << i << " of box " << box->Tag);
      EXPECT_EQ(FormPixel(x1 + i, y1 + i), c1);
      EXPECT_EQ(FormPixel(x2 - i, y1 + i), c1);
      EXPECT_EQ(FormPixel(midX, y1 + i), c1);
      EXPECT_EQ(FormPixel(x1 + i, midY), c1);
      EXPECT_EQ(FormPixel(x1 + i, y2 - i), c2);
      EXPECT_EQ(FormPixel(x2 - i, y2 - i), c2);
      EXPECT_EQ(FormPixel(midX, y2 - i), c2);
      EXPECT_EQ(FormPixel(x2 - i, midY), c2);
    }
  }

  Tvel7ELBox* Box(int tag) {
    Tvel7ELBox* boxes[] = {form->MLbox1, form->MLbox2, form->MLbox3, form->MLbox4};
    return boxes[tag - 1];
  }

  std::vector<std::uint8_t> directions;
  std::function<void(int stepNumber)> onStep;  // run when a step begins
};

TEST_F(MotorBoxesTest, EachBoxHalfAndButtonStepsInItsDirection) {
  static const struct {
    int tag;
    TMouseButton button;
    std::uint8_t atY30, atY31;
  } cases[] = {
      {1, TMouseButton::mbLeft, 3, 7}, {1, TMouseButton::mbMiddle, 3, 7}, {1, TMouseButton::mbRight, 7, 3},
      {2, TMouseButton::mbLeft, 1, 5}, {2, TMouseButton::mbMiddle, 1, 5}, {2, TMouseButton::mbRight, 5, 1},
      {3, TMouseButton::mbLeft, 2, 6}, {3, TMouseButton::mbMiddle, 2, 6}, {3, TMouseButton::mbRight, 6, 2},
      {4, TMouseButton::mbLeft, 4, 0}, {4, TMouseButton::mbMiddle, 4, 0}, {4, TMouseButton::mbRight, 0, 4},
  };
  for (const auto& c : cases) {
    for (int y : {30, 31}) {
      SCOPED_TRACE(testing::Message() << "box " << c.tag << " button " << int(c.button) << " Y " << y);
      Tvel7ELBox* box = Box(c.tag);
      directions.clear();
      onStep = [&](int n) {
        if (n == 1) PostRelease(box, c.button, y);
      };
      Press(box, c.button, y);
      EXPECT_EQ(directions, std::vector<std::uint8_t>{y == 30 ? c.atY30 : c.atY31});
      EXPECT_FALSE(C().moving);
      EXPECT_EQ(M().pacing.holdDepth, 0);
    }
  }
}

TEST_F(MotorBoxesTest, AHoldRunsUntilTheReleaseAndKeepsItsHalf) {
  Tvel7ELBox* box = form->MLbox1;
  onStep = [&](int n) {
    if (n == 1) PostDrag(box, 50);  // into the lower half
    if (n == 3) PostRelease(box, TMouseButton::mbLeft, 50);
  };
  Press(box, TMouseButton::mbLeft, 10);
  EXPECT_EQ(directions, (std::vector<std::uint8_t>{3, 3, 3}));
  EXPECT_EQ(C().posX, -3);
  EXPECT_EQ(C().posY, -3);
  ExpectFrame(box, clWhite, clBlack);
}

TEST_F(MotorBoxesTest, AHoldEndsAtALimitWithTheFrameStillPressed) {
  Tvel7ELBox* box = form->MLbox4;
  C().posX = 318;
  Press(box, TMouseButton::mbLeft, 40);                         // lower half: right
  EXPECT_EQ(directions, (std::vector<std::uint8_t>{0, 0, 0}));  // the third one refused
  EXPECT_EQ(C().posX, 320);
  ExpectFrame(box, clBlack, clWhite);
  PostRelease(box, TMouseButton::mbLeft);
  Pump();
  ExpectFrame(box, clWhite, clBlack);
}

TEST_F(MotorBoxesTest, StepModeMakesOneStepPerPress) {
  form->stepBtn->SetChecked(true);
  Tvel7ELBox* box = form->MLbox3;
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    Press(box, TMouseButton::mbLeft, 10);
    EXPECT_EQ(directions.size(), std::size_t(press));
    ExpectFrame(box, clBlack, clWhite);
    PostRelease(box, TMouseButton::mbLeft);
    Pump();
  }
  EXPECT_EQ(C().posY, -2);
}

// The picture's menu opened by a right press while the middle button is held there, and closed by
// a left press on the L-R box: Qt then captures the pointer for no control while buttons are
// held, and a left press on the box (with the other two still held) starts a hold whose release
// must still reach it. Every event comes through the window, as the window system sends it.
TEST_F(MotorBoxesTest, AHoldBegunWhileTheMenuHadThePointerEndsAtItsRelease) {
  QWindow* win = form->windowHandle();
  const QPoint picture(308, 308), box(1000, 445);  // the box's lower half: right
  QTest::mousePress(win, Qt::MiddleButton, {}, picture);
  QTest::mousePress(win, Qt::RightButton, {}, picture);
  ASSERT_TRUE(QApplication::activePopupWidget());
  // The toolkit may replay the press that closes the menu to the box: that hold ends at the
  // release too.
  onStep = [&](int n) {
    if (n == 3) QTest::mouseRelease(win, Qt::LeftButton, {}, box);
  };
  QTest::mousePress(win, Qt::LeftButton, {}, box);
  Pump();
  EXPECT_FALSE(QApplication::activePopupWidget());
  ASSERT_TRUE(directions.empty() || directions.size() == 3u) << directions.size();
  if (directions.empty()) QTest::mouseRelease(win, Qt::LeftButton, {}, box);

  directions.clear();
  C().posX = 0;
  QTest::mousePress(win, Qt::LeftButton, {}, box);
  EXPECT_EQ(directions, (std::vector<std::uint8_t>{0, 0, 0}));
  EXPECT_EQ(C().posX, 3);
  EXPECT_EQ(M().pacing.holdDepth, 0);

  QTest::mouseRelease(win, Qt::RightButton, {}, box);
  QTest::mouseRelease(win, Qt::MiddleButton, {}, box);
  Pump();
  EXPECT_EQ(directions.size(), 3u);
}

TEST_F(MotorBoxesTest, APressAtTheHoldBoundStartsNoLoop) {
  M().pacing.holdDepth = kMaxHoldDepth;
  Tvel7ELBox* box = form->MLbox2;
  Press(box, TMouseButton::mbLeft, 10);
  EXPECT_TRUE(directions.empty());
  EXPECT_TRUE(C().moving);
  EXPECT_EQ(M().pacing.holdDepth, kMaxHoldDepth);
  ExpectFrame(box, clBlack, clWhite);
}

TEST_F(MotorBoxesTest, FramesFollowThePointerAndRestAfterARepaint) {
  Tvel7ELBox* box = form->MLbox1;
  for (int tag = 1; tag <= 4; ++tag) ExpectFrame(Box(tag), kResting, kResting);
  const TColor outside = FormPixel(917, 430);

  QTest::mouseMove(box, {5, 10});
  ExpectFrame(box, clWhite, clBlack);
  EXPECT_EQ(FormPixel(917, 430), outside) << "nothing beyond two rings";

  QTest::mouseMove(form->PaintBox1, {450, 450});
  ExpectFrame(box, kResting, kResting);

  QTest::mouseMove(box, {5, 10});
  ExpectFrame(box, clWhite, clBlack);
  form->Repaint();
  Pump();
  for (int tag = 1; tag <= 4; ++tag) ExpectFrame(Box(tag), kResting, kResting);
}

TEST_F(MotorBoxesTest, FacesShowTheirArrows) {
  // Pixels of the box surfaces: shafts black, the gap between the halves silver; box 4's upper
  // right arrow points down, so its head reaches (25, 22), which box 3's does not.
  static const struct {
    int tag, x, y;
    TColor color;
  } cases[] = {
      {1, 12, 15, clBlack},  {1, 12, 45, clBlack}, {1, 12, 30, clSilver}, {1, 3, 3, clSilver},   {2, 12, 15, clBlack},
      {2, 20, 15, clSilver}, {3, 7, 15, clBlack},  {3, 22, 45, clBlack},  {3, 15, 15, clSilver}, {3, 25, 22, clSilver},
      {4, 7, 15, clBlack},   {4, 22, 45, clBlack}, {4, 25, 22, clBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "box " << c.tag << " (" << c.x << ", " << c.y << ")");
    EXPECT_EQ(Box(c.tag)->Surface().GetPixel(c.x, c.y), c.color);
  }
}

}  // namespace
