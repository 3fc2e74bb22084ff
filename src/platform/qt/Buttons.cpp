#include "platform/qt/Buttons.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QString>

#include "platform/qt/Pump.h"

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(this, &QToolButton::clicked, this, [this] { RunHandler(OnClick, this); });
}

void TSpeedButton::SetCaption(const std::string& text) { setText(QString::fromStdString(text)); }

void TSpeedButton::SetGroup(QButtonGroup* group) {
  setCheckable(true);
  group->setExclusive(true);
  group->addButton(this);
}

void TSpeedButton::mousePressEvent(QMouseEvent* e) {
  if (const std::optional<TMouseButton> b = ToMouseButton(e->button())) {
    const QPoint p = LocalPoint(e);
    RunHandler(OnMouseDown, this, *b, p.x(), p.y());
  }
  QToolButton::mousePressEvent(e);
}

// The push buttons and the check box take the focus from the keyboard (Tab) alone: a click leaves
// it where it was, so that Space or Enter never repeats, unseen, the last click (the style marks
// the focus only once the keyboard has moved it).
TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) { setFocusPolicy(Qt::TabFocus); }

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setFocusPolicy(Qt::TabFocus);
  connect(this, &QPushButton::clicked, this, [this] { RunHandler(OnClick, this); });
}
