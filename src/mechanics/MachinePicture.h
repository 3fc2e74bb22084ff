#pragma once
// The picture of the machine as the carriage changes it. The mechanics decide when the pen's dot
// is made and when the moving parts are redrawn; the machine view draws them (view/Scene.h), a
// sheet without the machine draws only the dots (app/SheetRender.cpp).
#include "platform/Rect.h"

struct Carriage;

class IMachinePicture {
public:
  // The 2 x 2 dot at c's pen point, on the sheet.
  virtual void PenDot(const Carriage& c) = 0;
  // After an accepted step from `from` to `to`, its dot already made: the moving parts redrawn
  // for `to` and the changed parts shown.
  virtual void RedrawAfterStep(const Carriage& from, const Carriage& to) = 0;
  // After steps made without a redraw (at full speed), their dots already made: the moving parts
  // redrawn for `to`, where the picture last showed them at `from`, and the changed parts shown,
  // the dots among them. dots: the pen points they were made at, in steps; empty when none.
  virtual void RedrawAfterSteps(const Carriage& from, const Carriage& to, const TRect& dots) = 0;

protected:
  ~IMachinePicture() = default;
};
