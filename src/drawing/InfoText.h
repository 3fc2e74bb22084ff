#pragma once
// The words the program uses about a planned drawing: the lines of --info and the one-line
// summary of the window's menu. Seconds are written with three decimals and a point, whatever
// the locale.
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/Drawing.h"
#include "drawing/Plan.h"

// "12.345 s" for a time in microseconds, truncated to milliseconds.
std::string Seconds(std::uint64_t micros);
// drawing, strokes, pen lifts, pen-down and pen-up steps, the time at each speed, then one line
// per warning; each line ends with a newline.
std::string InfoText(const Drawing& drawing, const PlanStats& stats);
// "NAME: N strokes, L pen lifts, S s at medium" for speedIndex 1..3.
std::string DrawingSummary(const Drawing& drawing, const PlanStats& stats, int speedIndex);
