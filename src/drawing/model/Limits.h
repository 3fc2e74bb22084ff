#pragma once
// What a drawing file may be; anything beyond is refused before it is read further.
#include <cstddef>

inline constexpr std::size_t kMaxFileBytes = 64u << 20;
// Vertices of a reader's outline and points of the fitted strokes alike. A build may lower it
// (the fuzzing build does, so that a short file asking for millions of points is judged quickly).
#ifdef GRYX_MAX_POINTS
inline constexpr std::size_t kMaxPoints = GRYX_MAX_POINTS;
#else
inline constexpr std::size_t kMaxPoints = 4'000'000;
#endif
inline constexpr const char* kTooManyPoints = "more than 4 million points";
inline constexpr double kMaxCoordinate = 1e9;  // in the file's own units
inline constexpr const char* kBadCoordinate = "a coordinate is not a finite number within 1e9 units";
// The square the drawing fills, in steps: -300..300 on both axes.
inline constexpr double kFitSize = 600;
