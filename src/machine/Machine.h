#pragma once
// The simulator's whole state, one plain struct per module, owned by the main window. A test can
// build a fresh one; nothing of it lives in globals.
#include "demos/demo_unit.h"
#include "mechanics/Carriage.h"
#include "mechanics/Pacing.h"
#include "mechanics/timer_unit.h"
#include "panel/Joystick.h"
#include "panel/MotorBoxes.h"
#include "panel/Readouts.h"
#include "view/Scene.h"

struct Machine {
  Carriage carriage;
  TimeBase time;
  Pacing pacing;
  Scene scene;
  Readouts readouts;
  MotorBoxes boxes;
  Joystick joy;
  DemoState demo;
};
