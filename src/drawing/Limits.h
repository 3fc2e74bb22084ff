#pragma once
// What a drawing file may be; anything beyond is refused before it is read further.
#include <cstddef>

inline constexpr std::size_t kMaxFileBytes = 64u << 20;
inline constexpr std::size_t kMaxPoints = 4'000'000;
inline constexpr double kMaxCoordinate = 1e9;  // in the file's own units
// The square the drawing fills, in steps: -300..300 on both axes.
inline constexpr double kFitSize = 600;
