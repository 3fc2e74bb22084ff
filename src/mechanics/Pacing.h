#pragma once
// Paced stepping: one step, timed, then a busy wait that keeps pumping events until the step
// period has passed. Every movement of the carriage is a sequence of these.
#include <cstdint>
#include <functional>

struct Machine;
class TCheckBox;

// Microseconds per straight step by speedIndex (1 slow, 2 medium, 3 fast); diagonals take twice.
inline constexpr std::uint16_t stepPeriods[4] = {0, 30000, 10000, 2000};
// Hold loops running at once, at most; a move beyond it only records the direction.
inline constexpr int kMaxHoldDepth = 8;

struct Pacing {
  std::uint8_t speedIndex = 2;
  std::uint8_t knobDirection = 0;  // the joystick's direction, read by HoldMove before each step
  int holdDepth = 0;               // hold loops running, nested
  TCheckBox* stepBtn = nullptr;    // step mode, read after every step
  // Told of the direction of every paced step before it is made; tests and the stress driver
  // watch the machine through it. Empty in the program.
  std::function<void(std::uint8_t direction)> onStep;
};

// Counts one running hold loop in holdDepth for as long as it lives.
class HoldScope {
public:
  explicit HoldScope(Pacing& p) : p_(p) { ++p_.holdDepth; }
  ~HoldScope() { --p_.holdDepth; }
  HoldScope(const HoldScope&) = delete;
  HoldScope& operator=(const HoldScope&) = delete;

private:
  Pacing& p_;
};

// The period of one step in direction at the current speed, in microseconds.
std::uint16_t StepPeriod(const Pacing& p, std::uint8_t direction);
void StepMotors(Machine& m, std::uint8_t direction);
// Steps in knobDirection while moving stays set; returns at once, stepping nothing, when
// kMaxHoldDepth hold loops already run.
void HoldMove(Machine& m);
