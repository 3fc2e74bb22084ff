#include "platform/qt/Pump.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "platform/qt/CaptionText.h"
#include "platform/qt/Form.h"
#include "platform/qt/SurfaceWidget.h"

namespace {

int gDepth = 0;                      // handlers running, nested
int gWaits = 0;                      // WaitForMessages calls under way, nested
TPumpObserver* gObserver = nullptr;  // a benchmark's, or none

struct Presenter {
  IClock* clock = &SystemClock();
  std::uint32_t last = 0;  // tick count of the last presentation that handed anything on
};
Presenter gPresenter;

}  // namespace

void PrepareEventLoop() {
  qputenv("QT_NO_GLIB", "1");
  // On X11, Qt's shared-memory path makes a round trip to the server before it paints again
  // where the server may still be reading the last picture, that is at nearly every
  // presentation, since a step repaints the same band; a busy server stretches that wait past a
  // step's period. Through the socket, the changed parts of a presentation (a few hundred
  // kilobytes at most) are not waited for unless the server falls a whole socket buffer behind.
  // A value the user set stays as it is.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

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

namespace {

// Qt's Unix dispatcher delivers the posted events first and then blocks until the next event, so
// a handler run among those (a resume, "stop") would leave the waiter asleep on a state that no
// longer holds; a wake-up it sent may already have been taken by a pump nested in a handler. So
// the wait is interrupted just as it is about to block, whenever a handler has ended since it
// began.
bool gWakeWanted = false;

void InterruptWaitIfWoken() {
  if (gWaits == 0 || !std::exchange(gWakeWanted, false)) return;
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->interrupt();
}

void WatchDispatcher() {
  static QPointer<QAbstractEventDispatcher> watched;
  QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
  if (!d || d == watched) return;
  QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, InterruptWaitIfWoken);
  watched = d;
}

}  // namespace

void WaitForMessages() {
  WatchDispatcher();
  ++gWaits;
  gWakeWanted = false;
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  --gWaits;
}

void WakeWaiter() {
  if (gWaits > 0) gWakeWanted = true;
}

THandlerScope::THandlerScope() { ++gDepth; }

THandlerScope::~THandlerScope() {
  PresentNow();
  WakeWaiter();
  if (--gDepth > 0) return;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    TForm* form = FormShownBy(w);
    if (!form) continue;
    if (form->OnHandlersEnded) form->OnHandlersEnded();
    if (form->ClosePending()) w->close();
  }
}

int THandlerScope::Depth() { return gDepth; }
