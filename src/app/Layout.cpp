// The window's fixed layout: every control in creation order with its place, caption and font.
#include "app/Unit1.h"

#include "platform/qt/FontAndColor.h"

namespace {

const TFont kWindowFont{.Name = "Arial", .Height = 13, .Color = clWindowText};
const TFont kBigRed{.Name = "Arial", .Height = 16, .Color = clRed, .Bold = true};
const TFont kBigBlue{.Name = "Arial", .Height = 16, .Color = clBlue, .Bold = true};

TLabel* MakeLabel(QWidget* parent, int left, int top, int width, int height, const char* caption,
                  const TFont& font = kWindowFont, bool autoSize = true) {
  auto* l = new TLabel(parent);
  ApplyFont(l, font);
  l->AutoSize = autoSize;
  l->SetBounds(left, top, width, height);
  l->SetCaption(caption);
  return l;
}

// Font, place and tag of a new button; the caller sets its caption.
template <class Button>
Button* PlaceButton(Button* b, int left, int top, int width, int height, const TFont& font, int tag) {
  ApplyFont(b, font);
  b->SetBounds(left, top, width, height);
  b->Tag = tag;
  return b;
}

TSpeedButton* MakeSpeedButton(QWidget* parent, int left, int top, int width, int height, const char* caption,
                              const TFont& font, int tag) {
  auto* b = PlaceButton(new TSpeedButton(parent), left, top, width, height, font, tag);
  b->SetCaption(caption);
  return b;
}

TButton* MakeButton(QWidget* parent, int left, int top, int width, int height, const char* caption, const TFont& font,
                    int tag) {
  auto* b = PlaceButton(new TButton(parent), left, top, width, height, font, tag);
  b->setText(caption);
  return b;
}

TStaticText* MakeStaticText(QWidget* parent, int left, int top) {
  auto* t = new TStaticText(parent);
  ApplyFont(t, {.Name = "Courier New", .Height = 13, .Color = clWindowText, .Bold = true});
  t->SetBounds(left, top, 65, 20);
  t->SetBackground(clCream);
  return t;
}

}  // namespace

void TForm1::CreateControls() {
  ApplyFont(this, kWindowFont);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->SetBounds(8, 8, 900, 940);
  PaintBox1->OnPaint = [this](TControl* s) { PaintBox1Paint(s); };

  timelabel = MakeLabel(this, 920, 864, 129, 21, "",
                        {.Name = "Arial", .Height = 13, .Color = clWindowText, .Bold = true}, false);
  Label1 = MakeLabel(this, 920, 840, 101, 16, "proc.time (usecs)");

  resetBtn = MakeSpeedButton(this, 920, 8, 73, 33, "reset", kBigRed, 0);
  resetBtn->OnClick = [this](TControl* s) { resetBtnClick(s); };
  eraseBtn = MakeSpeedButton(this, 1000, 8, 73, 33, "erase", kBigRed, 0);
  eraseBtn->OnClick = [this](TControl* s) { eraseBtnClick(s); };

  Label2 = MakeLabel(this, 920, 360, 76, 16, "motor control");
  Label3 = MakeLabel(this, 928, 380, 7, 16, "L");
  Label4 = MakeLabel(this, 968, 380, 44, 16, "L  +   R");
  Label5 = MakeLabel(this, 1040, 380, 9, 16, "R");
  Label6 = MakeLabel(this, 920, 480, 64, 16, "pen control");
  Label7 = MakeLabel(this, 920, 637, 45, 16, "position");
  Label8 = MakeLabel(this, 928, 656, 7, 16, "x");
  Label9 = MakeLabel(this, 1008, 656, 7, 16, "y");
  Label10 = MakeLabel(this, 920, 224, 35, 16, "speed");

  speedGroup = new QButtonGroup(this);
  slowBtn = MakeSpeedButton(this, 920, 248, 49, 22, "slow", kWindowFont, 1);
  normalBtn = MakeSpeedButton(this, 968, 248, 57, 22, "medium", kWindowFont, 2);
  fastBtn = MakeSpeedButton(this, 1024, 248, 49, 22, "fast", kWindowFont, 3);
  for (TSpeedButton* b : {slowBtn, normalBtn, fastBtn}) {
    b->SetGroup(speedGroup);
    b->OnMouseDown = [this](TControl* s, TMouseButton btn, int x, int y) { slowBtnMouseDown(s, btn, x, y); };
  }
  normalBtn->SetDown(true);

  Label11 = MakeLabel(this, 920, 776, 88, 16, "proc.usage (%)");
  procbox = new TPaintBox(this);
  procbox->SetBounds(920, 800, 100, 25);
  procbox->OnPaint = [this](TControl* s) { procboxPaint(s); };

  penmoveBox = new TPaintBox(this);
  penmoveBox->SetBounds(920, 504, 120, 120);
  penmoveBox->OnMouseDown = [this](TControl* s, TMouseButton b, int x, int y) { penmoveBoxMouseDown(s, b, x, y); };
  penmoveBox->OnMouseMove = [this](TControl* s, int x, int y) { penmoveBoxMouseMove(s, x, y); };
  penmoveBox->OnMouseUp = [this](TControl* s, TMouseButton b, int x, int y) { penmoveBoxMouseUp(s, b, x, y); };
  penmoveBox->OnPaint = [this](TControl* s) { penmoveBoxPaint(s); };

  Label12 = MakeLabel(this, 920, 912, 137, 19, "Velnora Software",
                      {.Name = "Arial", .Height = 16, .Color = clNavy, .Bold = true});

  posXlabel = MakeStaticText(this, 920, 677);
  posYlabel = MakeStaticText(this, 1000, 677);

  stepBtn = new TCheckBox(this);
  stepBtn->SetBounds(920, 288, 97, 17);
  stepBtn->setText("step mode");

  demoBtn1 = MakeButton(this, 920, 72, 75, 33, "demo 1", kBigBlue, 1);
  BitBtn2 =
      MakeButton(this, 1000, 112, 73, 33, "stop", {.Name = "Arial", .Height = 16, .Color = clFuchsia, .Bold = true}, 0);
  demoBtn2 = MakeButton(this, 1000, 72, 75, 33, "demo 2", kBigBlue, 2);
  demoBtn3 = MakeButton(this, 920, 112, 73, 33, "demo 3", kBigBlue, 3);
  for (TButton* b : {demoBtn1, demoBtn2, demoBtn3}) b->OnClick = [this](TControl* s) { demoBtn1Click(s); };
  BitBtn2->OnClick = [this](TControl* s) { BitBtn2Click(s); };

  QWidget::setTabOrder(stepBtn, demoBtn1);
  QWidget::setTabOrder(demoBtn1, BitBtn2);
  QWidget::setTabOrder(BitBtn2, demoBtn2);
  QWidget::setTabOrder(demoBtn2, demoBtn3);
}
