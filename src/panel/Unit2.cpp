#include "panel/Unit2.h"

#include "platform/qt/Pump.h"

void Tvel7ELBox::enterEvent(QEnterEvent*) {
  if (!OnMouseEnter) return;
  THandlerScope scope;
  OnMouseEnter(this);
}

void Tvel7ELBox::leaveEvent(QEvent*) {
  if (!OnMouseLeave) return;
  THandlerScope scope;
  OnMouseLeave(this);
}
