#pragma once
// The motor box control: a paint box that also tells when the pointer enters and leaves it.
#include "platform/qt/PaintBox.h"

class Tvel7ELBox : public TPaintBox {
public:
  explicit Tvel7ELBox(QWidget* parent) : TPaintBox(parent) {}
  TNotifyEvent OnMouseEnter;  // may be empty: the notice then does nothing
  TNotifyEvent OnMouseLeave;

protected:
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
};
