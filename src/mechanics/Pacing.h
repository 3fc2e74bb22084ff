#pragma once
// Paced stepping: one step, timed, then a busy wait that keeps pumping events until the step
// period has passed. Every movement of the carriage is a sequence of these.
#include <cstdint>
#include <functional>

#include "platform/StepPeriods.h"

struct Carriage;
struct MachineCore;
// Hold loops running at once, at most; a move beyond it only records the direction.
inline constexpr int kMaxHoldDepth = 8;
// Long movements (demonstrations, drawings plotted, homing) running at once, nested in each
// other's waits, at most; a click or a drawing that would begin one more is ignored. A level takes
// about 3 KiB of stack, a drawing's 1.5 KiB (in the sanitizer build 3.7 KiB and 5.1 KiB), so the
// bound uses at most 3 MB of the 8 MiB main stack (5.2 MB); a person would have to click ten
// times a second for over a minute and a half, without "stop", to meet it.
inline constexpr int kMaxMovementDepth = 1000;

struct Pacing {
  std::uint8_t speedIndex = 2;
  std::uint8_t knobDirection = 0;  // the joystick's direction, read by HoldMove before each step
  int holdDepth = 0;               // hold loops running, nested
  // Every hold loop gets the next serial when it begins; a release ends all of them up to
  // holdsEndedThrough, whatever a nested movement does to moving afterwards.
  std::uint64_t holdsBegun = 0;
  std::uint64_t holdsEndedThrough = 0;
  int movementDepth = 0;  // long movements running, nested
  // Told of the direction of every paced step, and every step at full speed, before it is made;
  // tests and the stress driver watch the machine through it. Empty in the program.
  std::function<void(std::uint8_t direction)> onStep;
};

// Counts one running hold loop in holdDepth for as long as it lives.
class HoldScope {
public:
  explicit HoldScope(Pacing& p) : p_(p), serial_(++p.holdsBegun) { ++p_.holdDepth; }
  ~HoldScope() { --p_.holdDepth; }
  HoldScope(const HoldScope&) = delete;
  HoldScope& operator=(const HoldScope&) = delete;
  // A release came after this loop began: it steps no more, even when moving is set again.
  bool Ended() const { return serial_ <= p_.holdsEndedThrough; }

private:
  Pacing& p_;
  std::uint64_t serial_;
};

// kMaxMovementDepth long movements run: a click that would begin one more is ignored.
inline bool MovementBoundReached(const Pacing& p) { return p.movementDepth >= kMaxMovementDepth; }

// Counts one long movement in movementDepth for as long as it lives, unless kMaxMovementDepth of
// them already run: then Entered() is false and the caller returns at once, changing nothing.
class MovementScope {
public:
  explicit MovementScope(Pacing& p) : p_(p), entered_(!MovementBoundReached(p)) {
    if (entered_) ++p_.movementDepth;
  }
  ~MovementScope() {
    if (entered_) --p_.movementDepth;
  }
  MovementScope(const MovementScope&) = delete;
  MovementScope& operator=(const MovementScope&) = delete;
  bool Entered() const { return entered_; }

private:
  Pacing& p_;
  bool entered_;
};

// What a release does (a motor box's, the joystick's, or the knob back in the centre or out of
// the joystick): clears moving and ends every hold loop running now. A loop begun later, nested
// in a wait of the ended ones, is not affected.
void EndHolds(Pacing& p, Carriage& c);

// The period of one step in direction at the current speed, in microseconds.
std::uint16_t StepPeriod(const Pacing& p, std::uint8_t direction);
// One paced step: MoveStep, the readouts shown through the host, then a busy wait that pumps the
// host's events until the period has passed. Step mode on the host ends a hold after the step.
void StepMotors(MachineCore& m, std::uint8_t direction);
// Steps in knobDirection while moving stays set and no release has ended it; returns at once,
// stepping nothing, when kMaxHoldDepth hold loops already run.
void HoldMove(MachineCore& m);
