// STUB: to be replaced.
#include "view/Artwork.h"

#include "view/Scene.h"

void BuildBaseMap(Scene& s) { s.baseMap->Canvas.Brush.Color = 0xE0E0E0; s.baseMap->Canvas.FillRect({0, 0, 900, 940}); }
void BuildGantryMap(Scene&) {}
void BuildCarriageMap(Scene&) {}
void DrawPaper(TBitmap&) {}
void DrawLeftMotor(TBitmap&, std::int16_t, std::int16_t) {}
void DrawRightMotor(TBitmap&, std::int16_t, std::int16_t) {}
void DrawRail(TBitmap&, std::int16_t, std::int16_t) {}
void DrawCornerPulley(TBitmap&, std::int16_t, std::int16_t, std::int16_t) {}
void DrawGantryPulley(TBitmap&, std::int16_t, std::int16_t, std::uint8_t) {}
void DrawBeltLine(TBitmap&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) {}
