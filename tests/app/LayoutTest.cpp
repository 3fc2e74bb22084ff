#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "panel/Unit2.h"
#include "platform/qt/Pump.h"
#include "support/WindowFixture.h"

namespace {

using LayoutTest = WindowFixture;

std::string TextOf(QWidget* w) {
  if (auto* l = dynamic_cast<QLabel*>(w)) return l->text().toStdString();
  if (auto* b = dynamic_cast<QAbstractButton*>(w)) return b->text().toStdString();
  return "";
}

TEST_F(LayoutTest, WindowHasItsFixedClientAreaCaptionAndPosition) {
  EXPECT_EQ(form->width(), 1083);
  EXPECT_EQ(form->height(), 958);
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(form->windowTitle().toStdString(), "Gryx simulator");
  EXPECT_EQ(form->pos(), QPoint(809, 64));
  EXPECT_EQ(form->font().family().toStdString(), "Arial");
  EXPECT_EQ(form->font().pixelSize(), 13);
}

TEST_F(LayoutTest, EveryControlStandsWhereTheLayoutPutsIt) {
  // width/height of 0: the control sizes itself to its caption.
  static const struct {
    const char* name;
    int left, top, width, height;
    const char* caption;
  } rows[] = {
      {"PaintBox1", 8, 8, 900, 940, ""},
      {"timelabel", 920, 864, 129, 21, ""},
      {"Label1", 920, 840, 0, 0, "proc.time (usecs)"},
      {"resetBtn", 920, 8, 73, 33, "reset"},
      {"eraseBtn", 1000, 8, 73, 33, "erase"},
      {"Label2", 920, 360, 0, 0, "motor control"},
      {"Label3", 928, 380, 0, 0, "L"},
      {"Label4", 968, 380, 0, 0, "L  +   R"},
      {"Label5", 1040, 380, 0, 0, "R"},
      {"Label6", 920, 480, 0, 0, "pen control"},
      {"Label7", 920, 637, 0, 0, "position"},
      {"Label8", 928, 656, 0, 0, "x"},
      {"Label9", 1008, 656, 0, 0, "y"},
      {"Label10", 920, 224, 0, 0, "speed"},
      {"slowBtn", 920, 248, 49, 22, "slow"},
      {"normalBtn", 968, 248, 57, 22, "medium"},
      {"fastBtn", 1024, 248, 49, 22, "fast"},
      {"Label11", 920, 776, 0, 0, "proc.usage (%)"},
      {"procbox", 920, 800, 100, 25, ""},
      {"penmoveBox", 920, 504, 120, 120, ""},
      {"Label12", 920, 912, 0, 0, "Velnora Software"},
      {"posXlabel", 920, 677, 65, 20, nullptr},
      {"posYlabel", 1000, 677, 65, 20, nullptr},
      {"stepBtn", 920, 288, 97, 17, "step mode"},
      {"demoBtn1", 920, 72, 75, 33, "demo 1"},
      {"BitBtn2", 1000, 112, 73, 33, "stop"},
      {"demoBtn2", 1000, 72, 75, 33, "demo 2"},
      {"demoBtn3", 920, 112, 73, 33, "demo 3"},
      {"MLbox1", 920, 400, 25, 60, ""},
      {"MLbox2", 1035, 400, 25, 60, ""},
      {"MLbox3", 955, 400, 30, 60, ""},
      {"MLbox4", 995, 400, 30, 60, ""},
  };
  TForm1& f = *form;
  QWidget* const controls[] = {f.PaintBox1, f.timelabel, f.Label1,  f.resetBtn, f.eraseBtn, f.Label2,     f.Label3,
                               f.Label4,    f.Label5,    f.Label6,  f.Label7,   f.Label8,   f.Label9,     f.Label10,
                               f.slowBtn,   f.normalBtn, f.fastBtn, f.Label11,  f.procbox,  f.penmoveBox, f.Label12,
                               f.posXlabel, f.posYlabel, f.stepBtn, f.demoBtn1, f.BitBtn2,  f.demoBtn2,   f.demoBtn3,
                               f.MLbox1,    f.MLbox2,    f.MLbox3,  f.MLbox4};
  ASSERT_EQ(std::size(controls), std::size(rows));

  // Children of the window are kept in creation order.
  std::vector<QWidget*> order;
  for (QObject* o : form->children())
    if (auto* w = qobject_cast<QWidget*>(o)) order.push_back(w);
  ASSERT_EQ(order.size(), std::size(controls));

  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const auto& r = rows[i];
    SCOPED_TRACE(r.name);
    QWidget* w = controls[i];
    EXPECT_EQ(order[i], w) << "creation order";
    EXPECT_EQ(w->parentWidget(), form.get());
    EXPECT_EQ(w->x(), r.left);
    EXPECT_EQ(w->y(), r.top);
    if (r.width) {
      EXPECT_EQ(w->width(), r.width);
      EXPECT_EQ(w->height(), r.height);
    } else {
      EXPECT_GT(w->width(), 0);
      EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(QString(r.caption)));
    }
    if (r.caption) {
      EXPECT_EQ(TextOf(w), r.caption);
    }
  }
}

