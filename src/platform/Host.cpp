#include "platform/Host.h"

namespace {

class NoWindow final : public IHost {
public:
  void ShowPosition(std::int16_t, std::int16_t) override {}
  void ShowProcTime(std::int64_t) override {}
  void ShowUsage(float) override {}
  void ShowStepRate(double, double) override {}
  void PresentNow() override {}
  void PresentIfDue() override {}
  void ProcessMessages() override {}
  bool StepMode() const override { return false; }
  void WaitForMessages() override {}
  bool CloseRequested() const override { return true; }
};

}  // namespace

IHost& NoHost() {
  static NoWindow host;
  return host;
}
