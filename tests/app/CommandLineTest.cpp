#include "app/CommandLine.h"

#include <gtest/gtest.h>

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
    if (c.mode == Mode::Usage) continue;
    EXPECT_EQ(r.sort, c.sort);
    EXPECT_EQ(r.file, c.file);
    EXPECT_EQ(r.out, c.out);
  }
}

TEST(CommandLine, VersionAndUsageTexts) {
  EXPECT_EQ(VersionText(), "gryx 1.0.0");
  EXPECT_EQ(UsageLine().find('\n'), std::string::npos);
  EXPECT_EQ(HelpText().rfind(UsageLine(), 0), 0u);
}

}  // namespace
