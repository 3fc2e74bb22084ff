#include "platform/qt/Form.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "platform/WindowPlacement.h"
#include "platform/qt/FontAndColor.h"
#include "platform/qt/Pump.h"
#include "platform/qt/ScrollWindow.h"

TForm::TForm() : TSurfaceWidget(nullptr) {
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(Color));
  setPalette(p);
  setAcceptDrops(true);
  // The window itself holds the keyboard focus, taken back by a click anywhere on it, until Tab
  // moves it to a control: no control is focused unseen, for Space to press.
  setFocusPolicy(Qt::ClickFocus);
  setFocus();
}

TForm::~TForm() {
  if (!scrollWindow_) return;
  scrollWindow_->takeWidget();
  delete scrollWindow_;
}

namespace {

// The local paths of a drag, or none when it holds anything else.
std::vector<std::string> DroppedFiles(const QMimeData* data) {
  std::vector<std::string> files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) return {};
    files.push_back(url.toLocalFile().toStdString());
  }
  return files;
}

}  // namespace

void TForm::dragEnterEvent(QDragEnterEvent* e) {
  if (OnDropFiles && !DroppedFiles(e->mimeData()).empty()) e->acceptProposedAction();
}

void TForm::dragMoveEvent(QDragMoveEvent* e) {
  if (OnDropFiles && !DroppedFiles(e->mimeData()).empty()) e->acceptProposedAction();
}

void TForm::dropEvent(QDropEvent* e) {
  std::vector<std::string> files = DroppedFiles(e->mimeData());
  if (!OnDropFiles || files.empty()) return;
  e->acceptProposedAction();
  QTimer::singleShot(0, this, [this, files = std::move(files)] { RunHandler(OnDropFiles, this, files); });
}

void TForm::SetClientSize(int width, int height) {
  setFixedSize(width, height);
  SyncSurfaceSize();
}

void TForm::SetOuterPosition(int left, int top) {
  wantedCorner_ = {left, top};
  move(left, top);
  if (!placedFrame_.isEmpty()) KeepFrameOnScreen();
}

// No frame is known before the first show (0 x 0, the least there may be): a form whose client area
// alone overruns the screen opens scrolled at once, one whose frame does once measured is moved
// into a scrolling window then (KeepFrameOnScreen).
void TForm::setVisible(bool visible) {
  if (visible && isWindow() && !scrollWindow_) {
    const QSize frame = frameGeometry().size() - size();
    if (NeedsScrolling(frame)) return ShowScrolled(frame);
  }
  TSurfaceWidget::setVisible(visible);
}

void TForm::showEvent(QShowEvent* e) {
  TSurfaceWidget::showEvent(e);
  if (placedFrame_.isEmpty()) KeepFrameOnScreen();
}

// A window manager may add its frame only after the window shows; the window is placed again
// once with the frame it then has.
void TForm::moveEvent(QMoveEvent*) {
  if (!placedFrame_.isEmpty() && frameGeometry().size() != placedFrame_) KeepFrameOnScreen();
}

bool TForm::NeedsScrolling(QSize frame) const {
  const QScreen* s = screen();
  return s && FitWindow(AvailableArea(*s), {frame.width(), frame.height()}, {width(), height()}, {}).scrolls;
}

void TForm::ShowScrolled(QSize frame) {
  scrollWindow_ = new TScrollWindow(this, wantedCorner_.value_or(pos()), frame);
  scrollWindow_->show();
  setFocus();
}

void TForm::KeepFrameOnScreen() {
  const QScreen* s = screen();
  if (!isWindow() || !s) return;
  placedFrame_ = frameGeometry().size();
  const QSize frame = placedFrame_ - size();
  if (NeedsScrolling(frame)) {
    // Once the window system's event that told of the frame has been handled.
    QTimer::singleShot(0, this, [this, frame] {
      if (isWindow() && isVisible() && !scrollWindow_) ShowScrolled(frame);
    });
    return;
  }
  if (!wantedCorner_) return;
  const TPoint p = PlaceFrame(AvailableArea(*s), placedFrame_.width(), placedFrame_.height(),
                              {wantedCorner_->x(), wantedCorner_->y()});
  if (pos() != QPoint(p.x, p.y)) move(p.x, p.y);
}

TForm* FormShownBy(QWidget* window) {
  if (auto* form = dynamic_cast<TForm*>(window)) return form;
  if (auto* scrolling = dynamic_cast<TScrollWindow*>(window)) return scrolling->Form();
  return nullptr;
}

void TForm::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void TForm::Repaint() {
  Invalidate();
  // TSurfaceWidget has no meta-object of its own, so findChildren<TSurfaceWidget*> would match
  // every child widget; dynamic_cast picks the surfaces.
  for (QWidget* w : findChildren<QWidget*>())
    if (auto* s = dynamic_cast<TSurfaceWidget*>(w)) s->Invalidate();
}

void TForm::DoPaint() {
  // The desktop erases the client area to the window colour before the paint handler runs.
  TCanvas& c = Canvas();
  const TColor brush = c.Brush.Color;
  c.Brush.Color = Color;
  c.FillRect({0, 0, Surface().Width(), Surface().Height()});
  c.Brush.Color = brush;
  if (OnPaint) OnPaint(this);
}

void TForm::closeEvent(QCloseEvent* e) {
  if (THandlerScope::Depth() > 0) {
    closePending_ = true;
    e->ignore();
    if (OnCloseDeferred) OnCloseDeferred();
    WakeWaiter();  // a paused plot ends for it
    return;
  }
  closePending_ = false;
  e->accept();
}
