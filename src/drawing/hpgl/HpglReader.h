#pragma once
// HP-GL and HP-GL/2 as plotters, printer drivers and CAD programs write them: the wrappers of
// PJL, PCL and the desktop plotters' device control skipped; the vectors, arcs, circles,
// rectangles, wedges and polygons drawn with the pen as a plotter draws them, through P1/P2 and
// SC scaling, the IW window and RO's rotation, with line types and fill types; labels in the
// sans face standing in for the plotter's stroke font, laid out as the plotter lays them
// (HpglLabel.h); the commands that are not read skipped, and the faults a plotter reports and
// reads past read past too (HpglInterpreter.h), each kind named once in a warning. The outline is in
// plotter units (0.025 mm) of the unturned plot, y flipped. Curves are chords of the file's chord
// angle (5 degrees unless given), as a plotter draws them; Béziers stay cubics where nothing
// cuts or dashes them. Only the first page that draws is plotted.
#include <string_view>

#include "drawing/model/ReadOutcome.h"

ReadOutcome ReadHpgl(std::string_view text);
// Whether content opens as HP-GL does, after blanks and stray control characters: an escape, a
// @PJL line, or a known opening command (after %0B, an escape that lost its ESC) followed by
// what a command takes.
bool OpensAsHpgl(std::string_view bytes);
