#include "mechanics/Homing.h"

#include <gtest/gtest.h>

#include <vector>

#include "panel/Readouts.h"
#include "panel/Unit2.h"
#include "support/Mouse.h"
#include "support/StepCodesFixture.h"

namespace {

// Homing on a machine in a window or without one (Base: the step codes of either).
template <class Base>
class Homing : public Base {
protected:
  void ExpectHome() {
    EXPECT_EQ(this->C().posX, 0);
    EXPECT_EQ(this->C().posY, 0);
    EXPECT_FALSE(this->C().penDown);
  }
};

// Without a window; the host stands in for it.
using HomingTest = Homing<WindowlessStepCodesFixture>;
// In the window, for its readouts and its motor boxes.
using HomingInTheWindowTest = Homing<StepCodesFixture>;

using Codes = std::vector<std::uint8_t>;

TEST_F(HomingTest, WalksDiagonallyThenStraightToTheOrigin) {
  static const struct {
    std::int16_t x, y;
    Codes codes;
  } cases[] = {
      {5, -3, {5, 5, 5, 4, 4}},
      {-2, 4, {1, 1, 2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from (" << c.x << ", " << c.y << ")");
    PlaceAt(c.x, c.y);
    C().penDown = true;
    resetBtnClick(M());
    EXPECT_EQ(codes, c.codes);
    ExpectHome();
  }
}

TEST_F(HomingInTheWindowTest, AtTheOriginRaisesThePenShowsThePositionAndEmptiesTheBar) {
  ShowAndPump();
  ShowUsage(form->readouts, 0.5f);
  form->posXlabel->SetCaption("x?");
  form->posYlabel->SetCaption("y?");
  C().penDown = true;
  const std::vector<TColor> paper(M().scene.baseMap->data(), M().scene.baseMap->data() + 900 * 940);

  form->resetBtnClick(form->resetBtn);

  EXPECT_TRUE(codes.empty());
  ExpectHome();
  EXPECT_EQ(form->posXlabel->Caption(), " 0.0");
  EXPECT_EQ(form->posYlabel->Caption(), " 0.0");
  EXPECT_EQ(form->readouts.lastUsage, 0);
  EXPECT_EQ(form->procbox->Surface().GetPixel(0, 12), clWhite);
  EXPECT_EQ(form->procbox->Surface().GetPixel(49, 12), clWhite);
  // Raising the pen directly draws nothing.
  EXPECT_TRUE(std::equal(paper.begin(), paper.end(), M().scene.baseMap->data()));
}

TEST_F(HomingTest, StepModeDoesNotStopIt) {
  host.stepMode = true;
  PlaceAt(5, -3);
  resetBtnClick(M());
  EXPECT_EQ(codes.size(), 5u);
  ExpectHome();
}

// A press on the left motor's box (upper half: up and left) arrives in homing's first wait and is
// released a few steps later: the box's movement runs nested, and homing then goes on from
// wherever it left the carriage.
TEST_F(HomingInTheWindowTest, EndsAtTheOriginAfterAMotorBoxHoldNestedInOneOfItsWaits) {
  ShowAndPump();
  QWidget* box = form->MLbox1;
  PlaceAt(5, -3);
  M().pacing.onStep = [&](std::uint8_t d) {
    codes.push_back(d);
    if (codes.size() == 1) PostMouse(box, QEvent::MouseButtonPress, {12, 10});
    if (codes.size() == 4) PostMouse(box, QEvent::MouseButtonRelease, {12, 10});
  };

  form->resetBtnClick(form->resetBtn);

  // Steps 2 to 4 are the box's (code 3, up and left); homing then makes up the detour.
  ASSERT_GE(codes.size(), 4u);
  EXPECT_EQ(Codes(codes.begin(), codes.begin() + 4), (Codes{5, 3, 3, 3}));
  ExpectHome();
}

}  // namespace
