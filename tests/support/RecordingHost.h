#pragma once
// The host of a machine without a window: it records what the steps ask of the window. The
// readouts are kept as texts and as the usage bar's length, as the window's readouts would show
// them; presentations, pumps and waits are counted, and onPump and onWait stand in for the events
// they handle.
#include <cstdint>
#include <functional>
#include <string>

#include "panel/Readouts.h"
#include "platform/Host.h"

struct TimeBase;

class RecordingHost final : public IHost {
public:
  // time: the machine's, for the processing time's microseconds.
  explicit RecordingHost(const TimeBase& time) : time_(time) {}

  void ShowPosition(std::int16_t posX, std::int16_t posY) override;
  void ShowProcTime(std::int64_t ticks) override;
  void ShowUsage(float fraction) override;
  // The text in the processing time's place, as the window shows it; counted.
  void ShowStepRate(double microsPerStep, double stepsPerSecond) override;
  void PresentNow() override { ++presentsNow; }
  void PresentIfDue() override { ++presentsIfDue; }
  void ProcessMessages() override;
  bool StepMode() const override { return stepMode; }
  void WaitForMessages() override;
  bool CloseRequested() const override { return closeRequested; }

  // The texts of the two position fields and of the processing time, as last shown.
  std::string posX, posY, procTime;
  Readouts readouts;  // without controls: the bar's length alone
  int stepRates = 0;
  double microsPerStep = 0, stepsPerSecond = 0;  // as last shown
  int presentsNow = 0;
  int presentsIfDue = 0;
  int pumps = 0;
  bool stepMode = false;
  bool closeRequested = false;
  std::function<void()> onPump;
  // Stands in for the events a paused plot's wait handles; waits are counted.
  std::function<void()> onWait;
  int waits = 0;

private:
  const TimeBase& time_;
};
