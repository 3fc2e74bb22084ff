#pragma once
// The program's own command line; Qt sees none of it.
//   gryx                         the window, as always
//   gryx [--sort] [--full-speed] FILE
//                                the window, plotting FILE from the origin once it is shown
//   gryx --info [--sort] FILE    the plan's figures on stdout, no window
//   gryx --render [--sort] FILE OUT.png
//                                the sheet after the plot, as a PNG, no window
//   gryx --preview [--sort] FILE OUT.png
//                                the plan's preview as the window shows it, as a PNG, no window
//   gryx --export [--sort] [EXPORT OPTIONS] FILE OUT.gcode|.nc|.hpgl|.plt|.svg
//                                the plan written for a real plotter, no window
//   gryx --help | --version
// Without a window, the drawing's warnings go to stderr, one "warning: " line each.
// --sort asks for the shorter pen-up travel; without a window it may also follow the names, and
// so may --export's own options (PlanExport.h). "--" ends the options, for a file named "-x".
// --full-speed plots at full speed. --one-pen (before the names) plots a drawing of several
// colours in the one pen.
// Before the names, for SVG: --every-outline plots every shape's outline, covered or not;
// --hatch[=STEPS[,DEGREES]] fills the visible fills with hatching.
#include <string>
#include <vector>

#include "drawing/export/PlanExport.h"
#include "drawing/model/Hiding.h"

// Every member has an initialiser, so that designated initialisers may leave any out (GCC warns
// otherwise).
struct CommandLine {
  enum class Mode { Window, Info, Render, Preview, Export, Help, Version, Usage };
  Mode mode = Mode::Window;
  bool sort = false;
  HidingOptions hiding{};
  bool fullSpeed = false;  // the window's "Plot at full speed"
  bool onePen = false;     // --one-pen: every stroke in the machine's one pen, whatever its colour
  std::string file{};      // empty: the window without a drawing
  std::string out{};       // --render's or --preview's PNG, --export's file
  ExportOptions exportOptions{};
  ExportFormat exportFormat = ExportFormat::Gcode;  // by out's suffix
  std::string reason{};                             // with Mode::Usage, when one is known: said before the usage line
};

// args without the program's name. Anything but the forms above gives Mode::Usage.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// One line, for stderr when the arguments are not understood.
std::string UsageLine();
std::string HelpText();
// "gryx 1.0.0"
std::string VersionText();