TEST_F(LayoutTest, FontsColoursTagsAndStartState) {
  static const struct {
    const char* name;
    QWidget* (*get)(TForm1&);
    const char* family;
    int pixelSize;
    bool bold;
    TColor color;
  } rows[] = {
      {"timelabel", [](TForm1& f) -> QWidget* { return f.timelabel; }, "Arial", 13, true, clBlack},
      {"resetBtn", [](TForm1& f) -> QWidget* { return f.resetBtn; }, "Arial", 16, true, clRed},
      {"eraseBtn", [](TForm1& f) -> QWidget* { return f.eraseBtn; }, "Arial", 16, true, clRed},
      {"Label12", [](TForm1& f) -> QWidget* { return f.Label12; }, "Arial", 16, true, clNavy},
      {"posXlabel", [](TForm1& f) -> QWidget* { return f.posXlabel; }, "Courier New", 13, true, clBlack},
      {"demoBtn1", [](TForm1& f) -> QWidget* { return f.demoBtn1; }, "Arial", 16, true, clBlue},
      {"BitBtn2", [](TForm1& f) -> QWidget* { return f.BitBtn2; }, "Arial", 16, true, clFuchsia},
      {"slowBtn", [](TForm1& f) -> QWidget* { return f.slowBtn; }, "Arial", 13, false, clBlack},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    QWidget* w = r.get(*form);
    EXPECT_EQ(w->font().family().toStdString(), r.family);
    EXPECT_EQ(w->font().pixelSize(), r.pixelSize);
    EXPECT_EQ(w->font().bold(), r.bold);
    const QColor c = w->palette().color(QPalette::WindowText);
    EXPECT_EQ(RGBColor(c.red(), c.green(), c.blue()), r.color);
  }
  const QColor cream = form->posYlabel->palette().color(QPalette::Window);
  EXPECT_EQ(RGBColor(cream.red(), cream.green(), cream.blue()), clCream);

  EXPECT_EQ(form->slowBtn->Tag, 1);
  EXPECT_EQ(form->normalBtn->Tag, 2);
  EXPECT_EQ(form->fastBtn->Tag, 3);
  EXPECT_EQ(form->demoBtn1->Tag, 1);
  EXPECT_EQ(form->demoBtn2->Tag, 2);
  EXPECT_EQ(form->demoBtn3->Tag, 3);
  EXPECT_EQ(form->MLbox3->Tag, 3);
  EXPECT_TRUE(form->normalBtn->Down());
  EXPECT_FALSE(form->slowBtn->Down());
  EXPECT_FALSE(form->stepBtn->Checked());
  for (QWidget* b : {static_cast<QWidget*>(form->resetBtn), static_cast<QWidget*>(form->slowBtn)})
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
}

