#pragma once
// The static pictures of the machine, drawn once at start-up; DrawPaper again on erase.
#include <cstdint>

class TBitmap;
struct Scene;

void BuildBaseMap(Scene& s);
void BuildGantryMap(Scene& s);
void BuildCarriageMap(Scene& s);
void DrawPaper(TBitmap& baseMap);
void DrawLeftMotor(TBitmap& baseMap, std::int16_t x, std::int16_t y);
void DrawRightMotor(TBitmap& baseMap, std::int16_t x, std::int16_t y);
void DrawRail(TBitmap& baseMap, std::int16_t x, std::int16_t y);
void DrawCornerPulley(TBitmap& baseMap, std::int16_t x, std::int16_t y, std::int16_t sense);
void DrawGantryPulley(TBitmap& gantryMap, std::int16_t x, std::int16_t y, std::uint8_t kind);
void DrawBeltLine(TBitmap& bitmap, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
