#pragma once
// Position, processing time and usage bar, and the speed buttons.
#include <cstdint>
#include <string>

struct Carriage;
struct Machine;
struct TimeBase;
class TStaticText;
class TLabel;
class TPaintBox;

struct Readouts {
  std::uint8_t lastUsage = 0;  // length in pixels of the usage bar as last drawn
  TStaticText* posXlabel = nullptr;
  TStaticText* posYlabel = nullptr;
  TLabel* timelabel = nullptr;
  TPaintBox* procbox = nullptr;
};

void ShowPosition(Readouts& r, const Carriage& c);
// Spaces in front until the first '.' stands at position 3 or later.
void PadLeft(std::string& text);
void ShowProcTime(Readouts& r, const TimeBase& t, std::int64_t ticks);
// fraction of the step period, not negative; clamped at 1.
void ShowUsage(Readouts& r, float fraction);
void procboxPaint(Readouts& r);
void slowBtnMouseDown(Machine& m, int tag);
