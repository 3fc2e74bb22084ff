// A seeded random driver of the real window: presses, moves and releases of every mouse button on
// every control and far outside, clicks on every button, the keyboard focus moved with Tab and
// Backtab and the focused button pressed with Space or Enter, step mode toggled, paint requests,
// close requests. Between any two steps it checks the machine against a fresh composition, and
// that a step begins only while a mouse button is held or a demonstration or homing runs. A
// failing seed is printed; GRYX_MONKEY_SEED and GRYX_MONKEY_EVENTS replay or lengthen a run.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "mechanics/Pacing.h"
#include "panel/Unit2.h"
#include "platform/qt/Pump.h"
#include "support/AllocationCounter.h"
#include "support/WindowFixture.h"
#include "view/Scene.h"

namespace {

#ifdef GRYX_SANITIZED
constexpr int kDefaultEvents = 8'000;  // per seed; the sanitizer build runs several times slower
#else
constexpr int kDefaultEvents = 26'000;  // per seed: four seeds make over 100,000 events a run
#endif

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// The machine as a fresh composition would draw it, for comparison with the live frame.
class FreshScene {
public:
  explicit FreshScene(const Scene& live) {
    for (auto [dst, src] : {std::pair{&s_.baseMap, live.baseMap.get()},
                            {&s_.gantryMap, live.gantryMap.get()},
                            {&s_.carriageMap, live.carriageMap.get()},
                            {&s_.frameMap, live.frameMap.get()},
                            {&s_.markMap, live.markMap.get()}}) {
      *dst = std::make_unique<TBitmap>(src->Width(), src->Height());
      (*dst)->Canvas.Draw(0, 0, *src);
      (*dst)->Transparent = src->Transparent;
      (*dst)->TransparentColor = src->TransparentColor;
    }
  }
  // Empty when the live frame equals baseMap composed afresh for c, else where the first pixel
  // differs. A quick check looks only at the rectangles a step changes; the others stay as the
  // last full check left them.
  std::string Mismatch(const Scene& live, const Carriage& c, bool full) {
    const TRect band = GantryBandRect(c);
    const TRect changed[] = {{band.Left, band.Top - 1, band.Right, band.Bottom + 1}, leftBeltRect, rightBeltRect};
    if (full) {
      s_.baseMap->Canvas.Draw(0, 0, *live.baseMap);
      CopyBaseToFrame(s_);
    } else {
      for (const TRect& r : changed) s_.frameMap->Canvas.CopyRect(r, live.baseMap->Canvas, r);
    }
    DrawMovingParts(s_, c);
    // Lowering the pen marks the dot on baseMap only; the frame shows it after the next step.
    const int px = c.posX + 450, py = c.posY + 460;
    for (int y = py; y < py + 2; ++y)
      for (int x = px; x < px + 2; ++x)
        if (live.baseMap->GetPixel(x, y) == clBlue) s_.frameMap->SetPixel(x, y, live.frameMap->GetPixel(x, y));
    if (full) return FirstDifference(*s_.frameMap, *live.frameMap, {0, 0, 900, 940});
    for (const TRect& r : changed) {
      std::string d = FirstDifference(*s_.frameMap, *live.frameMap, r);
      if (!d.empty()) return d;
    }
    return {};
  }

