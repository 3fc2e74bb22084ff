// A drawing of several pens plotted in the window: the pause at each change of pen, what the
// caption and the menu say of it, the resume, "Change pens without stopping", and stop in it.
// Offscreen, with the fake clock.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "app/PlanPreview.h"
#include "demos/PlotRun.h"
#include "support/DrawingWindowFixture.h"

namespace {

class PenChangeTest : public DrawingWindowFixture {
protected:
  void SetUp() override {
    DrawingWindowFixture::SetUp();
    RunScriptWhenPaused();
  }
  void FreshWindow() {
    NewWindow();
    RunScriptWhenPaused();
  }
  // The script runs from the event queue once the plot has paused, inside the pause's wait.
  void RunScriptWhenPaused() {
    PlotState& plots = M().demo.plots;
    plots.onProgress = [this, shown = plots.onProgress] {
      shown();
      const PlotRun* run = M().demo.plots.innermost;
      if (run && run->paused && run->pauseWanted && whenPaused)
        QTimer::singleShot(0, form.get(), [this] {
          if (whenPaused) whenPaused();
        });
    };
  }
  std::string Caption() const { return form->windowTitle().toStdString(); }
  std::string Summary() const { return form->drawings.summaryItem->text().toStdString(); }
  static Plan PenPlan(const std::string& path) {
    const Result<Drawing> d = LoadDrawing(path);
    return d.ok() ? PlanDrawing(d->strokes, {0, 0}, false, d->pens) : Plan{};
  }
  void Resume() { QTest::keyClick(form->windowHandle(), Qt::Key_P, Qt::ControlModifier); }

  std::function<void()> whenPaused;
};

// pens.hpgl: black, red, green, then #ff8000 (PC). The plot pauses before each pen but the first,
// the pen up and the carriage still; each pen's strokes are on the sheet in its colour by then.
TEST_F(PenChangeTest, ThePlotPausesAtEachChangeOfPenAndResumeGoesOnWithIt) {
  const std::string path = Sample("pens.hpgl");
  const Plan plan = PenPlan(path);
  ASSERT_EQ(plan.pens.size(), 4u);
  const QImage rendered = Rgb(QImage(QString::fromStdString(Render(path, false).string())));
  std::vector<std::string> said;
  whenPaused = [&] {
    const PlotRun* run = M().demo.plots.innermost;
    ASSERT_TRUE(run && run->penChange);
    const std::size_t part = run->penPart;
    const std::string change = " · paused for pen " + std::to_string(part + 1) + " of 4 (" + plan.pens[part].ink.name +
                               "): Resume goes on with it";
    EXPECT_TRUE(Caption().ends_with(change)) << Caption();
    EXPECT_TRUE(Summary().ends_with(change)) << Summary();
    EXPECT_EQ(form->drawings.pauseItem->text().toStdString(), "Resume the plot");
    EXPECT_FALSE(C().penDown);
    // Every step of the pens before is taken, none of this one's.
    std::uint64_t before = 0;
    for (std::size_t i = 0; i < part; ++i) before += plan.pens[i].stats.penDownSteps + plan.pens[i].stats.penUpSteps;
    EXPECT_EQ(steps, before);
    const TColor previous = plan.pens[part - 1].ink.colour;
    bool shown = false;
    const QImage sheet = Rgb(Sheet());
    for (int y = 0; y < sheet.height() && !shown; ++y)
      for (int x = 0; x < sheet.width() && !shown; ++x)
        shown = sheet.pixel(x, y) == qRgb(RedOf(previous), GreenOf(previous), BlueOf(previous));
    EXPECT_TRUE(shown) << "the last pen's strokes in its colour";
    Pump();
    EXPECT_EQ(steps, before) << "nothing steps in the pause";
    said.push_back(plan.pens[part].ink.name);
    Resume();
  };
  Drop({path});
  EXPECT_EQ(said, (std::vector<std::string>{"red", "green", "#ff8000"}));
  EXPECT_EQ(steps, plan.stats.penDownSteps + plan.stats.penUpSteps);
  EXPECT_EQ(Rgb(Sheet()), rendered);
  EXPECT_EQ(C().penColor, clBlue) << "the machine's own pen after the plot";
  EXPECT_EQ(Caption(), "Gryx simulator");
}

TEST_F(PenChangeTest, WithoutStoppingThePlotGoesStraightOnToTheSameSheet) {
  const std::string path = Sample("pens.hpgl");
  const Plan plan = PenPlan(path);
  const QImage rendered = Rgb(QImage(QString::fromStdString(Render(path, false).string())));
  Choose(form->drawings.penChangeItem);
  EXPECT_TRUE(form->drawings.penChangeItem->isChecked());
  bool paused = false;
  whenPaused = [&] {
    paused = true;
    Resume();
  };
  Drop({path});
  EXPECT_FALSE(paused);
  EXPECT_EQ(steps, plan.stats.penDownSteps + plan.stats.penUpSteps);
  EXPECT_EQ(Rgb(Sheet()), rendered);
}

// Stop in the pause for a pen ends the plot there; the next drawing of one pen is blue again.
TEST_F(PenChangeTest, StopInAPenChangeEndsThePlot) {
  const Plan plan = PenPlan(Sample("pens.hpgl"));
  whenPaused = [&] {
    whenPaused = nullptr;
    PostClick(form->BitBtn2);
  };
  Drop({Sample("pens.hpgl")});
  EXPECT_EQ(steps, plan.pens[0].stats.penDownSteps + plan.pens[0].stats.penUpSteps);
  EXPECT_EQ(M().demo.plots.innermost, nullptr);
  EXPECT_EQ(C().penColor, clBlue);
  EXPECT_EQ(Caption(), "Gryx simulator");
}

}  // namespace

namespace {

// The preview draws each pen's strokes in its colour, a pen's done part darker, and the key
// beside the figures; a drawing of one pen stays blue.
TEST(PenPreview, EachPenInItsColourWithAKey) {
  const Result<Drawing> d = LoadDrawing(Sample("pens.hpgl"));
  ASSERT_TRUE(d.ok());
  const Plan plan = PlanDrawing(d->strokes, {0, 0}, false, d->pens);
  PlanPreview preview(plan, {0, 0}, "pens.hpgl");
  auto count = [&](TColor c, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < kPreviewWidth; ++x) n += preview.Picture().GetPixel(x, y) == c;
    return n;
  };
  for (const PlanPen& p : plan.pens) {
    SCOPED_TRACE(p.ink.name);
    EXPECT_GT(count(p.ink.colour, 0, kPreviewSheetHeight), 100);
    EXPECT_GE(count(p.ink.colour, kPreviewSheetHeight, kPreviewHeight), 12 * 12) << "its swatch in the key";
  }
  EXPECT_EQ(count(kStrokeColor, 0, kPreviewSheetHeight), 0);
  preview.ShowDone(plan, EndOf(plan));
  const TColor red = plan.pens[1].ink.colour;
  EXPECT_EQ(count(red, 0, kPreviewSheetHeight), 0);
  EXPECT_GT(count(RGBColor(RedOf(red) / 2, GreenOf(red) / 2, BlueOf(red) / 2), 0, kPreviewSheetHeight), 100);
}

}  // namespace
