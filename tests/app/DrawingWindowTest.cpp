// Drawing files in the window: dropped on it, chosen from the picture's menu or named on the
// command line, plotted like a demonstration; refused files; the sheet saved and copied.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/DrawingCommands.h"
#include "app/SheetRender.h"
#include "app/WarningBar.h"
#include "demos/PlotRun.h"
#include "drawing/Drawing.h"
#include "drawing/InfoText.h"
#include "drawing/export/PlanExport.h"
#include "drawing/plan/Plan.h"
#include "support/DrawingWindowFixture.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What a refused file must leave as it was.
struct Snapshot {
  std::int16_t x, y;
  bool penDown, demoRunning;
  std::vector<TColor> baseMap;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Of(const Machine& m) {
  const TBitmap& b = *m.scene.baseMap;
  return {m.carriage.posX,
          m.carriage.posY,
          m.carriage.penDown,
          m.demo.demoRunning,
          {b.data(), b.data() + std::size_t(b.Width()) * std::size_t(b.Height())}};
}

class DrawingWindowTest : public DrawingWindowFixture {
protected:
  // A path typed into a dialog of the menu, which is to be open and not modal, and its
  // Open or Save button clicked.
  static void Accept(QFileDialog* dialog, const std::string& path) {
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    const auto* box = dialog->findChild<QDialogButtonBox*>();
    ASSERT_TRUE(name && box);
    name->setText(QString::fromStdString(path));
    QPushButton* ok =
        box->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    ASSERT_TRUE(ok && ok->isEnabled());
    const QPointer<QFileDialog> closing(dialog);  // deleted once closed
    ClickThroughWindow(ok, ok->rect().center());
    EXPECT_TRUE(!closing || !closing->isVisible());
  }
  void PlotFromMenu(const std::string& path) {
    Choose(form->drawings.plotItem);
    Accept(form->drawings.openDialog, path);
    Pump();
  }
  void SaveFromMenu(const std::string& path) {
    Choose(form->drawings.saveItem);
    Accept(form->drawings.saveDialog, path);
    Pump();
  }
  // The message shown, or nothing.
  std::string Message() const {
    return form->drawings.messageBox && form->drawings.messageBox->isVisible()
               ? form->drawings.messageBox->text().toStdString()
               : "";
  }
};

enum class Way { Drop, Menu, Keys, CommandLine };

TEST_F(DrawingWindowTest, EachWayInPlotsTheDrawingAsRenderDrawsIt) {
  static const struct {
    const char* file;
    Way way;
    bool sort;
  } cases[] = {
      {"harbour.svg", Way::Drop, false},
      {"house.hpgl", Way::Menu, true},
      {"star.gcode", Way::CommandLine, false},
      {"harbour.svg", Way::Keys, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    NewWindow();
    const std::string path = Sample(c.file);
    switch (c.way) {
      case Way::Drop:
        form->drawings.shorterItem->setChecked(c.sort);
        Drop({path});
        break;
      case Way::Menu:
        Choose(form->drawings.shorterItem);
        EXPECT_TRUE(form->drawings.shorterItem->isChecked());
        PlotFromMenu(path);
        break;
      case Way::Keys:
        form->drawings.shorterItem->setChecked(c.sort);
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        Accept(form->drawings.openDialog, path);
        Pump();
        break;
      case Way::CommandLine:
        form->OpenWithFile(path, c.sort);
        EXPECT_EQ(steps, 0u) << "nothing moves before the window's events are handled";
        Pump();
        break;
    }
    EXPECT_EQ(Message(), "");
    const Plan plan = PlanFromOrigin(path, c.sort);
    EXPECT_EQ(steps, plan.stats.penDownSteps + plan.stats.penUpSteps);
    EXPECT_EQ(C().posX, plan.actions.back().op == PlanOp::PenUp ? plan.actions.rbegin()[1].x : 0);
    EXPECT_FALSE(C().penDown);
    EXPECT_TRUE(M().demo.demoRunning);  // only the stop button clears it, as after a demo

    const QImage rendered(QString::fromStdString(Render(path, c.sort).string()));
    EXPECT_EQ(Sheet().convertToFormat(QImage::Format_RGB32), rendered.convertToFormat(QImage::Format_RGB32));

    const Drawing named{fs::path(path).filename().string(), {}, {}};
    EXPECT_EQ(form->drawings.summaryItem->text().toStdString(), DrawingSummary(named, plan.stats, 3));
    EXPECT_FALSE(form->drawings.summaryItem->isEnabled());
  }
}

// Stopped in the middle of a line of the star: that line is finished, nothing after it. A
// drawing dropped then is plotted in full from where the carriage stopped.
TEST_F(DrawingWindowTest, StopEndsThePlotAfterTheMoveInProgressAndAnotherCanFollow) {
  const Plan plan = PlanFromOrigin(Sample("star.gcode"), false);
  std::size_t before = 0, moveEnd = 0;
  StepPoint at{0, 0}, stopAt{};
  for (const PlanAction& a : plan.actions) {
    if (a.op == PlanOp::PenUp || a.op == PlanOp::PenDown) continue;
    const std::size_t n = std::size_t(std::max(std::abs(a.x - at.x), std::abs(a.y - at.y)));
    if (a.op == PlanOp::Draw && n > 20 && before > 1000) {
      moveEnd = before + n;
      stopAt = {a.x, a.y};
      break;
    }
    before += n;
    at = {a.x, a.y};
  }
  ASSERT_GT(moveEnd, 0u);
  atStep = [&](std::size_t n) {
    if (n == before + 5) PostClick(form->BitBtn2);
  };
  Drop({Sample("star.gcode")});
  EXPECT_EQ(steps, moveEnd);
  EXPECT_EQ(C().posX, stopAt.x);
  EXPECT_EQ(C().posY, stopAt.y);
  EXPECT_FALSE(C().penDown);
  EXPECT_FALSE(M().demo.demoRunning);

  atStep = nullptr;
  steps = 0;
  Drop({Sample("house.hpgl")});
  const Result<Drawing> house = LoadDrawing(Sample("house.hpgl"));
  const PlanStats next = PlanDrawing(house->strokes, stopAt, false).stats;
  EXPECT_EQ(steps, next.penDownSteps + next.penUpSteps);
  EXPECT_TRUE(M().demo.demoRunning);
}

// The summary follows the order and the speed chosen after the plot: the figures of the plan from
// where the plot began, in the order ticked now, at the speed chosen now.
TEST_F(DrawingWindowTest, TheSummaryFollowsTheOrderAndTheSpeed) {
  const std::string path = Sample("house.hpgl");
  const Drawing named{"house.hpgl", {}, {}};
  const PlanStats fileOrder = PlanFromOrigin(path, false).stats, shorter = PlanFromOrigin(path, true).stats;
  ASSERT_NE(fileOrder.penUpSteps, shorter.penUpSteps);
  Drop({path});
  const auto summary = [&] { return form->drawings.summaryItem->text().toStdString(); };
  EXPECT_EQ(summary(), DrawingSummary(named, fileOrder, 3));
  Choose(form->drawings.shorterItem);
  EXPECT_EQ(summary(), DrawingSummary(named, shorter, 3));
  ClickThroughWindow(form->slowBtn, form->slowBtn->rect().center());
  Choose(form->drawings.shorterItem);
  EXPECT_FALSE(form->drawings.shorterItem->isChecked());
  EXPECT_EQ(summary(), DrawingSummary(named, fileOrder, 1));
}

// A drawing dropped or opened while another plots replaces it: the running plot stops as "stop"
// stops it, after the move in progress, and the new one is plotted in full from there, not nested.
TEST_F(DrawingWindowTest, ADrawingGivenDuringAPlotReplacesIt) {
  const Plan star = PlanFromOrigin(Sample("star.gcode"), false);
  const std::size_t starSteps = star.stats.penDownSteps + star.stats.penUpSteps;
  for (const Way way : {Way::Drop, Way::Menu}) {
    SCOPED_TRACE(way == Way::Drop ? "dropped" : "opened");
    NewWindow();
    std::optional<std::size_t> stoppedAfter;
    StepPoint stoppedAt{};
    bool nested = false;
    atStep = [&](std::size_t n) {
      if (n == 1500) {
        if (way == Way::Drop) {
          Drop({Sample("house.hpgl")});
        } else {
          QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
          Accept(form->drawings.openDialog, Sample("house.hpgl"));
        }
      }
      const PlotRun* run = M().demo.plots.innermost;
      if (run && run->name == "house.hpgl" && !stoppedAfter) {
        stoppedAfter = n - 1;
        stoppedAt = {C().posX, C().posY};
        nested = run->outer != nullptr;
      }
    };
    Drop({Sample("star.gcode")});
    Pump();
    ASSERT_TRUE(stoppedAfter);
    EXPECT_FALSE(nested);
    EXPECT_GT(*stoppedAfter, 1500u);
    EXPECT_LT(*stoppedAfter, starSteps);
    const bool atAVertex = std::any_of(star.actions.begin(), star.actions.end(), [&](const PlanAction& a) {
      return a.op != PlanOp::PenUp && a.op != PlanOp::PenDown && a.x == stoppedAt.x && a.y == stoppedAt.y;
    });
    EXPECT_TRUE(atAVertex) << "the star's move in progress ended";
    const Result<Drawing> house = LoadDrawing(Sample("house.hpgl"));
    const PlanStats next = PlanDrawing(house->strokes, stoppedAt, false).stats;
    EXPECT_EQ(steps - *stoppedAfter, next.penDownSteps + next.penUpSteps) << "the house in full";
    EXPECT_EQ(M().demo.plots.innermost, nullptr);
    EXPECT_EQ(form->drawings.summaryItem->text().toStdString(), DrawingSummary(*house, next, 3));
    EXPECT_EQ(form->windowTitle().toStdString(), "Gryx simulator");
  }
}

// A drawing's warnings show once in the bar under the paper as its plot begins, naming the file,
// with no modal box; the summary counts them. The bar's close button hides it, and so does the
// next drawing without warnings. Without a drawing there is no bar.
TEST_F(DrawingWindowTest, ADrawingsWarningsShowInTheWindowOnce) {
  const fs::path chars = dir / "chars.svg";
  std::ofstream(chars) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)"
                          R"(<text x="5" y="30" font-size="20">A 你好 B</text></svg>)";
  const Result<Drawing> read = LoadDrawing(chars.string());
  ASSERT_TRUE(read.ok());
  ASSERT_EQ(read->warnings.size(), 1u);
  ASSERT_NE(read->warnings.front().find("U+4F60"), std::string::npos) << read->warnings.front();
  TWarningBar* bar = form->drawings.warningBar;
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isVisible()) << "no drawing, no bar";

