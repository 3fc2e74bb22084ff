#include "app/CommandLine.h"

#include <cctype>
#include <optional>

namespace {

bool EndsWithPng(const std::string& s) {
  if (s.size() < 4) return false;
  std::string tail = s.substr(s.size() - 4);
  for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

std::optional<CommandLine::Mode> WindowlessMode(const std::string& option) {
  if (option == "--info") return CommandLine::Mode::Info;
  if (option == "--render") return CommandLine::Mode::Render;
  if (option == "--preview") return CommandLine::Mode::Preview;
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  const CommandLine usage{.mode = CommandLine::Mode::Usage};
  if (args.size() == 1 && args[0] == "--help") return {.mode = CommandLine::Mode::Help};
  if (args.size() == 1 && args[0] == "--version") return {.mode = CommandLine::Mode::Version};
  std::vector<std::string> names;
  bool optionsEnded = false;
  bool sortAfterNames = false;
  for (const std::string& a : args) {
    if (optionsEnded || a.empty() || a[0] != '-') {
      if (sortAfterNames) return usage;
      names.push_back(a);
      continue;
    }
    // Options come before the names; without a window, --sort may also follow all of them.
    sortAfterNames = !names.empty() && a == "--sort" && c.mode != CommandLine::Mode::Window;
    if (!names.empty() && !sortAfterNames) return usage;
    if (a == "--") {
      optionsEnded = true;
    } else if (a == "--sort" && !c.sort) {
      c.sort = true;
    } else if (a == "--full-speed" && !c.fullSpeed) {
      c.fullSpeed = true;
    } else if (const auto mode = WindowlessMode(a); mode && c.mode == CommandLine::Mode::Window) {
      c.mode = *mode;
    } else {
      return usage;
    }
  }
  const bool writesPng = c.mode == CommandLine::Mode::Render || c.mode == CommandLine::Mode::Preview;
  const std::size_t wanted = writesPng ? 2 : 1;
  if (c.fullSpeed && c.mode != CommandLine::Mode::Window) return usage;  // the window's pace
  if (c.mode == CommandLine::Mode::Window && names.empty() && !c.sort && !c.fullSpeed) return c;
  if (names.size() != wanted || names[0].empty()) return usage;
  c.file = names[0];
  if (writesPng) {
    if (!EndsWithPng(names[1])) {
      CommandLine wrongName = usage;
      const char* what = c.mode == CommandLine::Mode::Render ? "the sheet" : "the preview";
      wrongName.reason = names[1] + ": " + what + " is written as a PNG image: give a name ending in .png";
      return wrongName;
    }
    c.out = names[1];
  }
  return c;
}

std::string UsageLine() {
  return "usage: gryx [--sort] [--full-speed] [FILE] | --info [--sort] FILE | --render [--sort] FILE OUT.png | "
         "--preview [--sort] FILE OUT.png | --help | --version";
}

std::string HelpText() {
  return UsageLine() +
         "\n"
         "A simulated H-frame pen plotter.\n"
         "  gryx                    open the machine window\n"
         "  gryx FILE               open it and plot FILE (SVG, HPGL or G-code) from the origin\n"
         "  --info FILE             print the plan of FILE: strokes, pen lifts, steps, time at each speed\n"
         "  --render FILE OUT.png   plot FILE on a fresh sheet and write the sheet as a PNG\n"
         "  --preview FILE OUT.png  write the plan of FILE on the sheet, its pen-up travel and figures, as a PNG\n"
         "  --full-speed            plot FILE in the window with no wait between the steps\n"
         "  --sort                  plot the strokes in the order of shorter pen-up travel (before FILE,\n"
         "                          or after the names with --info, --render and --preview)\n"
         "  --help, --version       this text; the version\n";
}

std::string VersionText() { return std::string("gryx ") + GRYX_VERSION; }
