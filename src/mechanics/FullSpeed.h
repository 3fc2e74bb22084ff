#pragma once
// Stepping at full speed: the steps made one after another with no wait, each marking its dot,
// while the moving parts, the readouts and the window's events are seen to once a frame, at
// display rate (every kFullSpeedFrameMs). A drawing plotted at full speed steps so; the picture
// is the one every step would have left, since all of it follows from the position and the dots.
#include <cstdint>

#include "mechanics/Carriage.h"

struct MachineCore;

// A frame at full speed: some 60 pictures a second, as a screen shows them. Each frame's picture
// takes in the dots of thousands of steps all over the sheet, so it is handed on half as often
// as a fast movement's (platform/Host.h), and the X server has no more to do than for those.
inline constexpr std::uint32_t kFullSpeedFrameMs = 16;

class FullSpeedStepper {
public:
  explicit FullSpeedStepper(MachineCore& m) : m_(m) {}

  // One step as StepMotors makes it but for the wait, the redraw and the readouts: moving set,
  // the step made or refused at a limit, its dot marked when the pen is down, step mode read.
  // True when a frame is due after it.
  bool Step(std::uint8_t direction);
  // SetPen lowered the pen: its dot at the carriage is shown with the frame's. Before a frame has
  // begun the picture shows the carriage where the dot is, and the frame's redraw takes it in.
  void PenLowered();
  // The frame's picture and readouts: the moving parts redrawn where the carriage stands, the
  // dots made since the last frame shown, the position, the mean time per step and the rate.
  void Draw();
  // Hands the frame on to the screen and handles the window's events; the next frame begins.
  void PresentAndPump();
  // Before anything else moves the carriage or the plot ends: the steps not yet shown drawn and
  // presented. Nothing when there are none.
  void Finish();

  // Over the last frame drawn, from the one before it was drawn, that one's redraw and pump
  // included; 0 before the first.
  double StepsPerSecond() const { return stepsPerSecond_; }
  double MicrosPerStep() const { return microsPerStep_; }

private:
  void Begin();
  void AddDot(const Carriage& c);

  MachineCore& m_;
  bool begun_ = false;
  std::uint64_t frameTicks_ = 0;  // the frame's length in counter ticks
  std::uint64_t t0_ = 0;          // the counter as the frame began
  std::uint64_t steps_ = 0;       // made in it
  Carriage shown_{};              // where the picture shows the carriage
  // The pen points of the dots made in the frame, in steps; none while minX_ > maxX_.
  int minX_ = 0, minY_ = 0, maxX_ = -1, maxY_ = -1;
  double stepsPerSecond_ = 0, microsPerStep_ = 0;
};
