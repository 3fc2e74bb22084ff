#pragma once
// The words the program uses about a planned drawing: the lines of --info, the one-line summary
// of the window's menu and the progress of a plot. Seconds are written with three decimals and a
// point, and counts with a comma between thousands, whatever the locale.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Drawing.h"
#include "drawing/plan/Plan.h"

// "12.345 s" for a time in microseconds, truncated to milliseconds.
std::string Seconds(std::uint64_t micros);
// drawing, strokes, pen lifts, pen-down and pen-up steps, the time at each speed; each line ends
// with a newline.
std::string InfoFigures(std::string_view name, const PlanStats& stats);
// "warning: TEXT", one line per warning of the drawing.
std::string WarningLines(const Drawing& drawing);
// InfoFigures, HidingLine, then WarningLines.
std::string InfoText(const Drawing& drawing, const PlanStats& stats);
// For a plan of several pens, the lines --info adds: the pen changes, then
// "pen 2 of 3 (red): S strokes, L pen lifts, D pen-down steps, U pen-up steps" for each; none for
// a plan of one pen.
std::string PenLines(const Plan& plan);
// "pen 2 of 3 (red)" for the plan's part i.
std::string PenPartName(const Plan& plan, std::size_t i);
// "hidden: 37.5 % of the outlines' length, covered or on no visible edge[; hatching: N lines]"
// and a newline, when the drawing's covered shapes were hidden; else nothing.
std::string HidingLine(const HidingFigures& hiding);
// "NAME: N strokes, L pen lifts, S s at medium" for speedIndex 1..3.
std::string DrawingSummary(const Drawing& drawing, const PlanStats& stats, int speedIndex);
// "1,234,567"
std::string GroupedCount(std::uint64_t n);
// "2:41" for a time in microseconds rounded up to whole seconds, "1:02:41" from an hour on.
std::string ClockTime(std::uint64_t micros);
// "NAME · 43 % · 2:41 left": the steps done rounded down to whole percent and the time the steps
// left take at speedIndex; in step mode "NAME · 43 % · 1,234 steps left". While paused
// " · paused" follows.
std::string ProgressText(std::string_view name, const PlanProgress& progress, int speedIndex, bool stepMode,
                         bool paused);
// The same for a plot at full speed: the time the steps left take at stepsPerSecond, as measured.
std::string ProgressTextAtRate(std::string_view name, const PlanProgress& progress, double stepsPerSecond,
                               bool stepMode, bool paused);
