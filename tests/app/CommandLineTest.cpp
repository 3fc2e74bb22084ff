#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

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
    SCOPED_TRACE(c.args.join(' ').toStdString() + " with " +
                 (c.platform ? c.platform : "no display"));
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

}  // namespace