  bool shownAtStart = false;
  atStep = [&](std::size_t n) {
    if (n == 1) shownAtStart = bar->isVisible() && QApplication::activeModalWidget() == nullptr;
  };
  Drop({chars.string()});
  EXPECT_TRUE(shownAtStart) << "shown as the plot begins, no modal box in the way";
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->Text().toStdString(), "chars.svg: " + read->warnings.front());
  EXPECT_EQ(Message(), "") << "no message box";
  const QRect onScreen(bar->mapTo(form.get(), QPoint(0, 0)), bar->size());
  const QRect picture(form->PaintBox1->geometry());
  EXPECT_TRUE(picture.contains(onScreen)) << "within the machine picture";
  EXPECT_GT(onScreen.top(), picture.top() + 781 + 80) << "below the paper and the gantry at its lowest";
  EXPECT_TRUE(form->drawings.summaryItem->text().endsWith(" · 1 warning"))
      << form->drawings.summaryItem->text().toStdString();

  ClickThroughWindow(bar->CloseButton(), bar->CloseButton()->rect().center());
  EXPECT_FALSE(bar->isVisible());
  Choose(form->drawings.shorterItem);  // planned again, not read again: still closed
  EXPECT_FALSE(bar->isVisible());

  Drop({chars.string()});
  EXPECT_TRUE(bar->isVisible()) << "the drawing read again";
  Drop({Sample("house.hpgl")});
  EXPECT_FALSE(bar->isVisible()) << "a drawing without warnings";
  EXPECT_FALSE(form->drawings.summaryItem->text().contains("warning"));
}

