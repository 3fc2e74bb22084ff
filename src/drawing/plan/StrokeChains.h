#pragma once
// Strokes joined end to end, so that the pen stays down from one to the next. Two ends join when
// they lie within one step (max(|dx|, |dy|) <= 1): the pen then draws that step.
//
// The ends are paired in two rounds: first ends at the same position, then ends one step apart.
// In each round the ends are taken in file order (stroke by stroke, its first point before its
// last); a free end is paired with the free end lowest in that order, at that distance, of
// another chain, so no pairing closes a ring of strokes. A chain is written from the lower of
// its two free ends in that order, each stroke forwards or reversed as the chain runs, a position
// where two strokes meet written once. Chains come in the file order of their first strokes. A
// chain whose ends meet exactly (three points or more) is closed, like a closed stroke.
#include <span>

#include "drawing/model/Strokes.h"

Strokes JoinStrokes(const Strokes& strokes);

// First point equal to the last, and more than a dot: it may be entered at any of its points.
inline bool IsClosed(std::span<const StepPoint> stroke) {
  return stroke.size() >= 3 && stroke.front() == stroke.back();
}
