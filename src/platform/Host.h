#pragma once
// What a paced step needs from the window it runs in, behind one interface beside the clock's:
// the program's window shows the readouts in its controls, hands its surfaces to the screen and
// handles its events; a test's host records what it was asked. The machine keeps no widget.
#include <cstdint>

// A fast movement steps 500 times a second where a screen shows some 60 pictures, so its steps are
// presented at display rate: at most every kPresentIntervalMs.
inline constexpr std::uint32_t kPresentIntervalMs = 8;

class IHost {
public:
  virtual ~IHost() = default;

  // The readouts: the carriage's position in steps (x right, y down on the screen); the processing
  // time of a step as a counter difference; that time's share of the step period, not negative
  // and above 1 when the work outlasted the period.
  virtual void ShowPosition(std::int16_t posX, std::int16_t posY) = 0;
  virtual void ShowProcTime(std::int64_t ticks) = 0;
  virtual void ShowUsage(float fraction) = 0;
  // At full speed, where a step has no period, once a frame instead of the processing time: the
  // mean time of the frame's steps in microseconds, and their rate.
  virtual void ShowStepRate(double microsPerStep, double stepsPerSecond) = 0;

  // Hands what was drawn since the last presentation on to the screen: at once, or only once
  // kPresentIntervalMs have passed since the last presentation that handed anything on.
  virtual void PresentNow() = 0;
  virtual void PresentIfDue() = 0;

  // Runs the handler of every pending event to its end and returns when none is left. A handler
  // may start a movement of its own, which then runs nested inside the caller's.
  virtual void ProcessMessages() = 0;

  // Step mode: a hold makes one step per press. Asked after every step.
  virtual bool StepMode() const = 0;

  // A paused plot waits here: blocks, using no processor time, until an event comes, then runs
  // the handlers of it and of every other pending event, as ProcessMessages does.
  virtual void WaitForMessages() = 0;
  // A close of the window was asked for while a handler runs; the window closes once the
  // outermost handler returns. A paused plot ends when it sees it.
  virtual bool CloseRequested() const = 0;
};

// The host of a machine without a window: it shows and presents nothing, has no events and is
// never in step mode. Since nothing could ever resume a pause there, it reads as a window being
// closed: a paused plot ends.
IHost& NoHost();
