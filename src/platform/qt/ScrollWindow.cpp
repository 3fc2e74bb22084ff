#include "platform/qt/ScrollWindow.h"

#include <QCloseEvent>
#include <QScreen>
#include <QScrollBar>

#include "platform/qt/Form.h"

TScrollWindow::TScrollWindow(TForm* form, QPoint wanted, QSize frame) : wanted_(wanted) {
  setFrameShape(QFrame::NoFrame);
  // The form keeps the keyboard focus; keys it leaves unused (the arrows, Page Up and Down) and
  // the wheel reach the scroll area all the same.
  setFocusPolicy(Qt::NoFocus);
  // Past the form's edges, the form's own colour.
  QPalette p = palette();
  p.setColor(QPalette::Window, form->palette().color(QPalette::Window));
  setPalette(p);
  setScreen(form->screen());
  setWindowTitle(form->windowTitle());
  connect(form, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  setWidget(form);
  const QSize bars(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
  setMaximumSize(form->size() + bars);
  FitOnScreen(frame);
}

TForm* TScrollWindow::Form() const { return static_cast<TForm*>(widget()); }

TWindowFit TScrollWindow::FitFor(QSize frame) const {
  const QScreen* s = screen();
  const QSize content = widget()->size();
  if (!s) return {content.width(), content.height(), false};
  const QRect a = s->availableGeometry();
  return FitWindow({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()},
                   {frame.width(), frame.height()}, {content.width(), content.height()},
                   {verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height()});
}

void TScrollWindow::FitOnScreen(QSize frame) {
  fittedFrame_ = frame;
  const TWindowFit fit = FitFor(frame);
  resize(fit.width, fit.height);
  const QScreen* s = screen();
  if (!s) return;
  const QRect a = s->availableGeometry();
  const TPoint p = PlaceFrame({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()},
                              fit.width + frame.width(), fit.height + frame.height(),
                              {wanted_.x(), wanted_.y()});
  move(p.x, p.y);
}

// A window manager adds its frame only after the window shows: the window is fitted again once
// for the frame it then has, and never for the user's own moves and resizes.
void TScrollWindow::RefitForMeasuredFrame() {
  if (!isVisible()) return;
  const QSize frame = frameGeometry().size() - size();
  if (frame != fittedFrame_) FitOnScreen(frame);
}

void TScrollWindow::moveEvent(QMoveEvent* e) {
  QScrollArea::moveEvent(e);
  RefitForMeasuredFrame();
}

void TScrollWindow::resizeEvent(QResizeEvent* e) {
  QScrollArea::resizeEvent(e);
  RefitForMeasuredFrame();
}

void TScrollWindow::closeEvent(QCloseEvent* e) {
  if (widget() && !widget()->close()) {
    e->ignore();
    return;
  }
  e->accept();
}
