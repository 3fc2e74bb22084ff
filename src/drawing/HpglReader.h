#pragma once
// HP-GL: two-letter commands in any case, parameters separated by commas or spaces and ended by
// ';', a line break or the next command. IN, PU, PD, PA, PR, SP, CI, AA, AR and LB are read;
// every other command is skipped with its parameters, one warning per command name. A stroke
// starts where the pen goes down and collects every point drawn until it goes up. Plotter y grows
// upward and is flipped. Circles and arcs keep the file's chord angle (5 degrees unless given).
#include <string_view>

#include "drawing/ReadOutcome.h"

ReadOutcome ReadHpgl(std::string_view text);
