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

void TPaintBox::mousePressEvent(QMouseEvent* e) {
  // Before the handler: a hold runs inside it and waits for the release.
  if (e->buttons() == e->button()) {
    firstPressHere_ = true;
  } else if (!firstPressHere_ && !capturing_ && !QWidget::mouseGrabber()) {
    capturing_ = true;
    grabMouse();
  }
  RunButtonHandler(OnMouseDown, e);
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = LocalPoint(e);
  RunHandler(OnMouseMove, this, p.x(), p.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) {
  if (e->buttons() == Qt::NoButton) EndCapture();
  RunButtonHandler(OnMouseUp, e);
}

void TPaintBox::hideEvent(QHideEvent* e) {
  EndCapture();  // Qt forgets the buttons held over a hidden window
  TSurfaceWidget::hideEvent(e);
}

void TPaintBox::EndCapture() {
  firstPressHere_ = false;
  if (!capturing_) return;
  capturing_ = false;
  releaseMouse();
}

void TPaintBox::contextMenuEvent(QContextMenuEvent* e) {
  if (!OnContextPopup) return e->ignore();
  RunHandler(OnContextPopup, this, e->pos().x(), e->pos().y());
}
