#pragma once
// The main window.
#include <QPoint>
#include <QSize>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/qt/Control.h"
#include "platform/qt/SurfaceWidget.h"

// Files dropped on the window, by their local paths in the order the drag gave them.
using TDropFilesEvent = std::function<void(TControl* sender, const std::vector<std::string>& files)>;

class TScrollWindow;

// A fixed-size client area with a surface of its own (drawn under the controls), a paint handler,
// files dropped anywhere on it, and a close request that waits for the outermost running handler.
// Where the available area of its screen cannot hold it with its frame, it shows inside a window
// that scrolls it (TScrollWindow), at its own size still.
class TForm : public TSurfaceWidget, public TControl {
public:
  TForm();
  ~TForm() override;
  QWidget* Widget() override { return this; }
  // Client area size, fixed.
  void SetClientSize(int width, int height);
  // The outer top-left corner wanted on the screen. It is kept when the whole frame fits in the
  // available area of the screen the window opens on, else moved just enough (see PlaceFrame);
  // both the screen and the frame are known only when the window shows.
  void SetOuterPosition(int left, int top);
  void SetCaption(const std::string& caption);
  TColor Color = clBtnFace;
  TNotifyEvent OnPaint;
  // Runs from the event queue once the drop has ended, so that the program the files came from
  // is not kept waiting by what the handler does. Drags of anything but local files are refused.
  TDropFilesEvent OnDropFiles;
  // Runs each time the outermost running handler returns, before a deferred close: nothing moves
  // until the next event.
  std::function<void()> OnHandlersEnded;
  // Runs when a close is deferred, so that what runs may end early for it.
  std::function<void()> OnCloseDeferred;
  // True once a close was asked for while a handler was running; the window closes when the
  // outermost handler returns.
  bool ClosePending() const { return closePending_; }
  // Invalidates the form and every surface control on it, as a desktop repaint would.
  void Repaint();
  // The window that scrolls the form, or null while the form is a window of its own.
  TScrollWindow* ScrollWindow() const { return scrollWindow_; }
  void setVisible(bool visible) override;

protected:
  void DoPaint() override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

private:
  friend class THandlerScope;
  void KeepFrameOnScreen();
  // True when the screen's available area cannot hold the form with a frame of the given size.
  bool NeedsScrolling(QSize frame) const;
  void ShowScrolled(QSize frame);
  bool closePending_ = false;
  std::optional<QPoint> wantedCorner_;  // none: the window system places the window
  QSize placedFrame_;                   // the frame size the last placement took; empty until the window shows
  TScrollWindow* scrollWindow_ = nullptr;
};

// The form a top-level window shows: the window itself, or the form it scrolls; else null.
TForm* FormShownBy(QWidget* window);
