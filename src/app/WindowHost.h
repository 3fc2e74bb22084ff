#pragma once
// The window's side of every paced step: the readouts shown in its controls, its surfaces handed
// to the screen, its events handled, the step mode that its check box sets, and its close
// requests.
#include "platform/Host.h"

struct Readouts;
struct TimeBase;
class TForm;

class WindowHost final : public IHost {
public:
  // time: the machine's, for the processing time's microseconds; form: the window whose close
  // requests a paused plot ends for.
  WindowHost(Readouts& readouts, const TimeBase& time, const TForm& form)
      : readouts_(readouts), time_(time), form_(form) {}

  void ShowPosition(std::int16_t posX, std::int16_t posY) override;
  void ShowProcTime(std::int64_t ticks) override;
  void ShowUsage(float fraction) override;
  void ShowStepRate(double microsPerStep, double stepsPerSecond) override;
  void PresentNow() override;
  void PresentIfDue() override;
  void ProcessMessages() override;
  bool StepMode() const override { return stepMode; }
  void WaitForMessages() override;
  bool CloseRequested() const override;

  bool stepMode = false;  // "step mode" ticked

private:
  Readouts& readouts_;
  const TimeBase& time_;
  const TForm& form_;
};
