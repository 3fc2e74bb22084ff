#include "platform/qt/Pump.h"

#include <QApplication>
#include <QWidget>

#include "platform/qt/CaptionText.h"
#include "platform/qt/Form.h"
#include "platform/qt/SurfaceWidget.h"

namespace {
int gDepth = 0;  // handlers running, nested
}

void PrepareEventLoop() { qputenv("QT_NO_GLIB", "1"); }

void ProcessMessages() {
  TSurfaceWidget::FlushAll();
  TCaptionText::FlushAll();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

THandlerScope::THandlerScope() { ++gDepth; }

THandlerScope::~THandlerScope() {
  if (--gDepth > 0) return;
  TSurfaceWidget::FlushAll();
  TCaptionText::FlushAll();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* form = dynamic_cast<TForm*>(w);
    if (form && form->ClosePending()) form->close();
  }
}

int THandlerScope::Depth() { return gDepth; }
