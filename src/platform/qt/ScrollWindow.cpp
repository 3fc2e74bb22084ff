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
  setMaximumSize(form->size() + Bars());
  FitOnScreen(frame);
}

TRect AvailableArea(const QScreen& screen) {
  const QRect a = screen.availableGeometry();
  return {a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
}

TForm* TScrollWindow::Form() const { return static_cast<TForm*>(widget()); }

QSize TScrollWindow::Bars() const {
  return {verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height()};
}

void TScrollWindow::FitOnScreen(QSize frame) {
  fittedFrame_ = frame;
  const QScreen* s = screen();
  if (!s) return;
  const TRect area = AvailableArea(*s);
  const QSize content = widget()->size();
  const TWindowFit fit = FitWindow(area, {frame.width(), frame.height()}, {content.width(), content.height()},
                                   {Bars().width(), Bars().height()});
  resize(fit.width, fit.height);
  const TPoint p = PlaceFrame(area, fit.width + frame.width(), fit.height + frame.height(), {wanted_.x(), wanted_.y()});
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
