// The rule that keeps a window's frame on its screen.
#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, FrameStaysWhereWantedOrMovesJustEnoughToFit) {
  // A frame of 1087 x 990 wanted at (809, 64), as the main window with a window manager's border.
  static const struct {
    const char* name;
    TRect available;
    TPoint placed;
  } cases[] = {
      {"1920x1080: fits as wanted", {0, 0, 1920, 1080}, {809, 64}},
      {"exactly as large as needed: unchanged", {0, 0, 809 + 1087, 64 + 990}, {809, 64}},
      {"one pixel too narrow: one pixel left", {0, 0, 809 + 1086, 64 + 990}, {808, 64}},
      {"1680x1050: left only", {0, 0, 1680, 1050}, {593, 60}},
      {"1366x768: narrower, and shorter than the frame", {0, 0, 1366, 768}, {279, 0}},
      {"smaller than the frame both ways: the area's top-left", {0, 0, 1024, 600}, {0, 0}},
      {"a panel on top and one on the left", {70, 27, 1440, 900}, {353, 27}},
      {"a dock on the right keeps the frame off it", {0, 0, 1800, 1080}, {713, 64}},
      {"a second screen right of the first: moved onto it", {1920, 0, 3840, 1080}, {1920, 64}},
      {"an area above the origin: moved up onto it", {0, -1200, 1920, -120}, {809, -1110}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TPoint p = PlaceFrame(c.available, 1087, 990, {809, 64});
    EXPECT_EQ(p, c.placed) << "placed at (" << p.x << ", " << p.y << ")";
  }
}

}  // namespace
