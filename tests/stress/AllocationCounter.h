#pragma once
// Counts heap allocations while armed; the program's global operator new is replaced in the test
// program that links AllocationCounter.cpp.
#include <cstddef>

namespace alloccount {
void Arm();
// Disarms and returns the allocations made since Arm().
std::size_t Disarm();
}  // namespace alloccount