// Two warnings are shown, more are counted.
TEST(WarningLinesTest, TheFirstTwoAndHowManyMore) {
  EXPECT_TRUE(WarningLines("a.svg", {}).empty());
  EXPECT_EQ(WarningLines("a.svg", {"one", "two"}), (std::vector<std::string>{"a.svg: one", "a.svg: two"}));
  EXPECT_EQ(
      WarningLines("a.svg", {"one", "two", "three"}),
      (std::vector<std::string>{"a.svg: one", "a.svg: two", "… and 1 more warning (gryx --info a.svg lists them)"}));
  EXPECT_EQ(WarningLines("a.svg", {"1", "2", "3", "4"}).back(), "… and 2 more warnings (gryx --info a.svg lists them)");
  EXPECT_EQ(WarningCount(0), "");
  EXPECT_EQ(WarningCount(2), " · 2 warnings");
}

// Each refusal is one message naming the file; the machine, its sheet and the menu's last
// drawing stay as the plot before left them.
TEST_F(DrawingWindowTest, RefusedFilesGetTheirMessageAndChangeNothing) {
  const auto write = [&](const char* name, const std::string& content) {
    std::ofstream(dir / name, std::ios::binary) << content;
    return (dir / name).string();
  };
  const std::string missing = (dir / "missing.svg").string();
  const struct {
    std::vector<std::string> dropped;
    std::string message;
  } cases[] = {
      {{missing}, missing + ": no such file"},
      {{dir.string()}, dir.string() + ": is a directory, not a drawing file"},
      {{write("empty.plt", "")}, (dir / "empty.plt").string() + ": the file is empty"},
      {{write("bad.plt", "IN;CI;")}, LoadDrawing((dir / "bad.plt").string()).reason()},
      {{write("bad.svg", "<svg><path d=")}, LoadDrawing((dir / "bad.svg").string()).reason()},
      {{Sample("harbour.svg"), Sample("star.gcode")}, "Drop one drawing file at a time: 2 files were dropped."},
  };
  Drop({Sample("house.hpgl")});
  const Snapshot plotted = Of(M());
  const std::size_t plottedSteps = steps;
  const QString summary = form->drawings.summaryItem->text();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ASSERT_EQ(c.message.rfind(c.dropped.size() > 1 ? "Drop" : c.dropped.front() + ": ", 0), 0u);
    Drop(c.dropped);
    EXPECT_EQ(Message(), c.message);
    EXPECT_TRUE(Of(M()) == plotted);
    EXPECT_EQ(steps, plottedSteps);
    Choose(form->drawings.plotItem);  // the menu opens with the summary of the last plotted drawing
    EXPECT_EQ(form->drawings.summaryItem->text(), summary);
    form->drawings.openDialog->reject();
  }
  form->OpenWithFile(missing, false);
  Pump();
  EXPECT_EQ(Message(), missing + ": no such file");
  EXPECT_TRUE(Of(M()) == plotted);
}

