#pragma once
// The open dialog's filter: every suffix a reader takes, and compressed SVG (*.svgz), which the
// SVG reader opens too.
#include <string>

std::string OpenDialogFilter();
