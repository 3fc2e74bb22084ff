// STUB: to be replaced.
#include "view/Scene.h"

#include "mechanics/Carriage.h"

void CopyBaseToFrame(Scene& s) { s.frameMap->Canvas.Draw(0, 0, *s.baseMap); }
void ShowFrame(Scene& s) { if (s.screen) s.screen->Draw(0, 0, *s.frameMap); }
void DrawGantry(Scene&, const Carriage&) {}
void DrawCarriage(Scene&, const Carriage&) {}
TRect GantryBandRect(const Carriage& c) { return {0, c.posY + 400, 900, c.posY + 540}; }
void RestoreRect(Scene&, const TRect&) {}
void ShowChangedRects(Scene&, const Carriage&) {}
void DrawMovingParts(Scene&, const Carriage&) {}
void ComposeFrame(Scene& s, const Carriage& c) { CopyBaseToFrame(s); DrawMovingParts(s, c); }
void RedrawAfterStep(Scene&, const Carriage&, const TRect&) {}
void eraseBtnClick(Scene&, const Carriage&) {}
