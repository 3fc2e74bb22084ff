#include "view/PulleySprites.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "view/BeltAnimation.h"

namespace {

constexpr TColor kPoison = 0x123456;  // a colour that no pulley part has

// Rows of the drawing: the whole picture, and row blocks whose edges cut through the pulleys
// (the top ones round row 40, the bottom ones round row 900, the gantry ones between).
const TRect kClips[] = {
    kNoClip,         {0, 33, 900, 45},    {0, 895, 900, 903},
    {0, 0, 900, 38}, {10, 430, 870, 520}, {50, 0, 850, 940},  // columns cut as well: the corner pulleys lie outside
};

struct Pair {
  TBitmap byLines{900, 940};
  TBitmap bySprites{900, 940};

  explicit Pair(const TRect& clip) {
    for (TBitmap* b : {&byLines, &bySprites}) {
      b->Canvas.Brush.Color = kPoison;
      b->Canvas.FillRect({0, 0, 900, 940});
      b->Canvas.ClipRect = clip;
    }
  }

  // The pixels and the canvas state that each way leaves.
  void ExpectSame() const {
    EXPECT_TRUE(byLines.SamePixels(bySprites));
    const TCanvas &a = byLines.Canvas, &b = bySprites.Canvas;
    EXPECT_EQ(a.Pen.Color, b.Pen.Color);
    EXPECT_EQ(a.Pen.Width, b.Pen.Width);
    EXPECT_EQ(a.Brush.Color, b.Brush.Color);
    EXPECT_EQ(a.PenPos, b.PenPos);
  }
};

class PulleySpritesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { sprites_ = new PulleySprites(MakePulleySprites()); }
  static void TearDownTestSuite() { delete sprites_; }
  static PulleySprites* sprites_;
};
PulleySprites* PulleySpritesTest::sprites_ = nullptr;

TEST_F(PulleySpritesTest, CornerSpritesDrawWhatTheCanvasDrawsAtEveryAngle) {
  ASSERT_EQ(sprites_->corner.size(), 30u);
  for (int m = 0; m < 30; ++m) {
    // The left and the right pulleys at different angles, as they turn apart.
    const int other = (m + 7) % 30;
    BeltParts parts{};
    parts.cornerStep[0] = m;
    parts.cornerStep[1] = other;
    parts.corner[0] = CornerSpokeOffset(m);
    parts.corner[1] = CornerSpokeOffset(other);
    for (const TRect& clip : kClips) {
      SCOPED_TRACE("m = " + std::to_string(m) + ", clip rows " + std::to_string(clip.Top) + ".." +
                   std::to_string(clip.Bottom));
      Pair p(clip);
      DrawCornerSpokes(p.byLines.Canvas, parts);
      DrawCornerSpokes(p.bySprites.Canvas, parts, *sprites_);
      p.ExpectSame();
    }
  }
}

TEST_F(PulleySpritesTest, GantrySpritesDrawWhatTheCanvasDrawsAtEveryAngleAndHeight) {
  ASSERT_EQ(sprites_->gantry.size(), 60u);
  for (int m = 0; m < 60; ++m) {
    for (int gantryTop : {80, 400, 720}) {
      BeltParts parts{};
      parts.gantryStep = m;
      parts.gantry = GantrySpokeOffset(m);
      parts.gantryTop = gantryTop;
      for (const TRect& clip : kClips) {
        SCOPED_TRACE("m = " + std::to_string(m) + ", gantry top " + std::to_string(gantryTop) + ", clip rows " +
                     std::to_string(clip.Top) + ".." + std::to_string(clip.Bottom));
        Pair p(clip);
        DrawGantrySpokes(p.byLines.Canvas, parts);
        DrawGantrySpokes(p.bySprites.Canvas, parts, *sprites_);
        p.ExpectSame();
      }
    }
  }
}

// Outside the travel a pulley can turn to an m without a sprite: the canvas draws it.
TEST_F(PulleySpritesTest, AnAngleWithoutASpriteIsDrawnByTheCanvas) {
  BeltParts parts{};
  parts.cornerStep[0] = -3;
  parts.cornerStep[1] = 31;
  parts.corner[0] = CornerSpokeOffset(-3);
  parts.corner[1] = CornerSpokeOffset(31);
  parts.gantryStep = -11;
  parts.gantry = GantrySpokeOffset(-11);
  parts.gantryTop = 400;
  Pair p(kNoClip);
  DrawCornerSpokes(p.byLines.Canvas, parts);
  DrawGantrySpokes(p.byLines.Canvas, parts);
  DrawCornerSpokes(p.bySprites.Canvas, parts, *sprites_);
  DrawGantrySpokes(p.bySprites.Canvas, parts, *sprites_);
  p.ExpectSame();
  EXPECT_NE(p.bySprites.GetPixel(40, 40), kPoison);  // a hub was drawn
}

}  // namespace
