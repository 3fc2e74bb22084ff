#pragma once
// The window round a form too large for its screen: the form at its own size, scrolled.
#include <QPoint>
#include <QScrollArea>
#include <QSize>

#include "platform/WindowPlacement.h"

class QScreen;
class TForm;

// The screen's area free of panels and docks.
TRect AvailableArea(const QScreen& screen);

// A frameless scroll area as the window, showing the form's pixels 1:1 with its caption and its
// close (which may wait for a running handler). It opens within the available area of its screen
// with the window manager's frame as measured, placed as near the wanted corner as it fits, and
// can be made larger until the whole form shows.
class TScrollWindow : public QScrollArea {
public:
  // wanted: the outer top-left corner wanted; frame: the frame's size round a client area as last
  // measured (0 x 0 before any window manager has framed one).
  TScrollWindow(TForm* form, QPoint wanted, QSize frame);
  TForm* Form() const;

protected:
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  QSize Bars() const;
  void FitOnScreen(QSize frame);
  void RefitForMeasuredFrame();
  QPoint wanted_;
  QSize fittedFrame_;  // the frame size the last fit took
};