  static std::string FirstDifference(const TBitmap& want, const TBitmap& got, const TRect& area) {
    const TRect r = Intersect(area, {0, 0, want.Width(), want.Height()});
    for (int y = r.Top; y < r.Bottom; ++y) {
      const TColor* w = want.scanline(y);
      const TColor* g = got.scanline(y);
      if (std::equal(w + r.Left, w + r.Right, g + r.Left)) continue;
      for (int x = r.Left; x < r.Right; ++x)
        if (w[x] != g[x]) {
          char text[96];
          std::snprintf(text, sizeof text, "at (%d, %d): %06X, expected %06X", x, y, g[x], w[x]);
          return text;
        }
    }
    return {};
  }

private:
  Scene s_;
};

// Mouse events wait in the queue as requests and become real events only when the pump handles
// them, as a window system's do: Qt events of one pointing device made ahead of their delivery
// share its point and would all arrive at the last position.
class MouseInjector : public QObject {
public:
  static constexpr QEvent::Type kRequest = QEvent::Type(QEvent::User + 1);
  struct Request : QEvent {
    Request(QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons held)
        : QEvent(kRequest), type(t), pos(p), button(b), buttons(held) {}
    QEvent::Type type;
    QPoint pos;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
  };
  explicit MouseInjector(QWidget* form) : form_(form) {}
  void Post(QEvent::Type t, QPoint windowPos, Qt::MouseButton b, Qt::MouseButtons held) {
    QCoreApplication::postEvent(this, new Request(t, windowPos, b, held));
  }
  // The buttons held as of the last event the window has been given.
  Qt::MouseButtons Held() const { return held_; }
  void Forget() { held_ = {}; }

protected:
  bool event(QEvent* e) override {
    if (e->type() != kRequest) return QObject::event(e);
    const auto* r = static_cast<Request*>(e);
    QWindow* win = form_->windowHandle();
    if (!win) return true;
    held_ = r->buttons;
    const QPointF local(r->pos);
    QMouseEvent mouse(r->type, local, win->mapToGlobal(local), r->button, r->buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(win, &mouse);
    return true;
  }

private:
  QWidget* form_;
  Qt::MouseButtons held_;
};

struct Target {
  QWidget* widget;
  const char* name;
};

class Monkey {
public:
  Monkey(TForm1& form, FakeClock& clock, std::uint32_t seed, int events)
      : form_(form), clock_(clock), rng_(seed), budget_(events), events_(events), fresh_(form.m.scene), mouse_(&form) {
    TForm1& f = form_;
    targets_ = {{f.PaintBox1, "PaintBox1"}, {f.penmoveBox, "penmoveBox"}, {f.MLbox1, "MLbox1"},
                {f.MLbox2, "MLbox2"},       {f.MLbox3, "MLbox3"},         {f.MLbox4, "MLbox4"},
                {f.procbox, "procbox"},     {f.posXlabel, "posXlabel"},   {f.Label2, "Label2"},
                {&form_, "window"}};
    // "stop" comes up more often than the demonstrations, so that their nesting stays shallow.
    buttons_ = {f.demoBtn1, f.demoBtn2, f.demoBtn3, f.BitBtn2,   f.BitBtn2, f.BitBtn2, f.BitBtn2,
                f.resetBtn, f.eraseBtn, f.slowBtn,  f.normalBtn, f.fastBtn, f.stepBtn};
    form_.m.pacing.onStep = [this](std::uint8_t) { OnStep(); };
    clock_.onRead = [this](FakeClock&) { OnRead(); };
  }

  ~Monkey() {
    form_.m.pacing.onStep = nullptr;
    clock_.onRead = nullptr;
  }

  void Run() {
    while (budget_ > 0 && !::testing::Test::HasFatalFailure()) {
      // Nothing runs here: every movement and hold has returned.
      resting_ = false;
      holdAtBottom_ = false;
      PostRandomEvent();
      ProcessMessages();
      if (!form_.isVisible()) {
        ++closes_;
        // The window went away with buttons held: Qt forgets them and drops their releases, so
        // the hands start again with every button up. A knob held then stays held, as no release
        // will reach it; the program itself ends here, and only this driver shows the window again.
        if (held_) knobLeftHeld_ = form_.m.joy.knobHeld;
        held_ = {};
        mouse_.Forget();
        form_.show();
      }
    }
    if (stepsAtBudgetEnd_ < 0) stepsAtBudgetEnd_ = steps_;
    // Unwind: whatever still runs ends with stop and releases.
    for (int i = 0; i < 10; ++i) {
      PostUnwind();
      ProcessMessages();
    }
    forceFull_ = true;
    Check();
  }

  long steps() const { return steps_; }
  int closes() const { return closes_; }
  int maxHandlerDepth() const { return maxHandlerDepth_; }
  int maxHoldDepth() const { return maxHoldDepth_; }

private:
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  // Between two steps: the previous step is complete.
  void OnStep() {
    if (::testing::Test::HasFatalFailure()) return;  // one report, not one a step
    ++steps_;
    readsInStep_ = 0;
    // A hold ends at its release, so with every button up only a demonstration or homing steps.
    knobLeftHeld_ = knobLeftHeld_ && form_.m.joy.knobHeld;
    const Pacing& p = form_.m.pacing;
    if (p.movementDepth == 0) holdAtBottom_ = p.holdDepth > 0;
    ASSERT_TRUE(mouse_.Held() != Qt::NoButton || form_.m.pacing.movementDepth > 0 || knobLeftHeld_)
        << "a step with every mouse button released and no demonstration or homing running, at ("
        << form_.m.carriage.posX << ", " << form_.m.carriage.posY << ") after " << steps_ << " steps";
    Check();
    if (budget_ > 0) {
      if (resting_) Rest();
      else if (Chance(0.7)) PostRandomEvent();
    } else {
      if (stepsAtBudgetEnd_ < 0) stepsAtBudgetEnd_ = steps_;
      PostUnwind();
    }
  }

