#pragma once
// A pen as the exported file names it: its number on the plotter, its name and its colour.
#include <string>

struct ExportPen {
  int number = 1;
  std::string name = "black";
  std::string colour = "#000000";  // #rrggbb
};
