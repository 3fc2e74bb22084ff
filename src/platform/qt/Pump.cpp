#include "platform/qt/Pump.h"

#include <QApplication>
#include <QWidget>

#include "platform/qt/Controls.h"

namespace {
int gDepth = 0;                        // handlers running, nested
TPumpObserver* gObserver = nullptr;  // a benchmark's, or none
}  // namespace

void PrepareEventLoop() { qputenv("QT_NO_GLIB", "1"); }

void SetPumpObserver(TPumpObserver* observer) { gObserver = observer; }

void ProcessMessages() {
  if (gObserver) gObserver->PumpStarted();
  TSurfaceWidget::FlushAll();
  TCaptionText::FlushAll();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (gObserver) gObserver->PumpEnded();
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
