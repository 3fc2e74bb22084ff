// The push buttons and the check box take the keyboard focus from Tab alone: after a click, Space
// presses nothing; reached with Tab, a button shows the focus and Space presses it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "support/DrawingWindowFixture.h"

namespace {

using KeyboardFocusTest = DrawingWindowFixture;

void Space(QWidget* form) { QTest::keyClick(form->windowHandle(), Qt::Key_Space); }

TEST_F(KeyboardFocusTest, AClickLeavesTheFocusWhereItWasAndSpacePressesNothing) {
  const struct {
    const char* name;
    QAbstractButton* (*button)(TForm1&);
  } cases[] = {{"demo 1", [](TForm1& f) -> QAbstractButton* { return f.demoBtn1; }},
               {"stop", [](TForm1& f) -> QAbstractButton* { return f.BitBtn2; }},
               {"step mode", [](TForm1& f) -> QAbstractButton* { return f.stepBtn; }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewWindow();
    QWidget* focused = QApplication::focusWidget();
    QAbstractButton* b = c.button(*form);
    ClickThroughWindow(b, b->rect().center());
    EXPECT_FALSE(b->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), focused);
    const std::size_t before = steps;
    const bool checked = form->stepBtn->isChecked();
    Space(form.get());
    Pump();
    EXPECT_EQ(steps, before) << "no demonstration started again";
    EXPECT_EQ(form->stepBtn->isChecked(), checked);
  }
}

TEST_F(KeyboardFocusTest, TabReachesAButtonWhichShowsItAndSpacePressesIt) {
  const QImage unfocused = form->demoBtn2->grab().toImage();
  for (int i = 0; i < 12 && !form->demoBtn2->hasFocus(); ++i) QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
  ASSERT_TRUE(form->demoBtn2->hasFocus());
  EXPECT_NE(form->demoBtn2->grab().toImage(), unfocused) << "the focus is marked";
  Space(form.get());
  Pump();
  EXPECT_EQ(steps, 14802u) << "demo 2 in full";
  ClickThroughWindow(form->BitBtn2, form->BitBtn2->rect().center());
  EXPECT_EQ(QApplication::focusWidget(), form.get()) << "a click takes the focus back to the window";
}

}  // namespace
