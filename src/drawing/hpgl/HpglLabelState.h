#pragma once
// What an HP-GL interpreter holds for labels between commands: the character size, direction,
// slant, origin and spacing that SI, SR, DI, DR, SL, LO and ES set, the fonts of HP-GL/2 (only
// what gives their size and slant), the terminator DT sets, SM's symbol and the carriage-return
// point.
#include <array>
#include <optional>

#include "drawing/model/Outline.h"

// SI (centimetres) or SR (percent of P2-P1); Default is the selected font's size in HP-GL/2
// and SR 0.75, 1.5 in HP-GL.
struct HpglCharacterSize {
  enum Kind : unsigned char { Default, Absolute, Relative } kind = Default;
  double width = 0, height = 0;
};

// What SD and AD give that a label's size and slant depend on; the rest is not read.
struct HpglFont {
  bool proportional = false;  // spacing 1
  double pitch = 9;           // characters per inch
  double points = 11.5;       // the font's height
  bool italic = false;        // posture 1 or 2
};

struct HpglLabelState {
  HpglCharacterSize size;
  PointF direction{1, 0};  // DI's run and rise, or DR's in percent of P2-P1
  bool relativeDirection = false;
  double slant = 0;               // SL: the tangent of the lean
  int origin = 1;                 // LO: 1..9, 11..19
  PointF extra{0, 0};             // ES: cells added to each advance and lines to each line feed
  std::array<HpglFont, 2> fonts;  // standard (SD) and alternate (AD)
  int font = 0;                   // SS 0, SA 1
  bool fontDefined = false;       // SD or AD was met: the font gives the default size in HP-GL too
  char symbol = 0;                // SM: drawn centred on each point PA, PR, PU and PD move to; 0 for none
  char terminator = '\x03';
  bool terminatorPrinted = false;  // DT's mode 0, and HP-GL's printing terminators
  // Where a carriage return takes the pen: set where a label or CP starts after the pen was
  // moved by anything else, and by LO, DI and DR; line feeds move it down with the pen.
  PointF carriageReturn;
  std::optional<PointF> leftAt;  // where the last label or CP left the pen
};
