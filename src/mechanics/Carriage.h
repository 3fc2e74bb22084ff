#pragma once
// The carriage: position in steps and the pen. One step moves the pen point by one pixel of the
// machine picture; x grows to the right, y downward, both within -320..320.
#include <cstdint>

#include "platform/Color.h"
#include "platform/LineSteps.h"  // the direction codes

struct MachineCore;

struct Carriage {
  std::int16_t posX = 0;
  std::int16_t posY = 0;
  bool penDown = false;
  // The colour of the pen's trace: the machine's blue, or the pen a drawing of several takes up.
  TColor penColor = clBlue;
  // Keeps the hold loops stepping; a refused step clears it.
  bool moving = false;
};

constexpr std::int16_t kTravelLimit = 320;

void GetPosition(const Carriage& c, std::int16_t& x, std::int16_t& y);
// The carriage's part of a step: moves the position one step in direction and returns true, or,
// when the step would leave -320..320 on either axis (a diagonal as a whole) or the code is above
// 7, changes nothing and returns false. It touches neither the pen nor moving.
bool Advance(Carriage& c, std::uint8_t direction);

// Lowering the pen marks the dot at once; raising it draws nothing.
void SetPen(MachineCore& m, bool down);
// One unpaced step. A refused step clears moving and changes and draws nothing. An accepted step
// marks the dot when the pen is down, then has the picture redrawn for the new position.
void MoveStep(MachineCore& m, std::uint8_t direction);
