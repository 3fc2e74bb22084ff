#include "panel/MotorBoxes.h"

#include <cstdint>
#include <vector>

#include "mechanics/MachineCore.h"
#include "mechanics/Pacing.h"
#include "panel/Unit2.h"
#include "platform/qt/Form.h"

void MakeBox(Tvel7ELBox*& box, TForm* owner, std::uint16_t left, std::uint16_t top, std::uint16_t width,
             std::uint16_t height, std::uint8_t tag) {
  box = new Tvel7ELBox(owner);
  box->SetBounds(left, top, width, height);
  box->Tag = tag;
}

void DrawBevel(TControl* control, std::uint8_t n, TColor c1, TColor c2) {
  TForm* form = control->ParentForm();
  if (!form) return;
  const TRect bounds{control->Left(), control->Top(), control->Left() + control->Width(),
                     control->Top() + control->Height()};
  DrawBevel(form->Canvas(), bounds, n, c1, c2);
}

void DrawBevel(TCanvas& c, const TRect& bounds, std::uint8_t n, TColor c1, TColor c2) {
  const int x1 = bounds.Left - n;
  const int y1 = bounds.Top - n;
  const int x2 = bounds.Right + n - 1;
  const int y2 = bounds.Bottom + n - 1;
  c.Pen.Width = 1;
  // LineTo leaves out its end point, so each ring closes on the pixel it started from.
  for (int i = 0; i < n; ++i) {
    c.Pen.Color = c1;
    c.MoveTo(x2 - i, y1 + i);
    c.LineTo(x1 + i, y1 + i);
    c.LineTo(x1 + i, y2 - i);
    c.Pen.Color = c2;
    c.LineTo(x2 - i, y2 - i);
    c.LineTo(x2 - i, y1 + i);
  }
}

void DrawArrow(TCanvas& canvas, std::uint8_t x, std::uint8_t yFrom, std::uint8_t yTo) {
  const int s = yFrom < yTo ? -1 : 1;  // the head's ends lie back toward the shaft
  canvas.Pen.Width = 3;
  canvas.MoveTo(x, yFrom);
  canvas.LineTo(x, yTo);
  canvas.Pen.Width = 2;
  canvas.MoveTo(x + 4, yTo + 4 * s);
  canvas.LineTo(x, yTo);
  canvas.LineTo(x - 4, yTo + 4 * s);
}

void MLboxpaint(Tvel7ELBox* box) {
  TCanvas& c = box->Canvas();
  c.Brush.Color = clSilver;
  c.FillRect({0, 0, box->Width(), box->Height()});
  c.Pen.Color = clBlack;
  // Per box: one motor (up above, down below), both in the same sense, both in opposite senses.
  struct Arrow {
    std::uint8_t x, from, to;
  };
  static const std::vector<Arrow> kArrows[] = {
      {{12, 25, 5}, {12, 35, 55}},
      {{7, 25, 5}, {22, 25, 5}, {7, 35, 55}, {22, 35, 55}},
      {{7, 25, 5}, {22, 5, 25}, {7, 35, 55}, {22, 55, 35}},
  };
  if (box->Tag < 1 || box->Tag > 4) return;
  for (const Arrow& a : kArrows[box->Tag <= 2 ? 0 : box->Tag - 2]) DrawArrow(c, a.x, a.from, a.to);
}

void MLboxEnter(Tvel7ELBox* box) { DrawBevel(box, 2, clWhite, clBlack); }

void MLboxLeave(Tvel7ELBox* box) { DrawBevel(box, 2, kRestingColor, kRestingColor); }

void MLBoxMouseDown(MachineCore& m, Tvel7ELBox* box, TMouseButton button, int /*x*/, int y) {
  DrawBevel(box, 2, clBlack, clWhite);
  m.carriage.moving = true;
  // The right button swaps the halves; Y = 30 still belongs to the upper one.
  std::uint8_t index = std::uint8_t(box->Tag);
  if ((y <= 30) == (button == TMouseButton::mbRight)) index = std::uint8_t(index + 4);
  if (index < 1 || index > 8) return;
  // At the bound of nested holds the press only marks the hold; an outer loop that no release
  // has ended goes on.
  if (m.pacing.holdDepth >= kMaxHoldDepth) return;
  HoldScope hold(m.pacing);
  const std::uint8_t direction = boxDirections[index];
  while (m.carriage.moving && !hold.Ended()) StepMotors(m, direction);
}

void MLboxMouseUp(MachineCore& m, Tvel7ELBox* box) {
  DrawBevel(box, 2, clWhite, clBlack);
  EndHolds(m.pacing, m.carriage);
}
