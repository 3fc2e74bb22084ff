#pragma once
// The four motor boxes: a press holds the carriage stepping in the direction of the box and of the
// half pressed (Y <= 30 upper, the right button swaps the halves) until the release.
#include <cstdint>

#include "platform/Color.h"
#include "platform/MouseButton.h"
#include "platform/Rect.h"

struct MachineCore;
class TCanvas;
class TControl;
class TForm;
class Tvel7ELBox;

// The bevel of a box the pointer is not over, and of every box when the window is painted.
inline constexpr TColor kRestingColor = 0x00707070;

// Direction code by Tag (upper half) or Tag + 4 (lower half); index 0 unused.
inline constexpr std::uint8_t boxDirections[9] = {0, 3, 1, 2, 4, 7, 5, 6, 0};

void MakeBox(Tvel7ELBox*& box, TForm* owner, std::uint16_t left, std::uint16_t top, std::uint16_t width,
             std::uint16_t height, std::uint8_t tag);
// n one-pixel rings just outside the control on its form's surface: c1 top and left, c2 bottom
// and right. Draws at once, also outside a paint event.
void DrawBevel(TControl* control, std::uint8_t n, TColor c1, TColor c2);
// The same rings round bounds on any canvas: ring i is the outline of bounds widened by n - i.
void DrawBevel(TCanvas& canvas, const TRect& bounds, std::uint8_t n, TColor c1, TColor c2);
void DrawArrow(TCanvas& canvas, std::uint8_t x, std::uint8_t yFrom, std::uint8_t yTo);

void MLboxpaint(Tvel7ELBox* box);
void MLboxEnter(Tvel7ELBox* box);
void MLboxLeave(Tvel7ELBox* box);
void MLBoxMouseDown(MachineCore& m, Tvel7ELBox* box, TMouseButton button, int x, int y);
void MLboxMouseUp(MachineCore& m, Tvel7ELBox* box);
