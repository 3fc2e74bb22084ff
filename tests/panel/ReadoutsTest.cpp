#include <gtest/gtest.h>

#include <QTest>

#include "panel/Readouts.h"
#include "support/WindowFixture.h"

namespace {

class ReadoutsTest : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ShowAndPump();
  }

  TBitmap& Bar() { return form->procbox->Surface(); }
  // The bar's top and bottom rows: blue over columns 0..blue-1, white beyond.
  void ExpectBar(int blue) {
    for (int y : {0, 24})
      for (int x = 0; x < 100; ++x) {
        SCOPED_TRACE(testing::Message() << "column " << x << " row " << y);
        ASSERT_EQ(Bar().GetPixel(x, y), x < blue ? clBlue : clWhite);
      }
  }
};

TEST_F(ReadoutsTest, PositionsLineUpTheirDecimalPoints) {
  EXPECT_EQ(form->posXlabel->Caption(), " 0.0");  // from start-up
  EXPECT_EQ(form->posYlabel->Caption(), " 0.0");
  static const struct {
    std::int16_t posX, posY;
    const char* x;
    const char* y;  // the user's y grows upward
  } cases[] = {
      {0, 0, " 0.0", " 0.0"},      {1, -1, " 0.025", " 0.025"}, {-1, 1, "-0.025", "-0.025"},
      {2, -2, " 0.05", " 0.05"},   {4, -4, " 0.1", " 0.1"},     {320, -320, " 8.0", " 8.0"},
      {-320, 320, "-8.0", "-8.0"}, {0, 40, " 0.0", "-1.0"},     {0, -40, " 0.0", " 1.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.posX << ", " << c.posY << ")");
    C().posX = c.posX;
    C().posY = c.posY;
    ShowPosition(form->readouts, C().posX, C().posY);
    EXPECT_EQ(form->posXlabel->Caption(), c.x);
    EXPECT_EQ(form->posYlabel->Caption(), c.y);
  }
}

TEST_F(ReadoutsTest, PadLeftPutsThePointInTheThirdColumn) {
  static const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"0.5", " 0.5"}, {"-0.5", "-0.5"}, {".5", "  .5"}, {"12.5", "12.5"}, {"7", "7"},  // no point: nothing to line up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    std::string s = c.in;
    PadLeft(s);
    EXPECT_EQ(s, c.out);
  }
}

TEST_F(ReadoutsTest, ProcessingTimeIsWholeMicroseconds) {
  EXPECT_EQ(form->timelabel->Caption(), "");  // until the first step
  ShowProcTime(form->readouts, M().time, 0);
  EXPECT_EQ(form->timelabel->Caption(), "0");
  ShowProcTime(form->readouts, M().time, 1234 * 2400 + 1200);  // 1234.5: the tie goes to the even 1234
  EXPECT_EQ(form->timelabel->Caption(), "1234");
}

TEST_F(ReadoutsTest, UsageBarLengthIsTheRoundedPercentage) {
  static const struct {
    float fraction;
    int length;
  } cases[] = {
      {0.125f, 12},               // 12.5: tie to even
      {0.375f, 38},               // 37.5: tie to even
      {0.015f, 1},                // the float lies just below 0.015
      {1.0f, 100},  {1.5f, 100},  // clamped
      {0.0f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fraction);
    ShowUsage(form->readouts, 0.5f);
    ShowUsage(form->readouts, c.fraction);
    EXPECT_EQ(form->readouts.lastUsage, c.length);
    ExpectBar(c.length);
  }
}

TEST_F(ReadoutsTest, UsageDrawsOnlyTheChangedSpan) {
  ShowUsage(form->readouts, 0.5f);
  Bar().SetPixel(10, 5, clRed);
  Bar().SetPixel(60, 5, clRed);
  ShowUsage(form->readouts, 0.504f);  // still 50
  EXPECT_EQ(Bar().GetPixel(10, 5), clRed);
  EXPECT_EQ(Bar().GetPixel(60, 5), clRed);
  ShowUsage(form->readouts, 0.7f);
  EXPECT_EQ(Bar().GetPixel(10, 5), clRed);
  EXPECT_EQ(Bar().GetPixel(60, 5), clBlue);
}

TEST_F(ReadoutsTest, ARepaintClearsTheBarButKeepsItsLength) {
  ShowUsage(form->readouts, 0.5f);
  form->Repaint();
  Pump();
  EXPECT_EQ(form->readouts.lastUsage, 50);
  ExpectBar(0);
  ShowUsage(form->readouts, 0.6f);
  EXPECT_EQ(Bar().GetPixel(49, 10), clWhite);
  EXPECT_EQ(Bar().GetPixel(50, 10), clBlue);
  EXPECT_EQ(Bar().GetPixel(59, 10), clBlue);
  EXPECT_EQ(Bar().GetPixel(60, 10), clWhite);
}

TEST_F(ReadoutsTest, SpeedIsSetOnThePressWhateverTheButtonShows) {
  QTest::mousePress(form->fastBtn, Qt::RightButton);
  QTest::mouseRelease(form->fastBtn, Qt::RightButton);
  EXPECT_EQ(M().pacing.speedIndex, 3);
  EXPECT_TRUE(form->normalBtn->Down());
  EXPECT_FALSE(form->fastBtn->Down());

  QTest::mousePress(form->slowBtn, Qt::LeftButton);
  QTest::mouseRelease(form->slowBtn, Qt::LeftButton, {}, {-40, -40});  // released outside
  EXPECT_EQ(M().pacing.speedIndex, 1);
  EXPECT_FALSE(form->slowBtn->Down());

  QTest::mouseClick(form->normalBtn, Qt::LeftButton);
  EXPECT_EQ(M().pacing.speedIndex, 2);
  EXPECT_TRUE(form->normalBtn->Down());
}

}  // namespace
