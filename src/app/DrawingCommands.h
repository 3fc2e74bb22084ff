#pragma once
// --info, --render, --preview and --export: a drawing file read, planned from the origin and
// reported, plotted on a fresh sheet, previewed as the window previews it or written for a real
// plotter, with no window and no Qt application.
#include <string>

#include "app/CommandLine.h"

struct CommandOutput {
  int status = 0;   // 0 done, 1 the file or the output refused
  std::string out;  // for stdout: --info's figures
  std::string err;  // for stderr: the drawing's warnings, or one line naming the file and the reason
};

CommandOutput RunInfo(const CommandLine& options);
CommandOutput RunRender(const CommandLine& options);
CommandOutput RunPreview(const CommandLine& options);
CommandOutput RunExport(const CommandLine& options);
