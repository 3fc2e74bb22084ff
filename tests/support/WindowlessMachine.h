#pragma once
// A machine drawn as the program draws it, without a window: frameMap is shown on a plain bitmap.
// Header-only, so that the benchmarks can use it too.
#include <memory>

#include "app/Machine.h"
#include "view/Artwork.h"
#include "view/Scene.h"

struct WindowlessMachine {
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  TBitmap screen{900, 940};

  WindowlessMachine() {
    Scene& s = m->scene;
    s.baseMap = std::make_unique<TBitmap>(900, 940);
    s.gantryMap = std::make_unique<TBitmap>(900, 140);
    s.carriageMap = std::make_unique<TBitmap>(80, 80);
    s.frameMap = std::make_unique<TBitmap>(900, 940);
    s.markMap = std::make_unique<TBitmap>(3, 3);
    s.markMap->Canvas.Brush.Color = clFuchsia;
    s.markMap->Canvas.FillRect({0, 0, 3, 3});
    s.screen = &screen.Canvas;
    BuildBaseMap(s);
    BuildGantryMap(s);
    BuildCarriageMap(s);
    ComposeFrame(s, m->carriage);
    ShowFrame(s);
  }
};
