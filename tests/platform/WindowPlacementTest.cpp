// The rule that keeps a window's frame on its screen.
#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

// The expected corners follow from two limits on each axis: the far edge pulls the frame back
// first, then the near edge wins. At 1366x768, x becomes 1366 - 1087 = 279, while y would be 768 -
// 990 = -222 and so stops at 0.
TEST(WindowPlacement, FrameStaysWhereWantedOrMovesJustEnoughToFit) {
  // A frame of 1087 x 990 wanted at (809, 64), as the main window with a window manager's border.
  static const struct {
    const char* name;
    // Edges in desktop coordinates, not a size: Left and Top may be non-zero or negative, and
    // Right and Bottom are exclusive.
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

// One bar can force the other, because it takes room from the other direction. In 1090x768 the
// room is 1088 x 747: the height overruns, the vertical bar raises the wanted width to 1083 + 14 =
// 1097, and that no longer fits in 1088.
TEST(WindowPlacement, ClientAreaIsTheContentsOrTheRoomLeftWithTheBarsItsOverrunNeeds) {
  // Content of 1083 x 958 in a frame adding 2 x 21 round it, with 14-pixel scroll bars.
  static const struct {
    const char* name;
    TRect available;
    // Width and height include the bars; the flag is the same for one bar or both, so only the
    // size tells those cases apart.
    TWindowFit fit;
  } cases[] = {
      {"1920x1080: the content's size, unscrolled", {0, 0, 1920, 1080}, {1083, 958, false}},
      {"exactly as large as the frame", {0, 0, 1085, 979}, {1083, 958, false}},
      {"one row short: as high as the room, the vertical bar beside the whole width",
       {0, 0, 1200, 978},
       {1097, 957, true}},
      {"1366x768", {0, 0, 1366, 768}, {1097, 747, true}},
      {"short, and no room for the vertical bar: both bars", {0, 0, 1090, 768}, {1088, 747, true}},
      {"one column narrow: as wide as the room, the horizontal bar under the whole height",
       {0, 0, 1084, 1200},
       {1082, 972, true}},
      {"narrow, and no room for the horizontal bar: both bars", {0, 0, 1000, 985}, {998, 964, true}},
      {"800x800: both bars", {0, 0, 800, 800}, {798, 779, true}},
      {"a panel on top takes from the room", {0, 27, 1366, 768}, {1097, 720, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The frame's extra is subtracted from the available area before the content is compared with
    // it.
    const TWindowFit fit = FitWindow(c.available, {2, 21}, {1083, 958}, {14, 14});
    EXPECT_EQ(fit, c.fit) << fit.width << " x " << fit.height << (fit.scrolls ? ", scrolls" : "");
  }
}
