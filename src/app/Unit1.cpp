// The main window's creation, destruction, paint handlers and the handlers it forwards to the
// modules that own the behaviour.
#include "app/Unit1.h"

#include "demos/GlyphTrace.h"
#include "demos/demo_unit.h"
#include "mechanics/Homing.h"
#include "panel/Joystick.h"
#include "panel/MotorBoxes.h"
#include "panel/Readouts.h"
#include "panel/Unit2.h"
#include "view/Scene.h"
#include "view/SceneSetup.h"

TForm1* Form1 = nullptr;

namespace {

Tvel7ELBox* AsBox(TControl* sender) { return static_cast<Tvel7ELBox*>(sender); }

}  // namespace

TForm1::TForm1(const TimeBase& time) {
  Form1 = this;
  m.time = time;
  SetCaption("Gryx simulator");
  SetClientSize(1083, 958);
  SetOuterPosition(809, 64);
  OnPaint = [this](TControl* s) { FormPaint(s); };
  CreateControls();
  drawings.CreateMenu();
  FormCreate();
}

TForm1::~TForm1() {
  FormDestroy();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate() {
  // The machine draws on the surfaces the window lends it and reaches the readouts, the events
  // and the step mode through the window's host. Numbers need no locale set up: FormatFloat
  // writes '.' whatever the locale says.
  m.scene.screen = &PaintBox1->Canvas();
  readouts = {.lastUsage = 0,
              .posXlabel = posXlabel,
              .posYlabel = posYlabel,
              .timelabel = timelabel,
              .procbox = procbox};
  m.joy.screen = &penmoveBox->Canvas();
  m.joy.faceColor = Color;
  m.host = &host;
  connect(stepBtn, &QCheckBox::toggled, this, [this](bool on) { host.stepMode = on; });
  CreatePlotSteering();

  BuildScene(m.scene);
  MakeBitmap(m.joy.joyFaceMap, 120, 120);
  MakeBitmap(m.joy.joyMap, 120, 120);
  MakeBitmap(m.joy.knobMap, 30, 30);
  BuildJoyFaceMap(m.joy);
  BuildKnobMap(m.joy);
  // The face alone until ShowJoystick below puts the knob on it.
  m.joy.joyMap->Canvas.Draw(0, 0, *m.joy.joyFaceMap);

  // All four boxes share the five handlers and tell themselves apart by Tag.
  struct BoxRow {
    Tvel7ELBox** box;
    std::uint16_t left, top, width, height;
    std::uint8_t tag;
  };
  const BoxRow rows[] = {{&MLbox1, 920, 400, 25, 60, 1},
                         {&MLbox2, 1035, 400, 25, 60, 2},
                         {&MLbox3, 955, 400, 30, 60, 3},
                         {&MLbox4, 995, 400, 30, 60, 4}};
  for (const BoxRow& r : rows) {
    MakeBox(*r.box, this, r.left, r.top, r.width, r.height, r.tag);
    Tvel7ELBox* b = *r.box;
    b->OnPaint = [this](TControl* s) { MLboxpaint(s); };
    b->OnMouseEnter = [this](TControl* s) { MLboxEnter(s); };
    b->OnMouseLeave = [this](TControl* s) { MLboxLeave(s); };
    b->OnMouseDown = [this](TControl* s, TMouseButton btn, int x, int y) { MLBoxMouseDown(s, btn, x, y); };
    b->OnMouseUp = [this](TControl* s, TMouseButton btn, int x, int y) { MLboxMouseUp(s, btn, x, y); };
  }

  // Before the first step the window shows the carriage at the origin, 0.0 in both position
  // fields and the knob on its centre spot.
  ComposeFrame(m.scene, m.carriage);
  ShowFrame(m.scene);
  host.ShowPosition(m.carriage.posX, m.carriage.posY);
  ShowJoystick(m.joy, 45, 45);
  CreateGlyphMap(m.demo);
}

void TForm1::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  m.scene.baseMap.reset();
  m.scene.gantryMap.reset();
  m.scene.carriageMap.reset();
  m.scene.frameMap.reset();
  for (Tvel7ELBox** b : {&MLbox1, &MLbox2, &MLbox3, &MLbox4}) {
    delete *b;
    *b = nullptr;
  }
  m.joy.joyFaceMap.reset();
  m.joy.joyMap.reset();
  m.joy.knobMap.reset();
  m.scene.markMap.reset();
  FreeGlyphMap(m.demo);
  m.demo.plots.onProgress = nullptr;
  OnHandlersEnded = nullptr;
  OnCloseDeferred = nullptr;
  m.scene.screen = nullptr;
  m.joy.screen = nullptr;
}

