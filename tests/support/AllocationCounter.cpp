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
// The nothrow forms too (Qt's JSON reader uses them), so that every new is paired with this
// file's delete: a new of the runtime's freed here would be a mismatch to AddressSanitizer.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (gArmed) ++gCount;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
