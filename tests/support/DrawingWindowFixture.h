#pragma once
// A fresh window for each drawing test, shown, at the fast speed, with its steps counted, a
// folder of its own for the files a test writes, and the ways a user plots: the picture's menu, a
// drop, and --render's sheet to compare with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/DrawingCommands.h"
#include "app/SheetRender.h"
#include "drawing/Drawing.h"
#include "drawing/plan/Plan.h"
#include "support/Drop.h"
#include "support/Mouse.h"
#include "support/WindowFixture.h"

inline std::string Sample(const char* name) { return std::string(GRYX_DRAWINGS) + "/" + name; }

inline Plan PlanFromOrigin(const std::string& path, bool sort) {
  const Result<Drawing> d = LoadDrawing(path);
  return d.ok() ? PlanDrawing(d->strokes, {0, 0}, sort) : Plan{};
}

class DrawingWindowFixture : public WindowFixture {
protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("gryx-window-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    NewWindow();
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    WindowFixture::TearDown();
  }

  // A fresh window, shown, at the fast speed, its steps counted.
  void NewWindow() {
    form.reset();
    WindowFixture::SetUp();
    M().pacing.speedIndex = 3;
    steps = 0;
    M().pacing.onStep = [this](std::uint8_t d) {
      ++steps;
      diagonals += d & 1;
      if (atStep) atStep(steps);
    };
    ShowAndPump();
  }

  // A right click on the machine picture, then a click on item in the menu that opens.
  void Choose(QAction* item) {
    ClickThroughWindow(form->PaintBox1, {450, 470}, Qt::RightButton);
    ASSERT_TRUE(form->drawings.PopupMenu1->isVisible());
    ClickThroughWindow(form->drawings.PopupMenu1, form->drawings.PopupMenu1->actionGeometry(item).center());
    EXPECT_FALSE(form->drawings.PopupMenu1->isVisible());
  }
  void Drop(const std::vector<std::string>& paths) {
    ASSERT_TRUE(DropFiles(form->PaintBox1, {300, 200}, paths));
    Pump();
  }
  QImage Sheet() const { return SheetImage(*form->m.scene.baseMap); }
  // --render's PNG of path, written into dir.
  std::filesystem::path Render(const std::string& path, bool sort) {
    const std::filesystem::path out = dir / (std::filesystem::path(path).stem().string() + "-render.png");
    const CommandOutput r =
        RunRender({.mode = CommandLine::Mode::Render, .sort = sort, .file = path, .out = out.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    return out;
  }
  static QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

  std::filesystem::path dir;
  std::size_t steps = 0, diagonals = 0;
  std::function<void(std::size_t)> atStep;  // after the n-th step is counted, as it begins
};
