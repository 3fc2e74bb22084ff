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
#include "view/Artwork.h"
#include "view/Scene.h"

TForm1* Form1 = nullptr;

namespace {

void MakeBitmap(std::unique_ptr<TBitmap>& bitmap, std::uint16_t width, std::uint16_t height) {
  bitmap = std::make_unique<TBitmap>();
  bitmap->SetWidth(width);
  bitmap->SetHeight(height);
  bitmap->SetPixelFormat32();
}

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
  FormCreate();
}

TForm1::~TForm1() {
  FormDestroy();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate() {
  // 1. Number formatting writes '.' whatever the locale: FormatFloat never consults it.
  m.scene.screen = &PaintBox1->Canvas();
  m.readouts = {0, posXlabel, posYlabel, timelabel, procbox};
  m.joy.penmoveBox = penmoveBox;
  m.joy.faceColor = Color;
  m.pacing.stepBtn = stepBtn;

  // 2. Bitmaps, in this order.
  MakeBitmap(m.scene.baseMap, 900, 940);
  MakeBitmap(m.scene.gantryMap, 900, 140);
  MakeBitmap(m.scene.carriageMap, 80, 80);
  MakeBitmap(m.scene.frameMap, 900, 940);
  MakeBitmap(m.joy.joyFaceMap, 120, 120);
  MakeBitmap(m.joy.joyMap, 120, 120);
  MakeBitmap(m.joy.knobMap, 30, 30);

  // 3.-4. Artwork, then the joystick face onto the composed joystick.
  BuildBaseMap(m.scene);
  BuildGantryMap(m.scene);
  BuildCarriageMap(m.scene);
  BuildJoyFaceMap(m.joy);
  BuildKnobMap(m.joy);
  m.joy.joyMap->Canvas.Draw(0, 0, *m.joy.joyFaceMap);

  // 5. Motor boxes with their five handlers each.
  struct BoxRow {
    Tvel7ELBox** box;
    std::uint16_t left, top, width, height;
    std::uint8_t tag;
  };
  const BoxRow rows[] = {{&m.boxes.MLbox1, 920, 400, 25, 60, 1},
                         {&m.boxes.MLbox2, 1035, 400, 25, 60, 2},
                         {&m.boxes.MLbox3, 955, 400, 30, 60, 3},
                         {&m.boxes.MLbox4, 995, 400, 30, 60, 4}};
  for (const BoxRow& r : rows) {
    MakeBox(*r.box, this, r.left, r.top, r.width, r.height, r.tag);
    Tvel7ELBox* b = *r.box;
    b->OnPaint = [this](TControl* s) { MLboxpaint(s); };
    b->OnMouseEnter = [this](TControl* s) { MLboxEnter(s); };
    b->OnMouseLeave = [this](TControl* s) { MLboxLeave(s); };
    b->OnMouseDown = [this](TControl* s, TMouseButton btn, int x, int y) {
      MLBoxMouseDown(s, btn, x, y);
    };
    b->OnMouseUp = [this](TControl* s, TMouseButton btn, int x, int y) {
      MLboxMouseUp(s, btn, x, y);
    };
  }

  // 6. The belt mark.
  m.scene.markMap = std::make_unique<TBitmap>();
  m.scene.markMap->SetWidth(3);
  m.scene.markMap->SetHeight(3);
  m.scene.markMap->Canvas.Brush.Color = clFuchsia;
  m.scene.markMap->Canvas.FillRect({0, 0, 3, 3});

  // 7.-10.
  ComposeFrame(m.scene, m.carriage);
  ShowFrame(m.scene);
  ShowPosition(m);
  ShowJoystick(m.joy, 45, 45);
  CreateGlyphMap(m);
}

void TForm1::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  m.scene.baseMap.reset();
  m.scene.gantryMap.reset();
  m.scene.carriageMap.reset();
  m.scene.frameMap.reset();
  for (Tvel7ELBox** b : {&m.boxes.MLbox1, &m.boxes.MLbox2, &m.boxes.MLbox3, &m.boxes.MLbox4}) {
    delete *b;
    *b = nullptr;
  }
  m.joy.joyFaceMap.reset();
  m.joy.joyMap.reset();
  m.joy.knobMap.reset();
  m.scene.markMap.reset();
  FreeGlyphMap(m);
  m.scene.screen = nullptr;
}

void TForm1::FormPaint(TControl*) {
  DrawBevel(PaintBox1, 2, clGray, clGray);
  for (Tvel7ELBox* b : {m.boxes.MLbox1, m.boxes.MLbox2, m.boxes.MLbox3, m.boxes.MLbox4})
    DrawBevel(b, 2, 0x707070, 0x707070);
  DrawBevel(procbox, 2, clGray, clGray);
}

void TForm1::PaintBox1Paint(TControl*) { ShowFrame(m.scene); }

void TForm1::resetBtnClick(TControl*) { ::resetBtnClick(m); }
void TForm1::eraseBtnClick(TControl*) { ::eraseBtnClick(m.scene, m.carriage); }
void TForm1::slowBtnMouseDown(TControl* Sender, TMouseButton, int, int) {
  ::slowBtnMouseDown(m, Sender->Tag);
}
void TForm1::procboxPaint(TControl*) { ::procboxPaint(m); }
void TForm1::penmoveBoxPaint(TControl*) { ::penmoveBoxPaint(m.joy); }
void TForm1::penmoveBoxMouseDown(TControl*, TMouseButton Button, int X, int Y) {
  ::penmoveBoxMouseDown(m, Button, X, Y);
}
void TForm1::penmoveBoxMouseMove(TControl*, int X, int Y) { ::penmoveBoxMouseMove(m, X, Y); }
void TForm1::penmoveBoxMouseUp(TControl*, TMouseButton, int, int) { ::penmoveBoxMouseUp(m); }
void TForm1::demoBtn1Click(TControl* Sender) { ::demoBtn1Click(m, Sender->Tag); }
void TForm1::BitBtn2Click(TControl*) { ::BitBtn2Click(m); }

void TForm1::MLboxpaint(TControl* Sender) { ::MLboxpaint(AsBox(Sender)); }
void TForm1::MLboxEnter(TControl* Sender) { ::MLboxEnter(AsBox(Sender)); }
void TForm1::MLboxLeave(TControl* Sender) { ::MLboxLeave(AsBox(Sender)); }
void TForm1::MLBoxMouseDown(TControl* Sender, TMouseButton Button, int X, int Y) {
  ::MLBoxMouseDown(m, AsBox(Sender), Button, X, Y);
}
void TForm1::MLboxMouseUp(TControl* Sender, TMouseButton, int, int) {
  ::MLboxMouseUp(m, AsBox(Sender));
}