void TForm1::FormPaint(TControl*) {
  DrawBevel(PaintBox1, 2, clGray, clGray);
  for (Tvel7ELBox* b : {MLbox1, MLbox2, MLbox3, MLbox4}) DrawBevel(b, 2, kRestingColor, kRestingColor);
  DrawBevel(procbox, 2, clGray, clGray);
}

void TForm1::PaintBox1Paint(TControl*) { ShowFrame(m.scene); }

void TForm1::resetBtnClick(TControl*) { ::resetBtnClick(m); }
void TForm1::eraseBtnClick(TControl*) { ::eraseBtnClick(m.scene, m.carriage); }
void TForm1::slowBtnMouseDown(TControl* Sender, TMouseButton, int, int) {
  ::slowBtnMouseDown(m, Sender->Tag);
  drawings.fullSpeedItem->setChecked(false);       // the plots paced again, from their next step
  if (m.demo.plots.innermost) ShowPlotProgress();  // the time left at the new speed
}
void TForm1::procboxPaint(TControl*) { ::procboxPaint(readouts); }
void TForm1::penmoveBoxPaint(TControl*) { ::penmoveBoxPaint(m.joy); }
void TForm1::penmoveBoxMouseDown(TControl*, TMouseButton Button, int X, int Y) {
  ::penmoveBoxMouseDown(m, m.joy, Button, X, Y);
}
void TForm1::penmoveBoxMouseMove(TControl*, int X, int Y) { ::penmoveBoxMouseMove(m, m.joy, X, Y); }
void TForm1::penmoveBoxMouseUp(TControl*, TMouseButton, int, int) { ::penmoveBoxMouseUp(m, m.joy); }
void TForm1::demoBtn1Click(TControl* Sender) { ::demoBtn1Click(m, m.demo, Sender->Tag); }
// A drawing waiting to replace the one that plotted is stopped too.
void TForm1::BitBtn2Click(TControl*) {
  ::BitBtn2Click(m.demo);
  drawings.CancelReplacement();
}

void TForm1::MLboxpaint(TControl* Sender) { ::MLboxpaint(AsBox(Sender)); }
void TForm1::MLboxEnter(TControl* Sender) { ::MLboxEnter(AsBox(Sender)); }
void TForm1::MLboxLeave(TControl* Sender) { ::MLboxLeave(AsBox(Sender)); }
void TForm1::MLBoxMouseDown(TControl* Sender, TMouseButton Button, int X, int Y) {
  ::MLBoxMouseDown(m, AsBox(Sender), Button, X, Y);
}
void TForm1::MLboxMouseUp(TControl* Sender, TMouseButton, int, int) { ::MLboxMouseUp(m, AsBox(Sender)); }

void TForm1::PaintBox1ContextPopup(TControl*, int X, int Y) { drawings.Popup(PaintBox1->mapToGlobal(QPoint(X, Y))); }
void TForm1::FormDropFiles(TControl*, const std::vector<std::string>& files) { drawings.Drop(files); }
void TForm1::plotItemClick() { drawings.AskForDrawing(); }
void TForm1::previewItemClick() { drawings.ShowPreview(); }
void TForm1::saveItemClick() { drawings.AskForSheetFile(); }
void TForm1::copyItemClick() { drawings.CopySheet(); }
void TForm1::OpenWithFile(const std::string& path, bool shorterTravel, bool fullSpeed) {
  drawings.OpenWithFile(path, shorterTravel, fullSpeed);
}
