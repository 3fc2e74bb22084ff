#include "view/SceneSetup.h"

#include "platform/Bitmap.h"
#include "view/Artwork.h"
#include "view/PulleySprites.h"
#include "view/Scene.h"

namespace {

// No pixel format chosen: any format holds the mark's one colour exactly.
void MakeMarkMap(std::unique_ptr<TBitmap>& markMap) {
  markMap = std::make_unique<TBitmap>();
  markMap->SetWidth(3);
  markMap->SetHeight(3);
  markMap->Canvas.Brush.Color = clFuchsia;
  markMap->Canvas.FillRect({0, 0, 3, 3});
}

}  // namespace

void MakeBitmap(std::unique_ptr<TBitmap>& bitmap, std::uint16_t width, std::uint16_t height) {
  bitmap = std::make_unique<TBitmap>();
  bitmap->SetWidth(width);
  bitmap->SetHeight(height);
  bitmap->SetPixelFormat32();
}

void BuildScene(Scene& s) {
  MakeBitmap(s.baseMap, 900, 940);
  MakeBitmap(s.gantryMap, 900, 140);
  MakeBitmap(s.carriageMap, 80, 80);
  MakeBitmap(s.frameMap, 900, 940);
  BuildBaseMap(s);
  BuildGantryMap(s);
  BuildCarriageMap(s);
  MakeMarkMap(s.markMap);
  s.pulleySprites = MakePulleySprites();
}
