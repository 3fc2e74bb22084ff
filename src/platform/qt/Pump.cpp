#include "platform/qt/Pump.h"

#include <QApplication>
#include <QWidget>

#include "platform/qt/CaptionText.h"
#include "platform/qt/Form.h"
#include "platform/qt/SurfaceWidget.h"

namespace {

int gDepth = 0;                        // handlers running, nested
TPumpObserver* gObserver = nullptr;  // a benchmark's, or none

struct Presenter {
  IClock* clock = &SystemClock();
  std::uint32_t last = 0;  // tick count of the last presentation that handed anything on
};
Presenter gPresenter;

}  // namespace

void PrepareEventLoop() { qputenv("QT_NO_GLIB", "1"); }

void SetPumpObserver(TPumpObserver* observer) { gObserver = observer; }

void SetPresentClock(IClock& clock) { gPresenter.clock = &clock; }

void PresentNow() {
  // Both lists are flushed whatever the first one held.
  const bool surfaces = TSurfaceWidget::FlushAll();
  const bool texts = TCaptionText::FlushAll();
  if (surfaces || texts) gPresenter.last = gPresenter.clock->GetTickCount();
}

void PresentIfDue() {
  if (gPresenter.clock->GetTickCount() - gPresenter.last >= kPresentIntervalMs) PresentNow();
}

void ProcessMessages() {
  if (gObserver) gObserver->PumpStarted();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (gObserver) gObserver->PumpEnded();
}

THandlerScope::THandlerScope() { ++gDepth; }

THandlerScope::~THandlerScope() {
  PresentNow();
  if (--gDepth > 0) return;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* form = dynamic_cast<TForm*>(w);
    if (form && form->ClosePending()) form->close();
  }
}

int THandlerScope::Depth() { return gDepth; }
