#pragma once
// The rules the fitting and the plan promise, checked on what they give for a fuzzed input; a
// broken rule is a fault (FuzzTarget.h).
#include <string_view>

#include "drawing/Drawing.h"
#include "drawing/plan/Plan.h"

// Strokes of at least one point within the fitted square, without a point repeated in a row.
void CheckStrokes(const Strokes& s);
// Both orders from the origin and the shorter one from start: every stroke planned, a pen lift
// per stroke at most, every move within the square; in file order each point after a stroke's
// first drawn once; the shorter travel never longer than file order.
void CheckPlans(const Strokes& s, StepPoint start);
// --info's text and the menu's summary: one clear line per figure and per warning.
void CheckInfo(const Drawing& d);
// A start anywhere on the machine, -320..320 on both axes, taken from an input's first bytes.
StepPoint StartOf(std::string_view bytes);
