#pragma once
// G-code: G0/G1 with X Y Z, G2/G3 arcs with I J, G90/G91, G20/G21, G92, G28 (home, pen up),
// comments in ( ) and after ';', line numbers and F, S, T ignored, M2/M30 end the program.
// The pen: M3/M5 (or M300 S30/S50) when the file uses them; otherwise, when Z takes exactly two
// values, the lower one is down; otherwise G0 moves with the pen up and G1/G2/G3 with it down.
// A pen change in a block takes effect before the block's move. Machine y grows upward and is
// flipped. Other G and M codes give one warning each.
#include <string_view>

#include "drawing/ReadOutcome.h"

ReadOutcome ReadGcode(std::string_view text);
