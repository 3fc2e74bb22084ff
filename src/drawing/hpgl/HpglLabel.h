#pragma once
// Where a label's characters go, as a plotter lays them out: fixed pitch, in cells 1.5 times
// the character width by 2 times its height (ES adds to both), along the direction DI or DR
// gives, with the character's up at right angles to it. Sizes are signed: a negative width or
// height mirrors the characters and runs the label the other way. All in plotter units of the
// turned frame, y up.
#include "drawing/hpgl/HpglState.h"

struct LabelFrame {
  PointF along{1, 0}, up{0, 1};  // unit vectors
  double width = 0, height = 0;  // a capital's
  double advance = 0, line = 0;  // from one cell to the next, from one line to the next
  double slant = 0;              // x added per unit of height

  PointF At(PointF p, double x, double y) const { return {p.x + x * along.x + y * up.x, p.y + x * along.y + y * up.y}; }
};

// The frame of the settings in force; hpgl2 says the file is HP-GL/2 (the selected font then
// gives the size unless SI or SR does).
LabelFrame FrameOf(const HpglState& s, bool hpgl2);

// Where LO puts a run of n cells (from the point where the run starts to its first cell's
// origin), in units of the frame: LO 1 to 9 align the run's characters (from the first cell's
// start to the last character's end, baseline to capital height) left, centred or right and
// bottom, middle or top on the point; 11 to 19 keep the same alignment half a character's
// width and height away from it.
PointF OriginShift(const LabelFrame& f, int origin, double cells);
// Whether LO leaves the pen after the label (left-aligned origins, where labels run on) or
// puts it back where the label started.
inline bool RunsOn(int origin) { return origin % 10 >= 1 && origin % 10 <= 3; }
bool ValidOrigin(long origin);
