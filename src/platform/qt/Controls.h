#pragma once
// The window and its controls over Qt Widgets. Handlers are plain function objects set by the
// window that owns the control; every handler runs inside a THandlerScope (see Pump.h).
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/MouseButton.h"

class QButtonGroup;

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

struct TFontStyle {
  std::string name = "Arial";
  int height = 13;  // character height in pixels
  bool bold = false;
  TColor color = clWindowText;
};
QFont MakeQFont(const TFontStyle& style);
void ApplyFont(QWidget* w, const TFontStyle& style);

// A widget that owns an off-screen surface of its own size. Drawing on Canvas works at any time;
// the changed rectangles reach the screen when the pump next presents (Pump.h). OnPaint runs when the system asks for
// a repaint (first show, Invalidate), never for the widget's own drawing.
class TSurfaceWidget : public QWidget, public TCanvasListener {
public:
  explicit TSurfaceWidget(QWidget* parent);
  ~TSurfaceWidget() override;

  TBitmap& Surface() { return surface_; }
  TCanvas& Canvas() { return surface_.Canvas; }
  // Asks for a system repaint: OnPaint runs before the next paint reaches the screen.
  void Invalidate();
  // Sends the rectangles drawn since the last flush to Qt as update requests; true when there
  // were any. Called when the pump presents (Pump.h).
  static bool FlushAll();
  void CanvasChanged(const TRect& r) override;
  // Gives the surface the widget's size (new pixels white); nothing when the size holds.
  void SyncSurfaceSize();

protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  virtual void DoPaint() = 0;

private:
  bool Flush();
  void ToScreenFormat(const QRect& r);
  TBitmap surface_;
  QImage screenImage_;  // the surface in the screen's pixel format, converted when painted
  static constexpr int kDirtySlots = 6;
  TRect dirty_[kDirtySlots];  // drawn since the last flush
  int dirtyCount_ = 0;
  bool paintRequested_ = true;
  bool inPaint_ = false;
  TSurfaceWidget* nextSurface_ = nullptr;  // intrusive list of all surfaces, walked by FlushAll
};

// A drawing area with paint and mouse events. The pointer is captured for every button after a
// press: moves and the release reach the box also outside it. Moves arrive with no button held too.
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
};

// The main window: a fixed-size client area with a surface of its own (drawn under the
// controls), a paint handler, and a close request that waits for the outermost running handler.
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

// The text of a label or static text. SetCaption keeps the text in a buffer of its own and hands
// it to the widget at the next pump, so that a readout written during a step allocates nothing;
// Caption() gives the latest text at once. Texts longer than the buffer are cut.
class TCaptionText {
public:
  static constexpr std::size_t kMaxLength = 255;
  explicit TCaptionText(QLabel* label);
  ~TCaptionText();
  void Set(std::string_view text);
  std::string_view Get() const { return {text_, length_}; }
  // Hands every pending text to its widget; true when there was any. Called when the pump
  // presents.
  static bool FlushAll();
  std::function<void()> onApplied;  // after the widget took a new text (labels resize)

private:
  bool Apply();
  QLabel* label_;
  char text_[kMaxLength];
  std::size_t length_ = 0;
  bool pending_ = false;
  TCaptionText* next_ = nullptr;
};

// Text on the window's surface with the window's background colour. Unless AutoSize is off it
// takes the size of its caption.
class TLabel : public QLabel, public TControl {
public:
  explicit TLabel(QWidget* parent);
  QWidget* Widget() override { return this; }
  void SetCaption(std::string_view text) { caption_.Set(text); }
  std::string Caption() const { return std::string(caption_.Get()); }
  bool AutoSize = true;

private:
  TCaptionText caption_;
};

// A small text control of its own with a sunken border and a background colour.
class TStaticText : public QLabel, public TControl {
public:
  explicit TStaticText(QWidget* parent);
  QWidget* Widget() override { return this; }
  void SetCaption(std::string_view text) { caption_.Set(text); }
  std::string Caption() const { return std::string(caption_.Get()); }
  void SetBackground(TColor c);

private:
  TCaptionText caption_;
};

// A button that never takes the focus. Buttons with the same GroupIndex (> 0) act as radio
// buttons that stay down: exactly one is down, and pressing the one that is down leaves it down.
// OnMouseDown runs on every press, any button; OnClick on a left click.
class TSpeedButton : public QToolButton, public TControl {
public:
  explicit TSpeedButton(QWidget* parent);
  QWidget* Widget() override { return this; }
  void SetCaption(const std::string& text);
  void SetGroup(QButtonGroup* group);  // the group makes the button one of a radio set
  bool Down() const { return isChecked(); }
  void SetDown(bool down) { setChecked(down); }
  TMouseEvent OnMouseDown;
  TNotifyEvent OnClick;

protected:
  void mousePressEvent(QMouseEvent* e) override;
};

class TCheckBox : public QCheckBox, public TControl {
public:
  explicit TCheckBox(QWidget* parent);
  QWidget* Widget() override { return this; }
  bool Checked() const { return isChecked(); }
  void SetChecked(bool c) { setChecked(c); }
};

// A push button showing text; OnClick on a click.
class TButton : public QPushButton, public TControl {
public:
  explicit TButton(QWidget* parent);
  QWidget* Widget() override { return this; }
  TNotifyEvent OnClick;
};

TMouseButton ToMouseButton(Qt::MouseButton b, bool* known);
