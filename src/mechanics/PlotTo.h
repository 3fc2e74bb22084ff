#pragma once
// Straight lines by a digital differential analyser: the major axis advances one step per paced
// step, the minor follows by rounding. The position is read once; limits refuse steps as usual.
#include <cstdint>

struct Machine;

// Direction code by move flags 1 (x+), 2 (x-), 4 (y+), 8 (y-); 255 where a sum cannot occur.
inline constexpr std::uint8_t flagDirections[11] = {255, 0, 4, 255, 6, 7, 5, 255, 2, 1, 3};

void PlotTo(Machine& m, std::int16_t targetX, std::int16_t targetY);
