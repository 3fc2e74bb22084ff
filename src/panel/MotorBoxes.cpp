// STUB: to be replaced.
#include "panel/MotorBoxes.h"

#include "app/Machine.h"
#include "panel/Unit2.h"

void MakeBox(Tvel7ELBox*& box, TForm* owner, std::uint16_t left, std::uint16_t top,
             std::uint16_t width, std::uint16_t height, std::uint8_t tag) {
  box = new Tvel7ELBox(owner);
  box->SetBounds(left, top, width, height);
  box->Tag = tag;
}
void DrawBevel(TControl*, std::uint8_t, TColor, TColor) {}
void DrawArrow(TCanvas&, std::uint8_t, std::uint8_t, std::uint8_t) {}
void MLboxpaint(Tvel7ELBox*) {}
void MLboxEnter(Tvel7ELBox*) {}
void MLboxLeave(Tvel7ELBox*) {}
void MLBoxMouseDown(Machine&, Tvel7ELBox*, TMouseButton, int, int) {}
void MLboxMouseUp(Machine& m, Tvel7ELBox*) { m.carriage.moving = false; }
