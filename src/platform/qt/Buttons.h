#pragma once
// The window's buttons: speed buttons, push buttons and the check box.
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <string>

#include "platform/qt/Control.h"

class QButtonGroup;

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

// A push button showing text; OnClick on a click.
class TButton : public QPushButton, public TControl {
public:
  explicit TButton(QWidget* parent);
  QWidget* Widget() override { return this; }
  TNotifyEvent OnClick;
};

class TCheckBox : public QCheckBox, public TControl {
public:
  explicit TCheckBox(QWidget* parent);
  QWidget* Widget() override { return this; }
  bool Checked() const { return isChecked(); }
  void SetChecked(bool c) { setChecked(c); }
};