// A demonstration goes on while the menu, its dialogs and a message are open, whether the menu
// or a key opens them; a name of no file typed into the dialog gets the window's message, never a
// modal box of the dialog's own.
TEST_F(DrawingWindowTest, MenuDialogsAndMessagesLeaveARunningDemoGoing) {
  const std::string missing = (dir / "missing.svg").string();
  int modal = 0;
  QTimer closeModal;
  QObject::connect(&closeModal, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      ++modal;
      w->close();
    }
  });
  closeModal.start(20);
  atStep = [&](std::size_t n) {
    if (n == 100) QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    if (n == 200) {
      Choose(form->drawings.plotItem);
      Accept(form->drawings.openDialog, missing);
    }
    if (n == 300) Choose(form->drawings.plotItem);
  };
  PostClick(form->demoBtn2);
  Pump();
  EXPECT_EQ(steps, 14802u) << "demo 2 in full";
  EXPECT_EQ(modal, 0);
  ASSERT_TRUE(form->drawings.openDialog && form->drawings.saveDialog);
  EXPECT_TRUE(form->drawings.openDialog->isVisible());
  EXPECT_TRUE(form->drawings.saveDialog->isVisible());
  EXPECT_EQ(Message(), missing + ": no such file");
}

// The open dialog's first filter offers every suffix the readers take, compressed SVG among them.
TEST_F(DrawingWindowTest, TheOpenDialogOffersCompressedSvg) {
  Choose(form->drawings.plotItem);
  ASSERT_TRUE(form->drawings.openDialog);
  const QStringList filters = form->drawings.openDialog->nameFilters();
  ASSERT_FALSE(filters.isEmpty());
  const QString first = filters.front();
  for (const char* pattern : {"*.svg", "*.svgz", "*.hpgl", "*.plt", "*.gcode", "*.nc"}) {
    SCOPED_TRACE(pattern);
    EXPECT_EQ(first.count(QRegularExpression(QString("[( ]") + QRegularExpression::escape(pattern) + "[ )]")), 1)
        << first.toStdString();
  }
  form->drawings.openDialog->reject();
}

