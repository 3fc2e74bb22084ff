#include "support/Mouse.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <utility>

namespace {

QMouseEvent* NewMouseEvent(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
  return new QMouseEvent(type, QPointF(at), QPointF(w->mapToGlobal(at)), changed, held, Qt::NoModifier);
}

}  // namespace

void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  const std::unique_ptr<QMouseEvent> e(NewMouseEvent(w, type, at, button));
  QCoreApplication::sendEvent(w, e.get());
}

void PostMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  QCoreApplication::postEvent(w, NewMouseEvent(w, type, at, button));
}

void PostClick(QWidget* w, QPoint at) {
  PostMouse(w, QEvent::MouseButtonPress, at);
  PostMouse(w, QEvent::MouseButtonRelease, at);
}

void PostClick(QWidget* w) { PostClick(w, QPoint(w->width() / 2, w->height() / 2)); }

void PostWindowClick(QWidget* form, QWidget* w) {
  const QPointF p(w->mapTo(form, QPoint(w->width() / 2, w->height() / 2)));
  QWindow* win = form->windowHandle();
  for (auto [type, held] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                            {QEvent::MouseButtonRelease, Qt::MouseButtons()}})
    QCoreApplication::postEvent(win,
                                new QMouseEvent(type, p, win->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier));
}

void ClickThroughWindow(QWidget* w, QPoint at, Qt::MouseButton button) {
  QWindow* window = w->window()->windowHandle();
  const QPoint p = window->mapFromGlobal(w->mapToGlobal(at));
  QTest::mousePress(window, button, Qt::NoModifier, p);
  QTest::mouseRelease(window, button, Qt::NoModifier, p);
}
