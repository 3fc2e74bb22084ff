#pragma once
// The canvas's font and colour handed to Qt widgets.
#include <QColor>
#include <QFont>

#include "platform/Canvas.h"
#include "platform/Color.h"

class QWidget;

QColor ToQColor(TColor c);
QFont MakeQFont(const TFont& font);
// The widget's font and its text colour (window, button and edit text alike).
void ApplyFont(QWidget* w, const TFont& font);
