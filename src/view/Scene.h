#pragma once
// The machine view: off-screen pictures of the machine and their composition. frameMap holds
// baseMap with the moving parts of the current position over it; the window is served from it.
// Picture coordinates: 900 x 940 pixels, x right, y down; the pen point is (posX+450, posY+460).
#include <memory>
#include <vector>

#include "mechanics/MachinePicture.h"
#include "platform/Bitmap.h"
#include "platform/Rect.h"
#include "view/PulleySprites.h"

struct BeltParts;
struct Carriage;

// A horizontal run of pixels of a transparent picture that are not its transparent colour.
struct OpaqueRun {
  int y, x, length;
};

// The picture that the core's steps redraw (mechanics/MachinePicture.h), through PenDot and
// RedrawAfterStep below.
struct Scene final : IMachinePicture {
  std::unique_ptr<TBitmap> baseMap;      // 900 x 940: static machine and the pen trace
  std::unique_ptr<TBitmap> gantryMap;    // 900 x 140, white transparent
  std::unique_ptr<TBitmap> carriageMap;  // 80 x 80, white transparent
  std::unique_ptr<TBitmap> frameMap;     // 900 x 940: the composed picture
  std::unique_ptr<TBitmap> markMap;      // 3 x 3 fuchsia belt mark
  // Where frameMap is shown: the window lends its picture box's surface, a test a plain bitmap;
  // none, and nothing is shown.
  TCanvas* screen = nullptr;
  // The drawn pixels of gantryMap, found once when it is built: two thirds of it are see-through,
  // and the gantry is drawn on every step.
  std::vector<OpaqueRun> gantryRuns;
  // The pulleys' spokes and hubs at every angle; without them the canvas draws them.
  PulleySprites pulleySprites;

  void PenDot(const Carriage& c) override;
  void RedrawAfterStep(const Carriage& from, const Carriage& to) override;
  void RedrawAfterSteps(const Carriage& from, const Carriage& to, const TRect& dots) override;
};

// The runs of a transparent bitmap's pixels that differ from its transparent colour, row by row.
std::vector<OpaqueRun> FindOpaqueRuns(const TBitmap& b);

// Rectangles restored and shown after each step besides the gantry band. The left one takes in
// column 62, where the marks on the top-left pulley's wrap reach (x = 60 plus the mark's width).
inline constexpr TRect leftBeltRect{20, 20, 63, 925};
inline constexpr TRect rightBeltRect{840, 20, 882, 925};

// The 2 x 2 dot at the pen point in the pen's colour (blue unless a drawing's pen is taken up),
// drawn on baseMap only.
void PenDot(Scene& s, const Carriage& c);
void CopyBaseToFrame(Scene& s);
void ShowFrame(Scene& s);
void DrawGantry(Scene& s, const Carriage& c);
void DrawCarriage(Scene& s, const Carriage& c);
TRect GantryBandRect(const Carriage& c);
void RestoreRect(Scene& s, const TRect& r);
void ShowChangedRects(Scene& s, const Carriage& c);
void DrawMovingParts(Scene& s, const Carriage& c);
// The same with the belt parts of c's position already worked out; draws in the rows of
// frameMap's ClipRect.
void DrawMovingParts(Scene& s, const Carriage& c, const BeltParts& parts);
void ComposeFrame(Scene& s, const Carriage& c);
void RedrawAfterStep(Scene& s, const Carriage& c, const TRect& oldBand);
// After any number of steps from `from`, their dots in dotRect of baseMap: the old band, the belt
// rectangles and dotRect restored, the moving parts drawn for c, and those with c's band shown.
void RedrawAfterSteps(Scene& s, const Carriage& from, const Carriage& c, const TRect& dotRect);
// The erase button: paper repainted, frame recomposed and shown whole.
void eraseBtnClick(Scene& s, const Carriage& c);
