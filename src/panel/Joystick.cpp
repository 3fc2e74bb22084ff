// STUB: to be replaced.
#include "panel/Joystick.h"

#include "app/Machine.h"

std::uint8_t JoystickZone(int, int) { return 4; }
void BuildJoyFaceMap(Joystick&) {}
void BuildKnobMap(Joystick&) {}
void ShowJoystick(Joystick&, std::int16_t, std::int16_t) {}
void ShowKnob(Joystick&, std::uint8_t) {}
void penmoveBoxPaint(Joystick&) {}
void penmoveBoxMouseDown(Machine&, TMouseButton, int, int) {}
void penmoveBoxMouseMove(Machine&, int, int) {}
void penmoveBoxMouseUp(Machine&) {}
