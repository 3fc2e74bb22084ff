#pragma once
// The main window.
#include <string>

#include "platform/Color.h"
#include "platform/qt/Control.h"
#include "platform/qt/SurfaceWidget.h"

// A fixed-size client area with a surface of its own (drawn under the controls), a paint handler,
// and a close request that waits for the outermost running handler.
class TForm : public TSurfaceWidget, public TControl {
public:
  TForm();
  QWidget* Widget() override { return this; }
  // Client area size, fixed; outer top-left corner on the screen.
  void SetClientSize(int width, int height);
  void SetOuterPosition(int left, int top);
  void SetCaption(const std::string& caption);
  TColor Color = clBtnFace;
  TNotifyEvent OnPaint;
  // True once a close was asked for while a handler was running; the window closes when the
  // outermost handler returns.
  bool ClosePending() const { return closePending_; }
  // Invalidates the form and every surface control on it, as a desktop repaint would.
  void Repaint();

protected:
  void DoPaint() override;
  void closeEvent(QCloseEvent* e) override;

private:
  friend class THandlerScope;
  bool closePending_ = false;
};
