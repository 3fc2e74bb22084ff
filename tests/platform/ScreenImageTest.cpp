// The screen's copy of a surface: the pixel format, and the changed parts found in a redrawn
// rectangle, tile by tile.
#include "platform/qt/ScreenImage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QRegion>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Rect.h"

namespace {

constexpr int kRows = kChangeTileRows, kCols = kChangeTileColumns;

// The screen's value of a surface colour, written out: $00BBGGRR becomes 0xFFRRGGBB.
QRgb OnScreen(TColor c) { return qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)); }

// A surface of a few tiles each way and its screen copy, brought up to date once.
struct ScreenCopy {
  TBitmap surface{7 * kCols + 5, 5 * kRows + 3};  // the last tiles cut short
  QImage screen{surface.Width(), surface.Height(), QImage::Format_RGB32};
  QRegion first;  // what the first conversion reported

  ScreenCopy() {
    for (int y = 0; y < surface.Height(); ++y)
      for (int x = 0; x < surface.Width(); ++x) surface.SetPixel(x, y, TColor(0x010203 * ((x + y) % 7)));
    screen.fill(0u);
    ChangedParts(surface, Whole(), screen, first);
  }
  TRect Whole() const { return {0, 0, surface.Width(), surface.Height()}; }
  // The pixels of r on the screen that differ from the surface.
  int Stale(const TRect& r) const {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += screen.pixel(x, y) != OnScreen(surface.GetPixel(x, y));
    return n;
  }
};

TEST(ScreenImage, ToScreenFormatSwapsRedAndBlueAndSetsTheOpaqueByte) {
  TBitmap surface(3, 2);
  surface.SetPixel(1, 1, TColor(0x332211));
  QImage screen(3, 2, QImage::Format_RGB32);
  screen.fill(0u);
  ToScreenFormat(surface, QRect(1, 1, 2, 1), screen);
  EXPECT_EQ(screen.pixel(1, 1), 0xFF112233u);
  EXPECT_EQ(screen.pixel(2, 1), 0xFFFFFFFFu);  // white
  EXPECT_EQ(screen.pixel(0, 1), 0xFF000000u);  // outside the rectangle: left alone
  EXPECT_EQ(screen.pixel(1, 0), 0xFF000000u);
}

TEST(ScreenImage, AFirstConversionReportsEverythingAndTheSameAgainNothing) {
  ScreenCopy s;
  EXPECT_EQ(s.first, QRegion(0, 0, s.surface.Width(), s.surface.Height()));
  EXPECT_EQ(s.Stale(s.Whole()), 0);
  QRegion changed;
  ChangedParts(s.surface, s.Whole(), s.screen, changed);
  EXPECT_TRUE(changed.isEmpty()) << "nothing changed since the copy was made";
  EXPECT_EQ(s.Stale(s.Whole()), 0);
}

TEST(ScreenImage, ChangedPixelsReportTheirTilesWithinTheRedrawnRectangle) {
  struct Case {
    std::string name;
    std::vector<QPoint> changes;
    TRect redrawn;
    QRegion expected;
  };
  const TRect whole{0, 0, 7 * kCols + 5, 5 * kRows + 3};
  const std::vector<Case> cases = {
      {"one pixel", {{kCols + 3, kRows + 1}}, whole, QRegion(kCols, kRows, kCols, kRows)},
      {"the corners of two neighbouring tiles join",
       {{2 * kCols - 1, 2 * kRows}, {2 * kCols, 3 * kRows - 1}},
       whole,
       QRegion(kCols, 2 * kRows, 2 * kCols, kRows)},
      {"a tile between them keeps two apart",
       {{0, 0}, {2 * kCols, 0}},
       whole,
       QRegion(0, 0, kCols, kRows) + QRegion(2 * kCols, 0, kCols, kRows)},
      {"tiles below one another", {{3, kRows - 1}, {3, kRows}}, whole, QRegion(0, 0, kCols, 2 * kRows)},
      {"the last tiles, cut short, to the surface's edges",
       {{7 * kCols + 4, 5 * kRows + 2}},
       whole,
       QRegion(7 * kCols, 5 * kRows, 5, 3)},
      {"a changed run that reaches the right side of the rectangle",
       {{3 * kCols + 1, 1}, {4 * kCols + 1, 1}},
       {kCols + 2, 1, 4 * kCols + 3, kRows - 1},
       QRegion(3 * kCols, 1, kCols + 3, kRows - 2)},
      {"cut to a rectangle that does not start on a tile",
       {{kCols + 5, kRows + 2}},
       {kCols + 4, kRows + 1, kCols + 9, kRows + 3},
       QRegion(kCols + 4, kRows + 1, 5, 2)},
      {"a change outside the rectangle is not looked at", {{0, 0}}, {kCols, 0, 3 * kCols, kRows}, QRegion()},
      {"a rectangle reaching outside the surface",
       {{7 * kCols + 4, 0}},
       {6 * kCols, -40, 9 * kCols, kRows},
       QRegion(7 * kCols, 0, 5, kRows)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenCopy s;
    for (const QPoint& p : c.changes) s.surface.SetPixel(p.x(), p.y(), TColor(0x00ABCDEF));
    QRegion changed;
    ChangedParts(s.surface, c.redrawn, s.screen, changed);
    EXPECT_EQ(changed, c.expected);
    const TRect inside = Intersect(c.redrawn, s.Whole());
    EXPECT_EQ(s.Stale(inside), 0) << "the screen copy takes the redrawn rectangle";
    // Outside the rectangle the copy stays as it was: stale exactly where the change was left.
    int staleOutside = s.Stale(s.Whole()) - s.Stale(inside);
    int changesOutside = 0;
    for (const QPoint& p : c.changes) changesOutside += !inside.Contains(p.x(), p.y());
    EXPECT_EQ(staleOutside, changesOutside);
  }
}

TEST(ScreenImage, APixelChangedAndChangedBackIsNoChange) {
  ScreenCopy s;
  const TColor old = s.surface.GetPixel(9, 9);
  s.surface.SetPixel(9, 9, TColor(0x00ABCDEF));
  s.surface.SetPixel(9, 9, old);
  QRegion changed;
  ChangedParts(s.surface, s.Whole(), s.screen, changed);
  EXPECT_TRUE(changed.isEmpty());
}

}  // namespace
