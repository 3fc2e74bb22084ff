// The edge rule: Right and Bottom are exclusive, for the value type and for what FillRect covers.
#include "platform/Rect.h"

#include <gtest/gtest.h>

#include "platform/Bitmap.h"

namespace {

TEST(Rect, RightAndBottomAreExclusive) {
  constexpr TRect r{2, 1, 5, 3};
  EXPECT_EQ(r.Width(), 3);
  EXPECT_EQ(r.Height(), 2);
  EXPECT_TRUE(r.Contains(2, 1));
  EXPECT_TRUE(r.Contains(4, 2));
  EXPECT_FALSE(r.Contains(5, 2));
  EXPECT_FALSE(r.Contains(4, 3));
  EXPECT_TRUE((TRect{3, 3, 3, 9}.IsEmpty()));
  EXPECT_TRUE((TRect{4, 0, 3, 9}.IsEmpty()));
  // Touching boxes share no pixel; the union ignores an empty side.
  EXPECT_TRUE(Intersect(r, {5, 1, 8, 3}).IsEmpty());
  EXPECT_EQ(Intersect(r, {4, 0, 9, 9}), (TRect{4, 1, 5, 3}));
  EXPECT_EQ(Union(r, {}), r);
  EXPECT_EQ(Union(r, {0, 2, 1, 6}), (TRect{0, 1, 5, 6}));

  TBitmap bm(7, 5);
  bm.Canvas.Brush.Color = clBlack;
  bm.Canvas.FillRect(r);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(bm.GetPixel(x, y), r.Contains(x, y) ? clBlack : clWhite) << x << ", " << y;
}

}  // namespace
