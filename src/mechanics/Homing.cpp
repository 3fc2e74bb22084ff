// STUB: to be replaced.
#include "mechanics/Homing.h"

#include "app/Machine.h"

void resetBtnClick(Machine& m) { m.carriage.penDown = false; }
