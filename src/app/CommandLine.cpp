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
  if (option == "--export") return CommandLine::Mode::Export;
  return std::nullopt;
}

// The usage, with the reason that the arguments are wrong.
CommandLine Refused(const std::string& reason) { return {.mode = CommandLine::Mode::Usage, .reason = reason}; }

// "--hatch", "--hatch=STEPS" or "--hatch=STEPS,DEGREES": a spacing of 0.5 to 100 steps, an angle
// of -360 to 360 degrees.
bool ParseHatch(const std::string& a, HidingOptions& h) {
  if (a == "--hatch") return h.hatch = true;
  if (!a.starts_with("--hatch=")) return false;
  const std::string v = a.substr(8);
  const std::size_t comma = v.find(',');
  auto number = [](const std::string& t, double lo, double hi, double& out) {
    if (t.empty() || t.find_first_not_of("0123456789.-+") != std::string::npos) return false;
    std::size_t used = 0;
    try {
      out = std::stod(t, &used);
    } catch (...) {
      return false;
    }
    return used == t.size() && out >= lo && out <= hi;
  };
  if (!number(v.substr(0, comma), 0.5, 100, h.hatchSpacing)) return false;
  if (comma != std::string::npos && !number(v.substr(comma + 1), -360, 360, h.hatchAngle)) return false;
  return h.hatch = true;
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
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded || a.empty() || a[0] != '-') {
      if (sortAfterNames) return usage;
      names.push_back(a);
      continue;
    }
    if (const ExportOptionKind kind = ExportOptionOf(a);
        kind != ExportOptionKind::None && c.mode == CommandLine::Mode::Export) {
      const bool valued = kind == ExportOptionKind::Value;
      if (valued && i + 1 == args.size()) return Refused(a + ": give its value after it");
      const std::string why = SetExportOption(c.exportOptions, a, valued ? args[++i] : "");
      if (!why.empty()) return Refused(why);
      sortAfterNames = !names.empty();
      continue;
    }
    // Options come before the names; without a window, --sort may also follow all of them.
    sortAfterNames = !names.empty() && a == "--sort" && c.mode != CommandLine::Mode::Window;
    if (!names.empty() && !sortAfterNames) return usage;
    if (a == "--") {
      optionsEnded = true;
    } else if (a == "--sort" && !c.sort) {
      c.sort = true;
    } else if (a == "--every-outline" && c.hiding.hide && !sortAfterNames) {
      c.hiding.hide = false;
    } else if (!c.hiding.hatch && !sortAfterNames && ParseHatch(a, c.hiding)) {
    } else if (a == "--full-speed" && !c.fullSpeed) {
      c.fullSpeed = true;
    } else if (a == "--one-pen" && !c.onePen && !sortAfterNames) {
      c.onePen = true;
    } else if (const auto mode = WindowlessMode(a); mode && c.mode == CommandLine::Mode::Window) {
      c.mode = *mode;
    } else {
      return usage;
    }
  }
  const bool writesPng = c.mode == CommandLine::Mode::Render || c.mode == CommandLine::Mode::Preview;
  const bool exports = c.mode == CommandLine::Mode::Export;
  const std::size_t wanted = writesPng || exports ? 2 : 1;
  if (c.fullSpeed && c.mode != CommandLine::Mode::Window) return usage;  // the window's pace
  const bool hidingAsked = !c.hiding.hide || c.hiding.hatch;
  if (c.mode == CommandLine::Mode::Window && names.empty() && !c.sort && !c.fullSpeed && !hidingAsked && !c.onePen)
    return c;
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
  if (exports) {
    const std::optional<ExportFormat> format = ExportFormatOf(names[1]);
    if (!format) return Refused(WrongExportName(names[1]));
    if (const std::string why = CheckExportOptions(c.exportOptions, *format); !why.empty()) return Refused(why);
    c.exportFormat = *format;
    c.out = names[1];
  }
  return c;
}

std::string UsageLine() {
  return "usage: gryx [--sort] [--full-speed] [FILE] | --info [--sort] FILE | --render [--sort] FILE OUT.png | "
         "--preview [--sort] FILE OUT.png | --export [--sort] [OPTIONS] FILE OUT | --help | --version";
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
         "  --export FILE OUT       write the plan of FILE for a real plotter: OUT.gcode or .nc (G-code),\n"
         "                          .hpgl or .plt (HP-GL), .svg (SVG, a layer per pen); see docs/export.md\n"
         "  --full-speed            plot FILE in the window with no wait between the steps\n"
         "  --sort                  plot the strokes in the order of shorter pen-up travel (before FILE,\n"
         "                          or after the names with --info, --render, --preview and --export)\n"
         "  --every-outline         SVG: plot every shape's outline, also where later shapes cover it\n"
         "  --hatch[=STEPS[,DEG]]   SVG: fill the visible filled areas with lines STEPS apart (2) at DEG (45)\n"
         "  --one-pen               plot a drawing of several colours in the one pen\n"
         "  --help, --version       this text; the version\n"
         "--export's options, before or after the names:\n" +
         ExportOptionsHelp();
}

std::string VersionText() { return std::string("gryx ") + GRYX_VERSION; }
