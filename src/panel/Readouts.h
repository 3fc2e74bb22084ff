#pragma once
// Position, processing time and usage bar, and the speed buttons. The readouts are the window's:
// it keeps them, and shows a step's readouts in them as the step's host.
#include <cstdint>
#include <string>

struct MachineCore;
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

// The texts of the two position fields for a carriage position in steps: the user's x and y
// (y grows upward) in "0.0##", their points lined up in the third column.
struct PositionTexts {
  std::string x, y;
};
PositionTexts PositionText(std::int16_t posX, std::int16_t posY);
// The processing time's text: whole microseconds.
std::string ProcTimeText(const TimeBase& t, std::int64_t ticks);

void ShowPosition(Readouts& r, std::int16_t posX, std::int16_t posY);
// Spaces in front until the first '.' stands at position 3 or later.
void PadLeft(std::string& text);
void ShowProcTime(Readouts& r, const TimeBase& t, std::int64_t ticks);
// At full speed, in the processing time's place: "0.412 (2.43 M/s)", the mean microseconds per
// step and the millions of steps a second.
std::string StepRateText(double microsPerStep, double stepsPerSecond);
void ShowStepRate(Readouts& r, double microsPerStep, double stepsPerSecond);
// fraction of the step period, not negative; clamped at 1.
void ShowUsage(Readouts& r, float fraction);
void procboxPaint(Readouts& r);
void slowBtnMouseDown(MachineCore& m, int tag);
