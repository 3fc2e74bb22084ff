#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
bool gArmed = false;
std::size_t gCount = 0;
}  // namespace

void alloccount::Arm() {
  gCount = 0;
  gArmed = true;
}

std::size_t alloccount::Disarm() {
  gArmed = false;
  return gCount;
}

void* operator new(std::size_t n) {
  if (gArmed) ++gCount;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
