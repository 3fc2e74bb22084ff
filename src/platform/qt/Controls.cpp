#include "platform/qt/Controls.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "platform/qt/Pump.h"

namespace {

constexpr int kPaintBand = 16;
TSurfaceWidget* gSurfaces = nullptr;  // head of the list of live surfaces

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Event position in the control's own coordinates, whole pixels.
QPoint LocalPoint(const QMouseEvent* e) {
  const QPointF p = e->position();
  return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

}  // namespace

// ---- TControl ----

void TControl::SetBounds(int left, int top, int width, int height) {
  Widget()->setGeometry(left, top, width, height);
  // A hidden widget hears of its size only when shown; its surface is drawn on before that.
  if (auto* s = dynamic_cast<TSurfaceWidget*>(Widget())) s->SyncSurfaceSize();
}

TForm* TControl::ParentForm() {
  for (QWidget* w = Widget()->parentWidget(); w; w = w->parentWidget())
    if (auto* f = dynamic_cast<TForm*>(w)) return f;
  return nullptr;
}

QFont MakeQFont(const TFontStyle& style) {
  QFont f(QString::fromStdString(style.name));
  f.setPixelSize(style.height);
  f.setBold(style.bold);
  return f;
}

void ApplyFont(QWidget* w, const TFontStyle& style) {
  w->setFont(MakeQFont(style));
  QPalette p = w->palette();
  const QColor c = ToQColor(style.color);
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    p.setColor(role, c);
  w->setPalette(p);
}

TMouseButton ToMouseButton(Qt::MouseButton b, bool* known) {
  *known = true;
  switch (b) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: *known = false; return TMouseButton::mbLeft;
  }
}

// ---- TSurfaceWidget ----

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

bool TSurfaceWidget::Flush() {
  for (int i = 0; i < dirtyCount_; ++i) {
    const TRect& d = dirty_[i];
    update(QRect(d.Left, d.Top, d.Width(), d.Height()));
  }
  const bool any = dirtyCount_ > 0;
  dirtyCount_ = 0;
  return any;
}

bool TSurfaceWidget::FlushAll() {
  bool any = false;
  for (TSurfaceWidget* s = gSurfaces; s; s = s->nextSurface_) any |= s->Flush();
  return any;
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

// ---- TPaintBox ----

TPaintBox::TPaintBox(QWidget* parent) : TSurfaceWidget(parent) { setMouseTracking(true); }

void TPaintBox::DoPaint() {
  if (OnPaint) OnPaint(this);
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
  bool known = false;
  const TMouseButton b = ToMouseButton(e->button(), &known);
  if (!known || !OnMouseDown) return;
  THandlerScope scope;
  const QPoint p = LocalPoint(e);
  OnMouseDown(this, b, p.x(), p.y());
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
  if (!OnMouseMove) return;
  THandlerScope scope;
  const QPoint p = LocalPoint(e);
  OnMouseMove(this, p.x(), p.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) {
  bool known = false;
  const TMouseButton b = ToMouseButton(e->button(), &known);
  if (!known || !OnMouseUp) return;
  THandlerScope scope;
  const QPoint p = LocalPoint(e);
  OnMouseUp(this, b, p.x(), p.y());
}

// ---- TForm ----

TForm::TForm() : TSurfaceWidget(nullptr) {
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(Color));
  setPalette(p);
}

void TForm::SetClientSize(int width, int height) {
  setFixedSize(width, height);
  SyncSurfaceSize();
}

void TForm::SetOuterPosition(int left, int top) { move(left, top); }

void TForm::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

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
    return;
  }
  closePending_ = false;
  e->accept();
}

// ---- Captions, TLabel, TStaticText ----

namespace {
TCaptionText* gCaptions = nullptr;  // head of the list of live captions
}

TCaptionText::TCaptionText(QLabel* label) : label_(label) {
  next_ = gCaptions;
  gCaptions = this;
}

TCaptionText::~TCaptionText() {
  for (TCaptionText** p = &gCaptions; *p; p = &(*p)->next_) {
    if (*p == this) {
      *p = next_;
      break;
    }
  }
}

void TCaptionText::Set(std::string_view text) {
  length_ = std::min(text.size(), kMaxLength);
  std::copy_n(text.data(), length_, text_);
  pending_ = true;
  // A hidden control (the window being built) takes its text at once, so that it can size itself.
  if (!label_->isVisible()) Apply();
}

bool TCaptionText::Apply() {
  if (!pending_) return false;
  pending_ = false;
  label_->setText(QString::fromLatin1(text_, qsizetype(length_)));
  if (onApplied) onApplied();
  return true;
}

bool TCaptionText::FlushAll() {
  bool any = false;
  for (TCaptionText* c = gCaptions; c; c = c->next_) any |= c->Apply();
  return any;
}

TLabel::TLabel(QWidget* parent) : QLabel(parent), caption_(this) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  caption_.onApplied = [this] {
    if (AutoSize) resize(sizeHint());
  };
}

TStaticText::TStaticText(QWidget* parent) : QLabel(parent), caption_(this) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setAutoFillBackground(true);
}

void TStaticText::SetBackground(TColor c) {
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(c));
  setPalette(p);
}

// ---- Buttons ----

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(this, &QToolButton::clicked, this, [this] {
    if (!OnClick) return;
    THandlerScope scope;
    OnClick(this);
  });
}

void TSpeedButton::SetCaption(const std::string& text) { setText(QString::fromStdString(text)); }

void TSpeedButton::SetGroup(QButtonGroup* group) {
  setCheckable(true);
  group->setExclusive(true);
  group->addButton(this);
}

void TSpeedButton::mousePressEvent(QMouseEvent* e) {
  bool known = false;
  const TMouseButton b = ToMouseButton(e->button(), &known);
  if (known && OnMouseDown) {
    THandlerScope scope;
    const QPoint p = LocalPoint(e);
    OnMouseDown(this, b, p.x(), p.y());
  }
  QToolButton::mousePressEvent(e);
}

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {}

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (!OnClick) return;
    THandlerScope scope;
    OnClick(this);
  });
}
