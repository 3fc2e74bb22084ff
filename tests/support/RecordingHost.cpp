#include "support/RecordingHost.h"

void RecordingHost::ShowPosition(std::int16_t x, std::int16_t y) {
  PositionTexts texts = PositionText(x, y);
  posX = std::move(texts.x);
  posY = std::move(texts.y);
}

void RecordingHost::ShowProcTime(std::int64_t ticks) { procTime = ProcTimeText(time_, ticks); }

void RecordingHost::ShowUsage(float fraction) { ::ShowUsage(readouts, fraction); }

void RecordingHost::ShowStepRate(double micros, double rate) {
  procTime = StepRateText(micros, rate);
  microsPerStep = micros;
  stepsPerSecond = rate;
  ++stepRates;
}

void RecordingHost::ProcessMessages() {
  ++pumps;
  if (onPump) onPump();
}

void RecordingHost::WaitForMessages() {
  ++waits;
  if (onWait) onWait();
}