// A closed file dialog deletes itself; the next use makes a fresh one and shows it, also before
// the deletion has come, rather than showing the closed one again.
TEST_F(DrawingWindowTest, AClosedFileDialogGivesWayToAFreshOne) {
  for (QAction* item : {form->drawings.plotItem, form->drawings.saveItem}) {
    SCOPED_TRACE(item->text().toStdString());
    QPointer<QFileDialog>& slot = item == form->drawings.plotItem ? form->drawings.openDialog
                                                                  : form->drawings.saveDialog;
    Choose(item);
    const QPointer<QFileDialog> first = slot;
    ASSERT_TRUE(first && first->isVisible());
    first->reject();
    item->trigger();  // at once, with no event handled in between
    ASSERT_TRUE(slot && slot->isVisible());
    EXPECT_NE(slot.data(), first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the closed dialog is deleted";
    EXPECT_TRUE(slot && slot->isVisible());
    slot->reject();
  }
}

// The dialog suggests the last drawing's name; the file is --render's PNG byte for byte, and the
// clipboard gets the same image. An existing file is replaced only once the user says yes.
TEST_F(DrawingWindowTest, SaveAndCopyKeepWhatRenderWrites) {
  Choose(form->drawings.saveItem);
  EXPECT_EQ(fs::path(form->drawings.saveDialog->selectedFiles().value(0).toStdString()).filename(), "sheet.png");
  form->drawings.saveDialog->reject();

  Drop({Sample("harbour.svg")});
  const fs::path kept = dir / "kept.png";
  Choose(form->drawings.saveItem);
  EXPECT_EQ(fs::path(form->drawings.saveDialog->selectedFiles().value(0).toStdString()).filename(), "harbour.png");
  Accept(form->drawings.saveDialog, kept.string());
  Pump();
  EXPECT_EQ(Message(), "");
  const std::string rendered = Bytes(Render(Sample("harbour.svg"), false));
  EXPECT_TRUE(Bytes(kept) == rendered) << "the saved file differs from --render's";

  Choose(form->drawings.copyItem);
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            QImage::fromData(QByteArray::fromStdString(rendered)).convertToFormat(QImage::Format_RGB32));

  std::ofstream(kept, std::ios::binary) << "older";
  SaveFromMenu(kept.string());
  ASSERT_TRUE(form->drawings.overwriteBox && form->drawings.overwriteBox->isVisible());
  EXPECT_EQ(Bytes(kept), "older");
  form->drawings.overwriteBox->button(QMessageBox::Yes)->click();
  EXPECT_TRUE(Bytes(kept) == rendered) << "the replaced file differs from --render's";
}

// The menu's export is greyed until a drawing is plotted; then it writes what --export writes
// with --sort as the menu's order says, asking before it replaces a file.
TEST_F(DrawingWindowTest, ExportThePlanWritesWhatTheCommandLineWrites) {
  ClickThroughWindow(form->PaintBox1, {450, 470}, Qt::RightButton);
  EXPECT_FALSE(form->drawings.exportItem->isEnabled());
  form->drawings.PopupMenu1->close();

  form->drawings.shorterItem->setChecked(true);
  Drop({Sample("house.hpgl")});
  const fs::path written = dir / "house.plt", expected = dir / "expected.plt";
  const CommandOutput r = RunExport({.mode = CommandLine::Mode::Export,
                                     .sort = true,
                                     .file = Sample("house.hpgl"),
                                     .out = expected.string(),
                                     .exportFormat = ExportFormat::Hpgl});
  ASSERT_EQ(r.status, 0) << r.err;
  Choose(form->drawings.exportItem);
  EXPECT_EQ(fs::path(form->drawings.exportDialog->selectedFiles().value(0).toStdString()).filename(), "house.gcode");
  Accept(form->drawings.exportDialog, written.string());
  Pump();
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Bytes(written), Bytes(expected));

  std::ofstream(written, std::ios::binary) << "older";
  Choose(form->drawings.exportItem);
  Accept(form->drawings.exportDialog, written.string());
  Pump();
  ASSERT_TRUE(form->drawings.overwriteBox && form->drawings.overwriteBox->isVisible());
  EXPECT_EQ(Bytes(written), "older");
  form->drawings.overwriteBox->button(QMessageBox::Yes)->click();
  EXPECT_EQ(Bytes(written), Bytes(expected));

  Choose(form->drawings.exportItem);
  Accept(form->drawings.exportDialog, (dir / "house.pdf").string());
  Pump();
  EXPECT_EQ(Message(), WrongExportName((dir / "house.pdf").string()));
}

// Root writes anywhere: the save runs in a child that is not root.
TEST_F(DrawingWindowTest, ASaveIntoAReadOnlyFolderSaysSoAndLeavesNoFile) {
  const fs::path locked = dir / "locked";
  fs::create_directories(locked);
  fs::permissions(dir, fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  fs::permissions(locked,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  const fs::path target = locked / "sheet.png";
  const std::string outcome = RunUnprivileged([&] {
    SaveFromMenu(target.string());
    std::string r = Message();
    for (const fs::directory_entry& e : fs::directory_iterator(locked)) r += " | left: " + e.path().string();
    return r;
  });
  EXPECT_EQ(outcome, target.string() + ": cannot be written: Permission denied");
  fs::permissions(locked, fs::perms::owner_all);
}

}  // namespace
