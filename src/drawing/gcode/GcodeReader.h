#pragma once
// G-code as CAM post-processors, laser and plotter programs, Marlin hosts and converters write
// it. Read: G0 to G3 (arcs in the XY plane by I J or by R; in G18 and G19 a line to their end),
// G17 to G19, G20/G21, G90/G91, G90.1/G91.1, G92, G28 (home the axes named, or all; pen up);
// the pen as GcodePen.h chooses it; numbered parameters and expressions (GcodeValue.h); M2 and
// M30 end the program, as a second '%' line does after a first. Dwells, pauses, feeds, spindle
// speeds, coolant, path modes and a printer's settings (temperatures, fans, display, tones,
// speeds, currents, extrusion) change nothing on paper and are read silently. A pen change in a
// block takes effect before its move; the settings of parameters after the whole line. Machine
// y grows upward and is flipped. Other G and M codes and words give one warning each, and an
// ignored code's axis words are ignored with it; subroutines and control flow refuse the file.
#include <string_view>

#include "drawing/model/ReadOutcome.h"

ReadOutcome ReadGcode(std::string_view text);
