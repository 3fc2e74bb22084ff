// STUB: to be replaced.
#include "platform/StrokeFont.h"

extern const char kRomanSimplexJhf[];

namespace strokefont {
int Advance(char, int height) { return height / 2; }
int ForEachSegment(char, int, void (*)(void*, const Segment&), void*) { return 0; }
}  // namespace strokefont
