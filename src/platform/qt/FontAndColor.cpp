#include "platform/qt/FontAndColor.h"

#include <QPalette>
#include <QString>
#include <QWidget>

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QFont MakeQFont(const TFont& font) {
  QFont f(QString::fromStdString(font.Name));
  f.setPixelSize(font.Height);
  f.setBold(font.Bold);
  return f;
}

void ApplyFont(QWidget* w, const TFont& font) {
  w->setFont(MakeQFont(font));
  QPalette p = w->palette();
  const QColor c = ToQColor(font.Color);
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, c);
  w->setPalette(p);
}