  // The counter is read once before a step's work and once after it: nothing may be allocated
  // in between.
  void OnRead() {
    ++readsInStep_;
    if (readsInStep_ == 1) {
      alloccount::Arm();
    } else if (readsInStep_ == 2) {
      const std::size_t n = alloccount::Disarm();
      EXPECT_EQ(n, 0u) << "allocations during a step";
    }
  }

  void Check() {
    const Machine& m = form_.m;
    ASSERT_GE(m.carriage.posX, -320);
    ASSERT_LE(m.carriage.posX, 320);
    ASSERT_GE(m.carriage.posY, -320);
    ASSERT_LE(m.carriage.posY, 320);
    ASSERT_LE(m.pacing.holdDepth, kMaxHoldDepth);
    ASSERT_LE(m.pacing.movementDepth, kMaxMovementDepth);
    maxHoldDepth_ = std::max(maxHoldDepth_, m.pacing.holdDepth);
    maxHandlerDepth_ = std::max(maxHandlerDepth_, THandlerScope::Depth());
    const bool full = forceFull_ || steps_ % 64 == 0;
    ASSERT_EQ(fresh_.Mismatch(m.scene, m.carriage, full), "")
        << "frame differs from a fresh composition at position (" << m.carriage.posX << ", " << m.carriage.posY
        << ") after " << steps_ << " steps";
    ASSERT_EQ(FreshScene::FirstDifference(*m.scene.frameMap, form_.PaintBox1->Surface(), {0, 0, 900, 940}), "")
        << "window differs from the frame";
  }

  QPoint WindowPoint(QWidget* w, QPoint local) { return w == &form_ ? local : w->mapTo(&form_, local); }

  void PostMouse(QEvent::Type type, QPoint windowPos, Qt::MouseButton button) {
    // A button is pressed again only after it has come up, as on a real mouse: a second press
    // would take the implicit grab from the control the first one went to, and that control
    // would never see its release.
    if (type == QEvent::MouseButtonPress && (held_ & button)) PostMouse(QEvent::MouseButtonRelease, windowPos, button);
    if (type == QEvent::MouseButtonPress) held_ |= button;
    if (type == QEvent::MouseButtonRelease && held_ == button) letGo_ = true;
    if (type == QEvent::MouseButtonRelease) held_ &= ~Qt::MouseButtons(button);
    mouse_.Post(type, windowPos, button, held_);
  }

  Qt::MouseButton RandomButton() {
    static const Qt::MouseButton b[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    return b[Uniform(0, 2)];
  }

  QPoint RandomPointOn(QWidget* w) {
    if (Chance(0.1)) return {Uniform(-3000, 3000), Uniform(-3000, 3000)};  // far outside
    return WindowPoint(w, {Uniform(-5, w->width() + 5), Uniform(-5, w->height() + 5)});
  }

  void Click(QWidget* w) {
    const QPoint p = WindowPoint(w, {w->width() / 2, w->height() / 2});
    PostMouse(QEvent::MouseButtonPress, p, Qt::LeftButton);
    PostMouse(QEvent::MouseButtonRelease, p, Qt::LeftButton);
  }

  // A key pressed and released on the window: it goes to the control that has the focus.
  void PostKey() {
    static const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* text;
    } keys[] = {{Qt::Key_Tab, Qt::NoModifier, "\t"},
                {Qt::Key_Backtab, Qt::ShiftModifier, ""},
                {Qt::Key_Space, Qt::NoModifier, " "},
                {Qt::Key_Return, Qt::NoModifier, "\r"},
                {Qt::Key_Enter, Qt::KeypadModifier, "\r"}};
    QWindow* win = form_.windowHandle();
    if (!win) return;
    const auto& k = keys[std::size_t(Uniform(0, int(std::size(keys)) - 1))];
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(win, new QKeyEvent(type, k.key, k.modifiers, k.text));
  }

