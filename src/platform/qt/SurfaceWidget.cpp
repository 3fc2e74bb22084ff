#include "platform/qt/SurfaceWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdint>

#include "platform/qt/Pump.h"

namespace {

constexpr int kPaintBand = 16;
// Every live surface. The pump walks the list at every step, and a step must not allocate: the
// links live in the surfaces themselves, so joining, leaving and walking cost no memory.
TSurfaceWidget* gSurfaces = nullptr;

}  // namespace

TSurfaceWidget::TSurfaceWidget(QWidget* parent) : QWidget(parent) {
  surface_.Canvas.Listener = this;
  setAttribute(Qt::WA_OpaquePaintEvent);
  nextSurface_ = gSurfaces;
  gSurfaces = this;
}

TSurfaceWidget::~TSurfaceWidget() {
  for (TSurfaceWidget** p = &gSurfaces; *p; p = &(*p)->nextSurface_) {
    if (*p == this) {
      *p = nextSurface_;
      break;
    }
  }
}

// A drawn rectangle waits in a fixed slot for the next pump instead of going to update() at once:
// a step draws many small, overlapping pieces (belts, gantry, carriage), which one by one would
// grow Qt's update region, and its memory, piece by piece. Merged here, drawing allocates nothing
// and Qt gets a few rectangles once per pump, the earliest it would paint them anyway.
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

void TSurfaceWidget::Flush() {
  for (int i = 0; i < dirtyCount_; ++i) {
    const TRect& d = dirty_[i];
    update(QRect(d.Left, d.Top, d.Width(), d.Height()));
  }
  dirtyCount_ = 0;
}

void TSurfaceWidget::FlushAll() {
  for (TSurfaceWidget* s = gSurfaces; s; s = s->nextSurface_) s->Flush();
}

void TSurfaceWidget::Invalidate() {
  paintRequested_ = true;
  update();
}

void TSurfaceWidget::resizeEvent(QResizeEvent*) { SyncSurfaceSize(); }

void TSurfaceWidget::SyncSurfaceSize() {
  if (surface_.Width() == width() && surface_.Height() == height() && !screenImage_.isNull())
    return;
  surface_.SetSize(width(), height());
  screenImage_ = QImage(surface_.Width(), surface_.Height(), QImage::Format_RGB32);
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
  }
  // The region's own rectangles: its bounding box would take in everything between the belt
  // runs and the gantry band that a step repaints.
  QPainter painter(this);
  const QRect all(0, 0, surface_.Width(), surface_.Height());
  for (const QRect& part : e->region()) {
    const QRect r = part.intersected(all);
    if (r.isEmpty()) continue;
    ToScreenFormat(r);
    // In bands of a few rows: Qt hands larger images to worker threads, which costs more here
    // than it saves.
    for (int top = r.top(); top <= r.bottom(); top += kPaintBand) {
      const QRect band(r.left(), top, r.width(), std::min(kPaintBand, r.bottom() + 1 - top));
      painter.drawImage(band, screenImage_, band);
    }
  }
}

// The screen takes 0xFFRRGGBB; the surface holds $00BBGGRR. Converting here, in a loop the
// compiler vectorises, keeps Qt to a plain copy.
void TSurfaceWidget::ToScreenFormat(const QRect& r) {
  auto* bits = reinterpret_cast<std::uint32_t*>(screenImage_.bits());
  const qsizetype stride = screenImage_.bytesPerLine() / qsizetype(sizeof(std::uint32_t));
  const int left = r.left(), width = r.width(), top = r.top(), bottom = r.bottom();
  for (int y = top; y <= bottom; ++y) {
    const TColor* __restrict src = surface_.scanline(y) + left;
    std::uint32_t* __restrict dst = bits + y * stride + left;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = src[x];
      dst[x] = 0xFF000000u | (c & 0x00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
    }
  }
}
