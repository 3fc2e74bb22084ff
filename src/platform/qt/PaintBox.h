#pragma once
// A drawing area with paint and mouse handlers, and a context-menu request.
#include "platform/qt/Control.h"
#include "platform/qt/SurfaceWidget.h"

// The pointer is captured for every button after a press: moves and the release reach the box
// also outside it. Moves arrive with no button held too.
//
// Qt captures it for the control that got the first of the buttons held. A press that reaches the
// box while other buttons are held, without the box having had the first of them (after a popup
// menu closed under a held button, Qt captures for none), would lose its release: then the box
// captures the pointer itself until every button is up.
class TPaintBox : public TSurfaceWidget, public TControl {
public:
  explicit TPaintBox(QWidget* parent);
  QWidget* Widget() override { return this; }

  TNotifyEvent OnPaint;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  // The system's context-menu request (a right click, the menu key) at a point of the box; it
  // comes after the press has reached OnMouseDown.
  TContextPopupEvent OnContextPopup;

protected:
  void DoPaint() override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void hideEvent(QHideEvent* e) override;

private:
  void RunButtonHandler(const TMouseEvent& handler, const QMouseEvent* e);
  void EndCapture();

  bool firstPressHere_ = false;  // the box got the first press of the buttons held now
  bool capturing_ = false;       // the box holds the pointer itself
};
