#pragma once
// A plan written for a real plotter: G-code, HP-GL or SVG, the strokes in the order, with the pens,
// that the simulator plots them. Written at the drawing's own size (Drawing::unitMm and fit take a
// step back to millimetres), its lower-left corner at the origin; or fitted into a page less its
// margin, centred, the aspect kept. Coordinates are millimetres in G-code and SVG and plotter units
// (0.025 mm) in HP-GL, with as many decimals as keep each point within a tenth of a step, so that
// the file read back plans the same steps wherever its fit lands on the same grid: the plan's
// points centred on the sheet and reaching its edge in their wider direction, as every fit that
// no rounding has shifted leaves them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Drawing.h"
#include "drawing/plan/Plan.h"

enum class ExportFormat { Gcode, Hpgl, Svg };

// A pen as the exported file names it: its number on the plotter, its name and its colour.
struct ExportPen {
  int number = 1;
  std::string name = "black";
  std::string colour = "#000000";  // #rrggbb
};

// One pen's strokes as planned: the pen and its plan.
struct PenPlan {
  ExportPen pen;
  Plan plan;
};

// The drawing's plan as it is plotted from the origin, pen by pen. A drawing of one pen: the plan
// of PlanDrawing, pen 1, black. Of several: each pen's strokes in turn, in the order of the pens'
// first use, each planned from where the pen before left off; pen n is Drawing::pens[n - 1].
std::vector<PenPlan> PlanPens(const Drawing& drawing, bool shorterTravel);

// By the output's suffix: .gcode and .nc, .hpgl and .plt, .svg, in any case.
std::optional<ExportFormat> ExportFormatOf(std::string_view path);
// "OUT: the plan is exported as ..." for a name of no export format.
std::string WrongExportName(const std::string& path);
// "G-code (*.gcode *.nc);;HPGL (*.hpgl *.plt);;SVG (*.svg)" for a file dialog.
std::string ExportDialogFilter();

struct PageSize {
  double widthMm = 0, heightMm = 0;  // upright
};

// What the command line's export options set; what is not given takes the profile's value.
struct ExportOptions {
  std::optional<PageSize> page;  // none: the drawing's own size
  double marginMm = 0;
  bool landscape = false;
  std::optional<std::string> profile;  // none: grbl-servo
  std::optional<double> feed, penFeed, penUp, penDown, dwell;
};

enum class ExportOptionKind { None, Flag, Value };
// --page, --margin, --landscape (a flag), --gcode, --feed, --pen-feed, --pen-up, --pen-down, --dwell.
ExportOptionKind ExportOptionOf(std::string_view name);
// Sets one option; the reason when the value is wrong ("--page B7: ..."), else empty.
std::string SetExportOption(ExportOptions& options, std::string_view name, std::string_view value);
// The options together and with the format: a margin that leaves no room on the page,
// --landscape without a page, G-code's options for another format, levels that do not raise the
// pen. Empty when they are good.
std::string CheckExportOptions(const ExportOptions& options, ExportFormat format);
// The lines of the help text that tell the export options.
std::string ExportOptionsHelp();

// The whole file; options must have passed CheckExportOptions.
std::string ExportText(const Drawing& drawing, const std::vector<PenPlan>& plans, ExportFormat format,
                       const ExportOptions& options);
// Writes text to path through a temporary file in the same folder, renamed over path once all is
// written: a failure leaves no file and says why ("cannot be written: Permission denied").
std::string WriteFileWhole(const std::string& path, std::string_view text);
// ExportText written to path as WriteFileWhole writes, a piece at a time as it is made.
std::string ExportFile(const std::string& path, const Drawing& drawing, const std::vector<PenPlan>& plans,
                       ExportFormat format, const ExportOptions& options);
