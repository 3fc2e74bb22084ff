#pragma once
// Mouse events of one button, at a point in the widget's own coordinates: a press and a release
// change that button, a move happens while it is held. Sent events are handled at once, inside
// whatever runs where they are sent; posted ones at the next pump, as inside a step's wait.
#include <QEvent>
#include <QPoint>

class QWidget;

void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void PostMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// A left press and release at `at`, posted.
void PostClick(QWidget* w, QPoint at);
// The same in the middle of the widget.
void PostClick(QWidget* w);
// A left click as the window system delivers it: to the form's window, at the middle of w, so w
// takes the focus as it does under the pointer. Posted.
void PostWindowClick(QWidget* form, QWidget* w);
// A press and release at `at` that come in through the widget's window, as the window system
// delivers them and handled at once: Qt finds the widget under the point, grabs for an open
// popup menu, and makes a right press a context-menu request.
void ClickThroughWindow(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
