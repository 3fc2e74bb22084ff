#include "app/SheetRender.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>

#include "app/DrawingCommands.h"
#include "demos/PlotDrawing.h"
#include "drawing/Drawing.h"
#include "support/FakeClock.h"
#include "support/WindowlessMachine.h"

namespace {

// A drawing with curves, dots, joined strokes and long pen-up moves, in every reader's terms.
const char* const kSvg = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120">
  <circle cx="60" cy="60" r="50" fill="none" stroke="black"/>
  <path d="M120 10 C200 10 120 110 200 110 L120 110 Z" fill="gray"/>
  <path d="M150 60 L150 60"/><polyline points="10,115 60,115 60,118" fill="none" stroke="black"/>
</svg>)~";

// The window's machine plotting the plan with paced steps that cost no time.
std::unique_ptr<TBitmap> PlotOnWindowlessMachine(const Plan& plan) {
  FakeClock clock;
  WindowlessMachine w;
  w.m->time.clock = &clock;
  PlotPlan(*w.m, w.m->demo, plan);
  return std::move(w.m->scene.baseMap);
}

TEST(SheetRender, TheSheetIsTheMachinesBaseMapDotForDot) {
  const Result<Drawing> d = ParseDrawing("t.svg", kSvg, DrawingFormat::Svg);
  ASSERT_TRUE(d.ok()) << d.reason();
  for (const bool sort : {false, true}) {
    SCOPED_TRACE(sort ? "sorted" : "file order");
    const Plan plan = PlanDrawing(d->strokes, {0, 0}, sort);
    const auto rendered = PlotOnFreshSheet(plan);
    const auto plotted = PlotOnWindowlessMachine(plan);
    EXPECT_TRUE(rendered->SamePixels(*plotted));

    const std::string png =
        (std::filesystem::temp_directory_path() / ("gryx-sheet-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_EQ(WriteSheetPng(*rendered, png), "");
    const QImage image(QString::fromStdString(png));
    std::filesystem::remove(png);
    ASSERT_EQ(image.width(), 643);
    ASSERT_EQ(image.height(), 643);
    int differing = 0, blue = 0;
    for (int y = 0; y < 643; ++y)
      for (int x = 0; x < 643; ++x) {
        const TColor c = plotted->GetPixel(sheetRect.Left + x, sheetRect.Top + y);
        const QRgb q = image.pixel(x, y);
        differing += q != qRgb(RedOf(c), GreenOf(c), BlueOf(c));
        blue += c == clBlue;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(blue, 1000);
  }
}

TEST(DrawingCommands, InfoPrintsThePlanAndRefusalsNameTheFile) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("gryx-info-" + std::to_string(::getpid()) + ".plt")).string();
  {
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs("IN;PU0,0;PD600,0;PD600,600;PU0,600;PD;PU;XY1;", f);
    std::fclose(f);
  }
  CommandLine c{.mode = CommandLine::Mode::Info, .file = path};
  const CommandOutput r = RunInfo(c);
  std::filesystem::remove(path);
  const std::string name = std::filesystem::path(path).filename().string();
  // Up 300 + 300 to (-300, 300), 600 right, 600 up; up again 600 left; 1800 straight steps.
  EXPECT_EQ(r.out, "drawing: " + name +
                       "\nstrokes: 2\npen lifts: 2\npen-down steps: 1200\npen-up steps: 900\n"
                       "time at slow: 72.000 s\ntime at medium: 24.000 s\ntime at fast: 4.800 s\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "warning: HPGL command XY is not supported: skipped\n");

  const CommandOutput missing = RunInfo(c);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "gryx: " + path + ": no such file\n");
}

// Text is plotted like any other strokes: H's three and I's one, the character no face has named.
TEST(DrawingCommands, InfoCountsTheStrokesOfText) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("gryx-text-" + std::to_string(::getpid()) + ".svg")).string();
  {
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
               "<text x=\"10\" y=\"50\" font-size=\"40\">HI\xE2\x98\x83</text></svg>",
               f);
    std::fclose(f);
  }
  const CommandOutput r = RunInfo(CommandLine{.mode = CommandLine::Mode::Info, .file = path});
  std::filesystem::remove(path);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\nstrokes: 4\npen lifts: 4\n"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("warning: text characters no face has are left out: U+2603 \"\xE2\x98\x83\"\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.out.find("text is not plotted"), std::string::npos) << r.out;
}

}  // namespace
