// Where the preview window opens: beside the main window where the screen has room, else where it
// covers the least of it; Escape closes it.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <QWindow>

#include "app/PreviewPlace.h"
#include "app/PreviewWindow.h"
#include "support/DrawingWindowFixture.h"

namespace {

TEST(PreviewPlaceTest, BesideTheMainWindowElseCoveringTheLeast) {
  static const struct {
    const char* what;
    TRect free, main;
    TPoint expected;
  } rows[] = {
      {"room on the right", {0, 0, 1920, 1080}, {0, 0, 1087, 962}, {1087, 0}},
      {"room on the left only", {0, 0, 1920, 1080}, {809, 64, 1896, 1026}, {162, 64}},
      {"left, moved up to fit", {0, 0, 1920, 1080}, {809, 500, 1896, 1080}, {162, 273}},
      {"below", {0, 0, 1200, 1600}, {100, 0, 1187, 700}, {100, 700}},
      {"no room: the left covers least", {0, 0, 1366, 768}, {279, 0, 1366, 962}, {0, 0}},
  };
  // The 647 by 807 window fits on the right in the first row, since 1087 + 647 = 1734 stays within
  // 1920. In the second 1896 + 647 overshoots, so it goes left, to 809 - 647 = 162. In the third
  // its top moves from 500 up to 1080 - 807 = 273.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // In the last row no side has room: against the left edge 647 - 279 = 368 columns of the main
    // window are covered, against the right edge all 647.
    EXPECT_EQ(PlaceBeside(r.free, r.main, 647, 807), r.expected);
  }
}

using PreviewWindowPlaceTest = DrawingWindowFixture;

TEST_F(PreviewWindowPlaceTest, OpensBesideTheWindowAndEscapeClosesIt) {
  Drop({Sample("star.gcode")});
  Choose(form->drawings.previewItem);
  TPreviewWindow* preview = form->drawings.previewWindow;
  ASSERT_TRUE(preview && preview->isVisible());
  const QRect a = form->screen()->availableGeometry();
  const QRect f = form->frameGeometry();
  const QSize frame = f.size() - form->size();
  // QRect's right() and bottom() lie one short of left + width and top + height, so the sums are
  // used to give the exclusive edges of the table above.
  const TPoint want = PlaceBeside({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()},
                                  {f.left(), f.top(), f.left() + f.width(), f.top() + f.height()},
                                  preview->width() + frame.width(), preview->height() + frame.height());
  EXPECT_EQ(preview->frameGeometry().topLeft(), QPoint(want.x, want.y));
  EXPECT_NE(preview->frameGeometry().center(), f.center()) << "not centred over the window";

  QTest::keyClick(preview->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(preview->isVisible());
  EXPECT_TRUE(form->isVisible());
  // The pointer taken before Escape is used again here, so closing has to hide the window without
  // deleting it.
  Choose(form->drawings.previewItem);
  EXPECT_TRUE(preview->isVisible()) << "opens again";
}

}  // namespace
