#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QProcess>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>
#include <cstdio>
#include <filesystem>

namespace {

using Mode = CommandLine::Mode;

TEST(CommandLine, EachFormAndEverythingElse) {
  static const struct {
    std::vector<std::string> args;
    Mode mode;
    bool sort;
    const char* file;
    const char* out;
  } cases[] = {
      {{}, Mode::Window, false, "", ""},
      {{"a.svg"}, Mode::Window, false, "a.svg", ""},
      {{"--sort", "a.svg"}, Mode::Window, true, "a.svg", ""},
      {{"--info", "a.plt"}, Mode::Info, false, "a.plt", ""},
      {{"--info", "--sort", "a.plt"}, Mode::Info, true, "a.plt", ""},
      {{"--render", "a.nc", "out.png"}, Mode::Render, false, "a.nc", "out.png"},
      {{"--render", "--sort", "a.nc", "OUT.PNG"}, Mode::Render, true, "a.nc", "OUT.PNG"},
      {{"--info", "--", "-odd.svg"}, Mode::Info, false, "-odd.svg", ""},
      {{"--help"}, Mode::Help, false, "", ""},
      {{"--version"}, Mode::Version, false, "", ""},
      // Everything else.
      {{"-reverse"}, Mode::Usage, false, "", ""},
      {{"--sort"}, Mode::Usage, false, "", ""},
      {{"a.svg", "b.svg"}, Mode::Usage, false, "", ""},
      {{"a.svg", "--sort"}, Mode::Usage, false, "", ""},
      {{"--info"}, Mode::Usage, false, "", ""},
      {{"--info", "a", "b"}, Mode::Usage, false, "", ""},
      {{"--info", "--render", "a", "b.png"}, Mode::Usage, false, "", ""},
      {{"--render", "a.svg"}, Mode::Usage, false, "", ""},
      {{"--render", "a.svg", "out.jpg"}, Mode::Usage, false, "", ""},
      {{"--sort", "--sort", "a.svg"}, Mode::Usage, false, "", ""},
      {{"--help", "a.svg"}, Mode::Usage, false, "", ""},
      {{"--version", "--help"}, Mode::Usage, false, "", ""},
      {{""}, Mode::Usage, false, "", ""},
      {{"-platform", "offscreen"}, Mode::Usage, false, "", ""},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += "[" + a + "] ";
    SCOPED_TRACE(joined);
    const CommandLine r = ParseCommandLine(c.args);
    EXPECT_EQ(r.mode, c.mode);
    if (c.mode == Mode::Usage) {
      // Only a wrong picture name has a reason of its own to give.
      EXPECT_EQ(r.reason, c.args.back() == "out.jpg"
                              ? "out.jpg: the sheet is written as a PNG image: give a name ending in .png"
                              : "");
      continue;
    }
    EXPECT_EQ(r.sort, c.sort);
    EXPECT_EQ(r.file, c.file);
    EXPECT_EQ(r.out, c.out);
  }
}

// --full-speed is the window's: before FILE, with --sort or without, once.
TEST(CommandLine, FullSpeedPlotsInTheWindow) {
  static const struct {
    std::vector<std::string> args;
    Mode mode;
    bool sort, fullSpeed;
  } cases[] = {
      {{"--full-speed", "a.svg"}, Mode::Window, false, true},
      {{"--sort", "--full-speed", "a.svg"}, Mode::Window, true, true},
      {{"--full-speed", "--sort", "a.svg"}, Mode::Window, true, true},
      {{"a.svg"}, Mode::Window, false, false},
      {{"--full-speed"}, Mode::Usage, false, false},
      {{"a.svg", "--full-speed"}, Mode::Usage, false, false},
      {{"--full-speed", "--full-speed", "a.svg"}, Mode::Usage, false, false},
      {{"--info", "--full-speed", "a.svg"}, Mode::Usage, false, false},
      {{"--full-speed", "--render", "a.svg", "o.png"}, Mode::Usage, false, false},
  };
  for (const auto& c : cases) {
    const CommandLine r = ParseCommandLine(c.args);
    EXPECT_EQ(r.mode, c.mode) << c.args.size();
    if (c.mode == Mode::Usage) continue;
    EXPECT_EQ(r.sort, c.sort);
    EXPECT_EQ(r.fullSpeed, c.fullSpeed);
  }
  EXPECT_NE(HelpText().find("--full-speed"), std::string::npos);
}

TEST(CommandLine, VersionAndUsageTexts) {
  EXPECT_EQ(VersionText(), "gryx 1.0.0");
  EXPECT_EQ(UsageLine().find('\n'), std::string::npos);
  EXPECT_EQ(HelpText().rfind(UsageLine(), 0), 0u);
}

// The program given an argument it does not know, Qt's own options among them: the usage line on
// stderr, nothing on stdout, status 2, and no window. Without a display a window would have been
// refused with status 1; with the offscreen one it would have stayed open past the wait.
TEST(CommandLine, TheProgramAnswersAnUnknownArgumentWithItsUsageAndNoWindow) {
  static const struct {
    QStringList args;
    const char* platform;  // QT_QPA_PLATFORM, or none at all
  } cases[] = {
      {{"-reverse"}, nullptr},
      {{"-reverse"}, "offscreen"},
      {{"-platform", "offscreen"}, nullptr},
      {{"-reverse", "a.svg"}, "offscreen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString() + " with " + (c.platform ? c.platform : "no display"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
    if (c.platform) env.insert("QT_QPA_PLATFORM", c.platform);
    QProcess gryx;
    gryx.setProcessEnvironment(env);
    gryx.start(GRYX_BINARY, c.args);
    ASSERT_TRUE(gryx.waitForStarted());
    const bool ended = gryx.waitForFinished(20'000);
    if (!ended) {
      gryx.kill();
      gryx.waitForFinished();
    }
    ASSERT_TRUE(ended) << "still running: a window opened";
    EXPECT_EQ(gryx.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(gryx.exitCode(), 2);
    EXPECT_EQ(gryx.readAllStandardOutput().toStdString(), "");
    EXPECT_EQ(gryx.readAllStandardError().toStdString(), UsageLine() + "\n");
  }
}

// Without a window every mode prints the drawing's warnings on stderr, and --info's stdout is its
// figures alone, their first lines as scripts read them.
TEST(CommandLine, WarningsGoToStderrInEveryMode) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("gryx-warnings-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string file = (dir / "corner.plt").string();
  {
    std::FILE* f = std::fopen(file.c_str(), "w");
    std::fputs("IN;PU0,0;PD600,0,600,600;PU;XY1;", f);
    std::fclose(f);
  }
  const std::string warning = "warning: HPGL command XY is not supported: skipped\n";
  static const struct {
    const char* mode;
    const char* out;  // the file written, if any
  } cases[] = {{"--info", nullptr}, {"--render", "sheet.png"}, {"--preview", "plan.png"}, {"--export", "plot.gcode"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    QStringList args{c.mode, QString::fromStdString(file)};
    const std::string written = c.out ? (dir / c.out).string() : "";
    if (c.out) args << QString::fromStdString(written);
    QProcess gryx;
    gryx.start(GRYX_BINARY, args);
    ASSERT_TRUE(gryx.waitForFinished(60'000));
    EXPECT_EQ(gryx.exitCode(), 0);
    const std::string out = gryx.readAllStandardOutput().toStdString();
    EXPECT_EQ(gryx.readAllStandardError().toStdString(), warning);
    if (c.out) {
      EXPECT_EQ(out, "");
      EXPECT_TRUE(fs::exists(written));
    } else {
      EXPECT_TRUE(out.starts_with("drawing: corner.plt\nstrokes: 1\npen lifts: 1\n")) << out;
      EXPECT_EQ(out.find("warning"), std::string::npos) << out;
    }
  }
  fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(CommandLine, ExportTakesItsOptionsBeforeOrAfterTheNames) {
  const CommandLine a = ParseCommandLine({"--export", "--gcode", "grbl-z", "--sort", "a.svg", "out.NC"});
  EXPECT_EQ(a.mode, Mode::Export);
  EXPECT_TRUE(a.sort);
  EXPECT_EQ(a.file, "a.svg");
  EXPECT_EQ(a.out, "out.NC");
  EXPECT_EQ(a.exportFormat, ExportFormat::Gcode);
  EXPECT_EQ(a.exportOptions.profile, "grbl-z");

  const CommandLine b = ParseCommandLine({"--export", "a.svg", "out.svg", "--page", "A3", "--landscape", "--sort"});
  EXPECT_EQ(b.mode, Mode::Export);
  EXPECT_TRUE(b.sort);
  EXPECT_EQ(b.exportFormat, ExportFormat::Svg);
  ASSERT_TRUE(b.exportOptions.page);
  EXPECT_EQ(b.exportOptions.page->heightMm, 420);
  EXPECT_TRUE(b.exportOptions.landscape);

  static const struct {
    std::vector<std::string> args;
    const char* reason;
  } refused[] = {
      {{"--export", "a.svg", "out.pdf"},
       "out.pdf: the plan is exported as G-code (.gcode, .nc), HPGL (.hpgl, .plt) or "
       "SVG (.svg): give a name ending in one of these"},
      {{"--export", "--gcode", "makerbot", "a.svg", "o.nc"},
       "--gcode makerbot: not a G-code profile: give grbl-servo, grbl-z, cnc-z, marlin-servo, laser"},
      {{"--export", "--page", "A5", "--margin", "80", "a.svg", "o.svg"},
       "--margin 80: leaves no room on a page of 148 x 210 mm"},
      {{"--export", "a.svg", "o.svg", "--page"}, "--page: give its value after it"},
      {{"--export", "a.svg", "--page", "A4", "o.svg"}, ""},  // a name after the options that follow the names
      {{"--info", "--page", "A4", "a.svg"}, ""},             // only --export takes them
      {{"--export", "a.svg"}, ""},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.args.back());
    const CommandLine r = ParseCommandLine(c.args);
    EXPECT_EQ(r.mode, Mode::Usage);
    EXPECT_EQ(r.reason, c.reason);
  }
}

struct ProgramRun {
  int status;
  std::string out, err;
};

ProgramRun RunGryx(const QStringList& args) {
  QProcess gryx;
  gryx.start(GRYX_BINARY, args);
  if (!gryx.waitForFinished(60'000)) gryx.kill();
  return {gryx.exitCode(), gryx.readAllStandardOutput().toStdString(), gryx.readAllStandardError().toStdString()};
}

// A wrong argument is status 2, a failed write status 1; either way one line says why and no
// file is left.
TEST(CommandLine, ExportRefusesWithOneLineAndLeavesNoFile) {
  const QString sample = QString(GRYX_DRAWINGS) + "/house.hpgl";
  const QString dir = QString::fromStdString(::testing::TempDir()) + "gryx-export-" + QString::number(::getpid());
  QDir().mkpath(dir);
  const QString good = dir + "/house.svg";

  const ProgramRun ok = RunGryx({"--export", sample, good, "--page", "A4"});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out + ok.err, "");
  EXPECT_TRUE(QFileInfo::exists(good));

  const ProgramRun wrong = RunGryx({"--export", "--gcode", "none", sample, dir + "/a.nc"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.err.substr(0, wrong.err.find('\n')),
            "gryx: --gcode none: not a G-code profile: give grbl-servo, grbl-z, cnc-z, marlin-servo, laser");

  const ProgramRun unwritable = RunGryx({"--export", sample, dir + "/no/such/folder/a.nc"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err, "gryx: " + (dir + "/no/such/folder/a.nc").toStdString() +
                                ": cannot be written: No such file or directory\n");

  const ProgramRun unreadable = RunGryx({"--export", dir + "/none.svg", dir + "/a.nc"});
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.err, "gryx: " + (dir + "/none.svg").toStdString() + ": no such file\n");

  EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"house.svg"});
  QDir(dir).removeRecursively();
}

}  // namespace