  void PostRandomEvent() {
    --budget_;
    const int kind = Uniform(0, 109);
    if (kind < 25) {
      const Target& t = targets_[std::size_t(Uniform(0, int(targets_.size()) - 1))];
      PostMouse(QEvent::MouseButtonPress, RandomPointOn(t.widget), RandomButton());
    } else if (kind < 55) {
      const Target& t = targets_[std::size_t(Uniform(0, int(targets_.size()) - 1))];
      PostMouse(QEvent::MouseMove, RandomPointOn(t.widget), Qt::NoButton);
    } else if (kind < 75) {
      const Target& t = targets_[std::size_t(Uniform(0, int(targets_.size()) - 1))];
      PostMouse(QEvent::MouseButtonRelease, RandomPointOn(t.widget), RandomButton());
    } else if (kind < 92) {
      Click(buttons_[std::size_t(Uniform(0, int(buttons_.size()) - 1))]);
    } else if (kind < 98) {
      PaintRequest();
    } else if (kind < 100) {
      if (form_.windowHandle()) QCoreApplication::postEvent(form_.windowHandle(), new QEvent(QEvent::Close));
    } else {
      PostKey();
    }
    MaybeRest();
  }

  // A rest lets a hold that steps on after its release show, with no later press to hide it.
  // It always follows the last button up while a movement runs nested in a hold, and now and then
  // the last button up with at most one movement running, so that deep nests still build up
  // between rests. In the second half of the run the hands also let go at once now and then, so
  // that the machine often comes to a standstill, where holds begin with nothing under them.
  void MaybeRest() {
    const Pacing& p = form_.m.pacing;
    if (letGo_ && !held_ && ((holdAtBottom_ && p.movementDepth > 0) || (p.movementDepth <= 1 && Chance(0.3)))) {
      BeginRest();
    } else if (!resting_ && budget_ * 2 < events_ && Chance(0.004)) {
      for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (held_ & b) PostMouse(QEvent::MouseButtonRelease, RandomPointOn(&form_), b);
      BeginRest();
    }
    letGo_ = false;
  }

  void BeginRest() {
    resting_ = true;
    restSteps_ = Uniform(0, 60);
  }

  // A rest: some steps with the hands off, one click on "stop" so that the demonstrations end
  // soon, then nothing until no demonstration or homing runs.
  void Rest() {
    if (restSteps_ > 0) {
      --restSteps_;
    } else if (restSteps_ == 0) {
      --restSteps_;
      Click(form_.BitBtn2);
    } else if (form_.m.pacing.movementDepth == 0) {
      resting_ = false;
    }
  }

  void PaintRequest() {
    TForm1& f = form_;
    TSurfaceWidget* const boxes[] = {f.PaintBox1, f.procbox, f.penmoveBox, f.MLbox1, f.MLbox2, f.MLbox3, f.MLbox4};
    const int k = Uniform(0, int(std::size(boxes)));
    if (k == int(std::size(boxes))) form_.Repaint();
    else boxes[k]->Invalidate();
  }

  void PostUnwind() {
    Click(form_.BitBtn2);
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
      PostMouse(QEvent::MouseButtonRelease, WindowPoint(form_.penmoveBox, {60, 60}), b);
  }

  TForm1& form_;
  FakeClock& clock_;
  std::mt19937 rng_;
  int budget_;
  const int events_;
  FreshScene fresh_;
  MouseInjector mouse_;
  std::vector<Target> targets_;
  std::vector<QWidget*> buttons_;
  Qt::MouseButtons held_;
  bool letGo_ = false;  // the last event posted brought the last held button up
  bool resting_ = false;
  int restSteps_ = 0;          // steps of the rest before its click on "stop"; -1 once clicked
  bool knobLeftHeld_ = false;  // the knob was held when the window went away, and still is
  // A hold was stepping with no movement running, and every movement running now began inside it.
  bool holdAtBottom_ = false;
  int readsInStep_ = 0;
  long steps_ = 0;
  bool forceFull_ = false;
  int closes_ = 0;
  int maxHandlerDepth_ = 0;
  int maxHoldDepth_ = 0;

public:
  long stepsAtBudgetEnd_ = -1;
};

class MonkeyTest : public WindowFixture, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(MonkeyTest, RandomUseKeepsTheMachineConsistent) {
  const std::uint32_t seed = std::uint32_t(EnvInt("GRYX_MONKEY_SEED", int(GetParam())));
  const int events = EnvInt("GRYX_MONKEY_EVENTS", kDefaultEvents);
  ShowAndPump();
  Monkey monkey(*form, clock, seed, events);
  monkey.Run();
  RecordProperty("steps", int(monkey.steps()));
  std::printf("budget spent after %ld steps\n", monkey.stepsAtBudgetEnd_);
  std::printf("seed %u: %d events, %ld steps, %d closes, handler depth %d, hold depth %d\n", seed, events,
              monkey.steps(), monkey.closes(), monkey.maxHandlerDepth(), monkey.maxHoldDepth());
  if (HasFailure()) std::printf("replay with GRYX_MONKEY_SEED=%u\n", seed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
