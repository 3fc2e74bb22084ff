#include "platform/qt/PaintBox.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "platform/qt/Pump.h"

TPaintBox::TPaintBox(QWidget* parent) : TSurfaceWidget(parent) { setMouseTracking(true); }

// Runs inside the scope the paint event opened.
void TPaintBox::DoPaint() {
  if (OnPaint) OnPaint(this);
}

void TPaintBox::RunButtonHandler(const TMouseEvent& handler, const QMouseEvent* e) {
  const std::optional<TMouseButton> b = ToMouseButton(e->button());
  if (!b) return;
  const QPoint p = LocalPoint(e);
  RunHandler(handler, this, *b, p.x(), p.y());
}

void TPaintBox::mousePressEvent(QMouseEvent* e) { RunButtonHandler(OnMouseDown, e); }

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = LocalPoint(e);
  RunHandler(OnMouseMove, this, p.x(), p.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) { RunButtonHandler(OnMouseUp, e); }

void TPaintBox::contextMenuEvent(QContextMenuEvent* e) {
  if (!OnContextPopup) return e->ignore();
  RunHandler(OnContextPopup, this, e->pos().x(), e->pos().y());
}
