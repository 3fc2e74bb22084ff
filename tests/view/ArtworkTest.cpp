#include "view/Artwork.h"

#include <gtest/gtest.h>

#include <span>

#include "support/WindowFixture.h"
#include "view/Scene.h"

namespace {

using ArtworkTest = WindowFixture;

struct Probe {
  const char* what;
  int x, y;
  TColor color;
};

void ExpectPixels(const TBitmap& map, std::span<const Probe> probes) {
  for (const auto& p : probes) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(map.GetPixel(p.x, p.y), p.color) << "at (" << p.x << ", " << p.y << ")";
  }
}

TEST_F(ArtworkTest, BaseMapAfterStartUp) {
  static const Probe probes[] = {
      {"frame background", 0, 0, 0xE0E0E0},
      {"both centre lines cross at the origin", 450, 460, 0xC00000},
      {"top grid line, off = 0", 145, 140, 0xFFC0C0},
      {"horizontal line off = 20", 145, 160, 0xFFE0E0},
      {"crossing: vertical off = 20 drawn after horizontal off = 0", 150, 140, 0xFFE0E0},
      {"crossing: horizontal off = 320 drawn after vertical off = 0", 130, 460, 0xC00000},
      {"crossing: vertical off = 40 over horizontal off = 20", 170, 160, 0xFFC0C0},
      {"border left of the sheet", 129, 300, clBlack},
      {"border corner", 771, 781, clBlack},
      {"paper between grid lines", 131, 141, clWhite},
      {"paper's last pixel", 769, 779, clWhite},
      {"left rail, first line", 30, 500, 0x909090},
      {"left rail, bright fifth line", 34, 500, 0xA0A0A0},
      {"left rail, last line", 49, 500, 0x646464},
      {"right rail, bright fifth line", 854, 500, 0xA0A0A0},
      {"right rail, last line", 869, 500, 0x646464},
      {"lower corner pulley's disc covers the rail's end", 34, 899, 0x606060},
      {"left motor row i = 30", 120, 40, 0xACACAC},
      {"right motor row i = 30", 760, 40, 0xACACAC},
      {"left motor row 0 lies under the top outline", 120, 10, 0x606060},
      {"right motor row 0 lies under the top outline", 760, 10, 0x606060},
      {"left motor shaft", 80, 40, clGray},
      {"right motor shaft", 820, 40, clGray},
      {"left inner belt run", 59, 500, 0x404040},
      {"right outer belt run", 879, 500, 0x404040},
  };
  ExpectPixels(*M().scene.baseMap, probes);
}

TEST_F(ArtworkTest, GantryAndCarriagePictures) {
  static const Probe gantryProbes[] = {
      // The first pulley's outline keeps the end blocks' black pen, the others the belt's.
      {"upper-left pulley outline (top)", 68, 42, clBlack},
      {"lower-left pulley outline (bottom)", 68, 127, 0x404040},
      {"upper-right pulley outline (top)", 832, 42, 0x404040},
      {"lower-right pulley outline (bottom)", 832, 127, 0x404040},
      {"pulley disc", 71, 47, clMaroon},
      {"end block", 50, 20, 0x00C0FF},
      {"upper beam, first row", 300, 30, 0x989898},
      {"upper beam, bright row", 300, 32, 0xA0A0A0},
      {"lower beam, last row", 300, 91, 0x7C7C7C},
      {"lower cross run", 300, 109, 0x404040},
      {"see-through between the beams", 300, 60, clWhite},
  };
  ExpectPixels(*M().scene.gantryMap, gantryProbes);
  const TBitmap& gantry = *M().scene.gantryMap;
  EXPECT_TRUE(gantry.Transparent);
  EXPECT_EQ(gantry.TransparentColor, clWhite);

  static const Probe carriageProbes[] = {
      {"corner", 0, 0, clWhite},      {"body", 20, 20, 0x00C0FF},       {"the pen hole", 40, 40, clWhite},
      {"left clamp", 0, 35, clBlack}, {"right clamp", 79, 44, clBlack},
  };
  ExpectPixels(*M().scene.carriageMap, carriageProbes);
  const TBitmap& carriage = *M().scene.carriageMap;
  EXPECT_TRUE(carriage.Transparent);
  EXPECT_EQ(carriage.TransparentColor, clWhite);
}

TEST_F(ArtworkTest, WhitePixelsOfTheMovingPartsAreSeeThrough) {
  // Paint the frame black and draw the gantry and carriage over it: every white pixel of their
  // pictures leaves the black showing, every other pixel is drawn.
  Scene& s = M().scene;
  s.frameMap->Canvas.Brush.Color = clBlack;
  s.frameMap->Canvas.FillRect({0, 0, 900, 940});
  DrawGantry(s, C());
  DrawCarriage(s, C());
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < 900; ++x) {
      if (x >= 410 && x < 490 && y >= 20 && y < 100) continue;  // under the carriage
      if (y >= 59 && y <= 61) continue;                         // the runs drawn per frame
      const TColor g = s.gantryMap->GetPixel(x, y);
      ASSERT_EQ(s.frameMap->GetPixel(x, y + 400), g == clWhite ? clBlack : g) << x << ", " << y;
    }
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) {
      const TColor c = s.carriageMap->GetPixel(x, y);
      if (c == clWhite) continue;
      ASSERT_EQ(s.frameMap->GetPixel(x + 410, y + 420), c) << x << ", " << y;
    }
  EXPECT_EQ(s.frameMap->GetPixel(450, 460), clBlack);  // through the pen hole
}

}  // namespace
