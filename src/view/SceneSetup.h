#pragma once
// The scene made ready at start-up: the window and the windowless test machine both build it here,
// so that what the tests and the benchmarks draw on is what the program draws on.
#include <cstdint>
#include <memory>

class TBitmap;
struct Scene;

// Creates a bitmap, sets its width, then its height, then the 32-bit pixel format.
void MakeBitmap(std::unique_ptr<TBitmap>& bitmap, std::uint16_t width, std::uint16_t height);
// baseMap, gantryMap, carriageMap and frameMap made in this order, the three pictures drawn, and
// the belt mark made. The frame is left for the caller to compose at the carriage's position.
void BuildScene(Scene& s);
