#pragma once
// The program's two time sources behind one interface, so that tests can put a fake clock in
// place of the processor's counter.
#include <cstdint>

class IClock {
public:
  virtual ~IClock() = default;
  // A free-running counter (the time-stamp counter on x86-64, the virtual counter on aarch64,
  // a steady clock in nanoseconds elsewhere).
  virtual std::uint64_t ReadTSC() = 0;
  // Milliseconds since some start; wraps at 2^32.
  virtual std::uint32_t GetTickCount() = 0;
};

// The real clock of this machine.
IClock& SystemClock();
