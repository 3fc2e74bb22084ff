#pragma once
// Counts heap allocations while armed. The global operator new is replaced in every test program
// that links the alloc_counter library, and only there.
#include <cstddef>

namespace alloccount {
void Arm();
// Disarms and returns the allocations made since Arm().
std::size_t Disarm();
}  // namespace alloccount
