// STUB: to be replaced.
#include "mechanics/PlotTo.h"

#include "app/Machine.h"

void PlotTo(Machine&, std::int16_t, std::int16_t) {}
