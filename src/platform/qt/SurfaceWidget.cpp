#include "platform/qt/SurfaceWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdint>

#include "platform/qt/Pump.h"
#include "platform/qt/ScreenImage.h"

namespace {

constexpr int kPaintBand = 16;

}  // namespace

TSurfaceWidget::TSurfaceWidget(QWidget* parent) : QWidget(parent) {
  surface_.Canvas.Listener = this;
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// A drawn rectangle waits in a fixed slot for the next presentation instead of going to update()
// at once: a step draws many small, overlapping pieces (belts, gantry, carriage), which one by one
// would grow Qt's update region, and its memory, piece by piece. Merged here, drawing allocates
// nothing.
void TSurfaceWidget::CanvasChanged(const TRect& r) {
  if (inPaint_) return;
  // A rectangle joins one already kept when their union is no larger than the two apart (one
  // holds the other, or they are neighbours in a row); when all slots are taken the last grows.
  const auto area = [](const TRect& a) { return std::int64_t(a.Width()) * a.Height(); };
  for (int i = 0; i < dirtyCount_; ++i) {
    if (area(Union(dirty_[i], r)) <= area(dirty_[i]) + area(r)) {
      dirty_[i] = Union(dirty_[i], r);
      return;
    }
  }
  if (dirtyCount_ < kDirtySlots) {
    dirty_[dirtyCount_++] = r;
  } else {
    dirty_[kDirtySlots - 1] = Union(dirty_[kDirtySlots - 1], r);
  }
}

// Qt is handed only the parts whose pixels differ from what the screen was last given: most of a
// step's redraw puts back what was there, and every pixel handed on costs a copy into Qt's
// backing store and another into the X server.
// A hidden surface keeps its rectangles: its screen copy stays as it was, and showing it
// repaints it whole.
bool TSurfaceWidget::Flush() {
  if (dirtyCount_ == 0 || !isVisible() || screenImage_.isNull()) return false;
  QRegion changed;
  for (int i = 0; i < dirtyCount_; ++i) ChangedParts(surface_, dirty_[i], screenImage_, changed);
  if (!changed.isEmpty()) update(changed);
  dirtyCount_ = 0;
  return true;
}

bool TSurfaceWidget::FlushAll() {
  bool any = false;
  ForEach([&](TSurfaceWidget& s) { any |= s.Flush(); });
  return any;
}

void TSurfaceWidget::Invalidate() {
  paintRequested_ = true;
  update();
}

void TSurfaceWidget::resizeEvent(QResizeEvent*) { SyncSurfaceSize(); }

void TSurfaceWidget::SyncSurfaceSize() {
  if (surface_.Width() == width() && surface_.Height() == height() && !screenImage_.isNull()) return;
  surface_.SetSize(width(), height());
  screenImage_ = QImage(surface_.Width(), surface_.Height(), QImage::Format_RGB32);
  screenImage_.fill(0u);  // no screen pixel has this value, so every part counts as changed
  CanvasChanged(Whole());
}

void TSurfaceWidget::showEvent(QShowEvent*) { Invalidate(); }

void TSurfaceWidget::paintEvent(QPaintEvent* e) {
  if (paintRequested_) {
    paintRequested_ = false;
    inPaint_ = true;
    {
      THandlerScope scope;
      DoPaint();
    }
    inPaint_ = false;
    CanvasChanged(Whole());  // DoPaint's drawing, which CanvasChanged did not take
  }
  // The region's own rectangles: its bounding box would take in everything between the belt
  // runs and the gantry band that a step repaints.
  QPainter painter(this);
  const QRect all(0, 0, surface_.Width(), surface_.Height());
  for (const QRect& part : e->region()) {
    const QRect r = part.intersected(all);
    if (r.isEmpty()) continue;
    // Outside the rectangles drawn since the last flush the screen copy already holds the
    // surface: a presentation's flush has just brought the parts it hands on up to date.
    for (int i = 0; i < dirtyCount_; ++i) {
      const QRect stale = r.intersected(QRect(dirty_[i].Left, dirty_[i].Top, dirty_[i].Width(), dirty_[i].Height()));
      if (!stale.isEmpty()) ToScreenFormat(surface_, stale, screenImage_);
    }
    // In bands of a few rows: Qt hands larger images to worker threads, which costs more here
    // than it saves.
    for (int top = r.top(); top <= r.bottom(); top += kPaintBand) {
      const QRect band(r.left(), top, r.width(), std::min(kPaintBand, r.bottom() + 1 - top));
      painter.drawImage(band, screenImage_, band);
    }
  }
}
