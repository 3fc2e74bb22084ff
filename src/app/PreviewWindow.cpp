#include "app/PreviewWindow.h"

#include <QAction>
#include <QPaintEvent>
#include <QPainter>

#include "app/Unit1.h"
#include "demos/PlotRun.h"
#include "mechanics/Carriage.h"
#include "platform/qt/ScreenImage.h"

TPreviewWindow::TPreviewWindow(TForm1& form)
    : QDialog(&form), form_(form), image_(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32) {
  setFixedSize(kPreviewWidth, kPreviewHeight);
  image_.fill(Qt::white);
  // Its shortcut works while the preview is the active window too.
  addAction(form.drawings.pauseItem);
  connect(form.drawings.shorterItem, &QAction::toggled, this, [this] {
    if (isVisible()) Refresh();
  });
}

void TPreviewWindow::Refresh() {
  const Machine& m = form_.m;
  if (const PlotRun* run = m.demo.plots.innermost) {
    const Source source{.plot = run->serial};
    if (!preview_ || shown_ != source) ShowNew(*run->plan, run->start, run->name, source);
    ShowChanged(preview_->ShowDone(*run->plan, run->place));
    return;
  }
  if (!form_.drawings.lastDrawing) return;
  std::int16_t x, y;
  GetPosition(m.carriage, x, y);
  const Source source{.drawing = form_.drawings.lastDrawing->serial,
                      .from = {x, y},
                      .shorterTravel = form_.drawings.shorterItem->isChecked()};
  // Planning a large drawing takes long enough to hold up a movement's steps.
  const bool moving = m.pacing.movementDepth > 0 || m.pacing.holdDepth > 0;
  if (preview_ && (shown_ == source || moving)) return;
  const Drawing& d = form_.drawings.lastDrawing->drawing;
  plan_ = PlanDrawing(d.strokes, source.from, source.shorterTravel, d.pens);
  ShowNew(*plan_, source.from, form_.drawings.lastDrawing->drawing.name, source);
}

void TPreviewWindow::ShowNew(const Plan& plan, StepPoint start, std::string_view name, const Source& source) {
  if (source.plot) plan_.reset();  // the plot's own plan is shown
  preview_.emplace(plan, start, name);
  shown_ = source;
  setWindowTitle(QString::fromStdString("Plot preview — " + std::string(name)));
  ShowChanged({0, 0, kPreviewWidth, kPreviewHeight});
}

void TPreviewWindow::ShowChanged(const TRect& r) {
  if (r.IsEmpty()) return;
  const QRect q(r.Left, r.Top, r.Width(), r.Height());
  ToScreenFormat(preview_->Picture(), q, image_);
  update(q);
}

void TPreviewWindow::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.drawImage(e->rect().topLeft(), image_, e->rect());
}
