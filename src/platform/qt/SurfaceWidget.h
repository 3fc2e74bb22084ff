#pragma once
// A widget that draws from an off-screen surface of its own size.
#include <QImage>
#include <QWidget>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Rect.h"

// Drawing on Canvas works at any time; the changed rectangles reach the screen at the next pump.
// OnPaint runs when the system asks for a repaint (first show, Invalidate), never for the
// widget's own drawing.
class TSurfaceWidget : public QWidget, public TCanvasListener {
public:
  explicit TSurfaceWidget(QWidget* parent);
  ~TSurfaceWidget() override;

  TBitmap& Surface() { return surface_; }
  TCanvas& Canvas() { return surface_.Canvas; }
  // Asks for a system repaint: OnPaint runs before the next paint reaches the screen.
  void Invalidate();
  // Sends the rectangles drawn since the last flush to Qt as update requests. Called by the pump.
  static void FlushAll();
  void CanvasChanged(const TRect& r) override;
  // Gives the surface the widget's size (new pixels white); nothing when the size holds.
  void SyncSurfaceSize();

protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  virtual void DoPaint() = 0;

private:
  void Flush();
  void ToScreenFormat(const QRect& r);
  TBitmap surface_;
  QImage screenImage_;  // the surface in the screen's pixel format, converted when painted
  static constexpr int kDirtySlots = 6;
  TRect dirty_[kDirtySlots];  // drawn since the last flush
  int dirtyCount_ = 0;
  bool paintRequested_ = true;
  bool inPaint_ = false;
  TSurfaceWidget* nextSurface_ = nullptr;  // intrusive list of all surfaces, walked by FlushAll
};
