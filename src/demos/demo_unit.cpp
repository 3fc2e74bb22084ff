// STUB: to be replaced.
#include "demos/demo_unit.h"

#include "app/Machine.h"

CurveTarget CurvePoint(std::uint8_t, std::uint16_t) { return {}; }
void RunDemo(Machine&, std::uint8_t) {}
void demoBtn1Click(Machine& m, int tag) { RunDemo(m, std::uint8_t(tag)); }
void BitBtn2Click(Machine& m) { m.demo.demoRunning = false; }
