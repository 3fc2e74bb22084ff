#pragma once
// What every control shares: its bounds, its Tag, and the handler types it calls.
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/MouseButton.h"

class QMouseEvent;
class TForm;

// What every control gives its handlers: bounds in its parent's client area and a Tag.
class TControl {
public:
  virtual ~TControl() = default;
  virtual QWidget* Widget() = 0;
  int Left() { return Widget()->x(); }
  int Top() { return Widget()->y(); }
  int Width() { return Widget()->width(); }
  int Height() { return Widget()->height(); }
  void SetBounds(int left, int top, int width, int height);
  // The form this control sits on (its nearest TForm ancestor), or null.
  TForm* ParentForm();
  int Tag = 0;
};

using TNotifyEvent = std::function<void(TControl* sender)>;
using TMouseEvent = std::function<void(TControl* sender, TMouseButton button, int x, int y)>;
using TMouseMoveEvent = std::function<void(TControl* sender, int x, int y)>;
using TContextPopupEvent = std::function<void(TControl* sender, int x, int y)>;

// The handlers hear of three buttons; any other gives nothing.
std::optional<TMouseButton> ToMouseButton(Qt::MouseButton b);
// The event's position in the control's own coordinates, whole pixels.
QPoint LocalPoint(const QMouseEvent* e);
