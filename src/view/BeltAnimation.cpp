// STUB: to be replaced.
#include "view/BeltAnimation.h"

TPoint BeltMarkPoint(std::int16_t, std::int16_t, std::uint16_t) { return {}; }
void DrawCornerSpokes(Scene&, const Carriage&) {}
void DrawGantrySpokes(Scene&, const Carriage&) {}
void DrawBeltMarks(Scene&, const Carriage&) {}
