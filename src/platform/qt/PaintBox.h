#pragma once
// A drawing area with paint and mouse handlers.
#include "platform/qt/Control.h"
#include "platform/qt/SurfaceWidget.h"

// The pointer is captured for every button after a press: moves and the release reach the box
// also outside it. Moves arrive with no button held too.
class TPaintBox : public TSurfaceWidget, public TControl {
public:
  explicit TPaintBox(QWidget* parent);
  QWidget* Widget() override { return this; }

  TNotifyEvent OnPaint;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

protected:
  void DoPaint() override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  void RunButtonHandler(const TMouseEvent& handler, const QMouseEvent* e);
};
