#pragma once
// The window round a form too large for its screen: the form at its own size, scrolled.
#include <QPoint>
#include <QScrollArea>
#include <QSize>

#include "platform/WindowPlacement.h"

class TForm;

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
  // The client area for the given frame on the available area of this window's screen.
  TWindowFit FitFor(QSize frame) const;

protected:
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void FitOnScreen(QSize frame);
  void RefitForMeasuredFrame();
  QPoint wanted_;
  QSize fittedFrame_;  // the frame size the last fit took
};
