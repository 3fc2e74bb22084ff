#pragma once
// A clock for tests: the counter advances by a fixed amount on every read, so paced waits end
// after a known number of pumps and cost no real time. onRead runs after each read.
#include <cstdint>
#include <functional>

#include "platform/Clock.h"

class FakeClock final : public IClock {
public:
  std::uint64_t tsc = 1'000'000'000;
  std::uint32_t ms = 0;
  std::uint64_t advancePerRead = 2400ull * 100'000;  // 100 ms at 2400 ticks per microsecond
  std::uint32_t msPerTickRead = 0;
  std::uint64_t reads = 0;
  std::function<void(FakeClock&)> onRead;

  std::uint64_t ReadTSC() override {
    const std::uint64_t v = tsc;
    tsc += advancePerRead;
    ++reads;
    if (onRead) onRead(*this);
    return v;
  }
  std::uint32_t GetTickCount() override {
    const std::uint32_t v = ms;
    ms += msPerTickRead;
    return v;
  }
};
