#include "mechanics/FullSpeed.h"

#include <algorithm>

#include "mechanics/MachineCore.h"
#include "mechanics/timer_unit.h"
#include "platform/Host.h"
#include "platform/Rect.h"

namespace {

// A pump that took this many frames ran something else.
constexpr std::uint64_t kNestedFrames = 4;

}  // namespace

void FullSpeedStepper::Begin() {
  frameTicks_ = std::uint64_t(kFullSpeedFrameMs) * 1000 * m_.time.cpuMHz;
  t0_ = ReadTSC(m_.time);
  steps_ = 0;
  shown_ = m_.carriage;
  minX_ = minY_ = 0;
  maxX_ = maxY_ = -1;
  begun_ = true;
}

void FullSpeedStepper::AddDot(const Carriage& c) {
  if (minX_ > maxX_) {
    minX_ = maxX_ = c.posX;
    minY_ = maxY_ = c.posY;
    return;
  }
  minX_ = std::min<int>(minX_, c.posX);
  maxX_ = std::max<int>(maxX_, c.posX);
  minY_ = std::min<int>(minY_, c.posY);
  maxY_ = std::max<int>(maxY_, c.posY);
}

void FullSpeedStepper::PenLowered() {
  if (begun_) AddDot(m_.carriage);
}

bool FullSpeedStepper::Step(std::uint8_t direction) {
  if (!begun_) Begin();
  if (m_.pacing.onStep) m_.pacing.onStep(direction);
  Carriage& c = m_.carriage;
  c.moving = true;
  if (!Advance(c, direction)) {
    c.moving = false;
  } else if (c.penDown && m_.picture) {
    m_.picture->PenDot(c);
    AddDot(c);
  }
  if (m_.host->StepMode()) c.moving = false;
  ++steps_;
  return ReadTSC(m_.time) - t0_ >= frameTicks_;
}

void FullSpeedStepper::Draw() {
  if (!begun_) return;
  const std::uint64_t t = ReadTSC(m_.time);
  const std::uint64_t ticks = t - t0_;
  const TRect dots = minX_ > maxX_ ? TRect{} : TRect{minX_, minY_, maxX_ + 1, maxY_ + 1};
  if (m_.picture) m_.picture->RedrawAfterSteps(shown_, m_.carriage, dots);
  IHost& host = *m_.host;
  host.ShowPosition(m_.carriage.posX, m_.carriage.posY);
  // A dot alone leaves the figures of the last frame standing.
  if (steps_ > 0) {
    const double micros = double(ticks) / double(m_.time.cpuMHz ? m_.time.cpuMHz : 1);
    microsPerStep_ = micros / double(steps_);
    stepsPerSecond_ = micros > 0 ? double(steps_) * 1e6 / micros : 0;
    host.ShowStepRate(microsPerStep_, stepsPerSecond_);
    // No period to share: the steps use the processor all the time. The bar is drawn whole each
    // frame, since a repaint of its box clears it and a length that stays is not drawn again.
    host.ShowUsage(0.0f);
    host.ShowUsage(1.0f);
  }
  // The next frame from here: its figures take in this one's redraw and pump.
  t0_ = t;
  shown_ = m_.carriage;
  steps_ = 0;
  minX_ = minY_ = 0;
  maxX_ = maxY_ = -1;
}

void FullSpeedStepper::PresentAndPump() {
  IHost& host = *m_.host;
  host.PresentNow();
  host.ProcessMessages();
  // A movement nested in the pump moved the carriage with a redraw of its own; its time is none
  // of these steps'.
  shown_ = m_.carriage;
  const std::uint64_t now = ReadTSC(m_.time);
  if (now - t0_ > kNestedFrames * frameTicks_) t0_ = now;
}

void FullSpeedStepper::Finish() {
  if (!begun_) return;
  if (steps_ || minX_ <= maxX_) Draw();
  m_.host->PresentNow();
  begun_ = false;
}
