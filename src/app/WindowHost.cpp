#include "app/WindowHost.h"

#include "panel/Readouts.h"
#include "platform/qt/Form.h"
#include "platform/qt/Pump.h"

void WindowHost::ShowPosition(std::int16_t posX, std::int16_t posY) { ::ShowPosition(readouts_, posX, posY); }
void WindowHost::ShowProcTime(std::int64_t ticks) { ::ShowProcTime(readouts_, time_, ticks); }
void WindowHost::ShowUsage(float fraction) { ::ShowUsage(readouts_, fraction); }
void WindowHost::ShowStepRate(double microsPerStep, double stepsPerSecond) {
  ::ShowStepRate(readouts_, microsPerStep, stepsPerSecond);
}
void WindowHost::PresentNow() { ::PresentNow(); }
void WindowHost::PresentIfDue() { ::PresentIfDue(); }
void WindowHost::ProcessMessages() { ::ProcessMessages(); }
void WindowHost::WaitForMessages() { ::WaitForMessages(); }
bool WindowHost::CloseRequested() const { return form_.ClosePending(); }