TEST_F(LayoutTest, StartStateOfTheMachine) {
  const Machine& m = form->m;
  EXPECT_EQ(m.carriage.posX, 0);
  EXPECT_EQ(m.carriage.posY, 0);
  EXPECT_FALSE(m.carriage.penDown);
  EXPECT_FALSE(m.carriage.moving);
  EXPECT_EQ(m.pacing.speedIndex, 2);
  EXPECT_FALSE(m.demo.demoRunning);
  EXPECT_EQ(form->readouts.lastUsage, 0);
  EXPECT_EQ(form->timelabel->Caption(), "");
  const struct {
    const TBitmap* b;
    int w, h;
  } maps[] = {
      {m.scene.baseMap.get(), 900, 940},  {m.scene.gantryMap.get(), 900, 140}, {m.scene.carriageMap.get(), 80, 80},
      {m.scene.frameMap.get(), 900, 940}, {m.joy.joyFaceMap.get(), 120, 120},  {m.joy.joyMap.get(), 120, 120},
      {m.joy.knobMap.get(), 30, 30},      {m.scene.markMap.get(), 3, 3},       {m.demo.glyphMap.get(), 60, 60}};
  for (const auto& mp : maps) {
    ASSERT_NE(mp.b, nullptr);
    EXPECT_EQ(mp.b->Width(), mp.w);
    EXPECT_EQ(mp.b->Height(), mp.h);
  }
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(m.scene.markMap->GetPixel(x, y), clFuchsia);
  // The first picture is shown while the window is being made, before it is on screen.
  EXPECT_TRUE(form->PaintBox1->Surface().SamePixels(*m.scene.frameMap));
  EXPECT_TRUE(form->penmoveBox->Surface().SamePixels(*m.joy.joyMap));
}

TEST_F(LayoutTest, PaintingTheMachineBoxShowsFrameMapWhole) {
  ShowAndPump();
  form->PaintBox1->Invalidate();
  Pump();
  EXPECT_TRUE(form->PaintBox1->Surface().SamePixels(*form->m.scene.frameMap));
}

TEST_F(LayoutTest, WindowPaintDrawsTwoRingsAroundEachFramedControl) {
  ShowAndPump();
  const TBitmap& s = form->Surface();
  // MLbox1 (920, 400, 25 x 60): rings (918, 398)-(946, 461) and (919, 399)-(945, 460).
  for (const TPoint p : {TPoint{918, 398},
                         {946, 398},
                         {918, 461},
                         {946, 461},
                         {930, 398},
                         {918, 430},
                         {919, 399},
                         {945, 460},
                         {945, 399},
                         {919, 460},
                         {930, 460}})
    EXPECT_EQ(s.GetPixel(p.x, p.y), 0x707070u) << p.x << ", " << p.y;
  for (const TPoint p : {TPoint{917, 397}, {947, 430}, {930, 462}, {917, 461}})
    EXPECT_EQ(s.GetPixel(p.x, p.y), clBtnFace) << p.x << ", " << p.y;
  // PaintBox1 (8, 8, 900 x 940) and procbox (920, 800, 100 x 25) in grey.
  for (const TPoint p : {TPoint{6, 6}, {7, 7}, {909, 949}, {908, 948}, {918, 798}, {1021, 826}})
    EXPECT_EQ(s.GetPixel(p.x, p.y), clGray) << p.x << ", " << p.y;
}

TEST_F(LayoutTest, CloseDuringAHandlerWaitsForTheOutermostHandler) {
  ShowAndPump();
  {
    THandlerScope outer;
    {
      THandlerScope inner;
      form->close();
      EXPECT_TRUE(form->isVisible());
    }
    ProcessMessages();
    EXPECT_TRUE(form->isVisible()) << "still inside the outer handler";
    EXPECT_TRUE(form->ClosePending());
  }
  EXPECT_FALSE(form->isVisible());
}

TEST_F(LayoutTest, CloseWithNoHandlerRunningClosesAtOnce) {
  ShowAndPump();
  form->close();
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
