// STUB: to be replaced.
#include "panel/Readouts.h"

#include "app/Machine.h"

void ShowPosition(Machine&) {}
void PadLeft(std::string&) {}
void ShowProcTime(Machine&, std::int64_t) {}
void ShowUsage(Machine&, float) {}
void procboxPaint(Machine&) {}
void slowBtnMouseDown(Machine& m, int tag) { m.pacing.speedIndex = std::uint8_t(tag); }
