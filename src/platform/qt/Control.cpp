#include "platform/qt/Control.h"

#include <QMouseEvent>
#include <cmath>

#include "platform/qt/Form.h"
#include "platform/qt/SurfaceWidget.h"

void TControl::SetBounds(int left, int top, int width, int height) {
  Widget()->setGeometry(left, top, width, height);
  // A hidden widget hears of its size only when shown; its surface is drawn on before that.
  if (auto* s = dynamic_cast<TSurfaceWidget*>(Widget())) s->SyncSurfaceSize();
}

TForm* TControl::ParentForm() {
  for (QWidget* w = Widget()->parentWidget(); w; w = w->parentWidget())
    if (auto* f = dynamic_cast<TForm*>(w)) return f;
  return nullptr;
}

std::optional<TMouseButton> ToMouseButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return std::nullopt;
  }
}

QPoint LocalPoint(const QMouseEvent* e) {
  const QPointF p = e->position();
  return {int(std::floor(p.x())), int(std::floor(p.y()))};
}
