// The table of the commands that are read.
#include "drawing/hpgl/HpglCommands.h"

#include <array>

namespace {

// A parameter count as one bit, so that a set of accepted counts fits in one unsigned and is
// joined with |. B(3) | B(4) is 8 | 16 = 24, which accepts three or four parameters and nothing
// else. B(0) is 1: a command that accepts an empty parameter list, which is not the same as a mask
// of 0.
constexpr unsigned B(int n) { return 1u << n; }
// Every count from 0 to n: UpTo(2) is (1 << 3) - 1 = 7, bits 0, 1 and 2. The shift is by n + 1, so
// n has to stay below the width of unsigned less one; the largest used here is 21, for UL's index
// and 20 gaps.
constexpr unsigned UpTo(int n) { return (1u << (n + 1)) - 1; }
// No bit set, so it cannot be mistaken for a set of counts: B and UpTo always set at least one.
constexpr unsigned kOwn = 0;  // the command reads its own parameters

// One row per mnemonic: its two letters, the function that carries it out, the mask of accepted
// parameter counts and those counts in words, left empty where the mask is kOwn. Keep mask and
// words in step when changing either. Rows may share a function, as SS and SA do; SelectFont then
// tells them apart by the name's second letter. The order of rows is free, but a mnemonic listed
// twice would resolve to its later row. Names must be capitals A to Z, since the index is filled
// from them unchecked.
constexpr HpglCommand kCommands[] = {
    {{'P', 'A'}, PlotAbsolute, kOwn, ""},
    {{'P', 'R'}, PlotRelative, kOwn, ""},
    {{'P', 'U'}, PenUpThrough, kOwn, ""},
    {{'P', 'D'}, PenDownThrough, kOwn, ""},
    {{'P', 'E'}, PolylineEncoded, kOwn, ""},
    {{'A', 'A'}, ArcAbsolute, B(3) | B(4), "a centre, a sweep angle and an optional chord angle"},
    {{'A', 'R'}, ArcRelative, B(3) | B(4), "a centre, a sweep angle and an optional chord angle"},
    {{'A', 'T'}, ArcThreePoint, B(4) | B(5), "an intermediate point, an end point and an optional chord angle"},
    {{'R', 'T'}, ArcThreePointRelative, B(4) | B(5), "an intermediate point, an end point and an optional chord angle"},
    {{'C', 'I'}, CircleAround, B(1) | B(2), "a radius and an optional chord angle"},
    {{'C', 'T'}, ChordTolerance, UpTo(1), "an optional mode"},
    {{'B', 'Z'}, BezierAbsolute, kOwn, ""},
    {{'B', 'R'}, BezierRelative, kOwn, ""},
    {{'E', 'A'}, EdgeRectangle, B(2), "a corner"},
    {{'E', 'R'}, EdgeRectangleRelative, B(2), "a corner"},
    {{'R', 'A'}, FillRectangle, B(2), "a corner"},
    {{'R', 'R'}, FillRectangleRelative, B(2), "a corner"},
    {{'E', 'W'}, EdgeWedge, B(3) | B(4), "a radius, a start angle, a sweep angle and an optional chord angle"},
    {{'W', 'G'}, FillWedge, B(3) | B(4), "a radius, a start angle, a sweep angle and an optional chord angle"},
    {{'P', 'M'}, PolygonMode, UpTo(1), "an optional mode"},
    {{'E', 'P'}, EdgePolygonBuffer, B(0), "no parameters"},
    {{'F', 'P'}, FillPolygonCommand, UpTo(1), "an optional fill method"},
    {{'F', 'T'}, FillType, UpTo(3), "a fill type and up to two options"},
    {{'A', 'C'}, AnchorCorner, B(0) | B(2), "no point or an anchor point"},
    {{'L', 'T'}, LineType, UpTo(3), "a line type, a pattern length and a mode, each optional"},
    {{'U', 'L'}, UserLineType, UpTo(21), "an index and up to 20 gaps"},
    {{'P', 'W'}, PenWidth, UpTo(2), "a width and a pen, each optional"},
    {{'P', 'T'}, PenThickness, UpTo(1), "an optional thickness"},
    {{'W', 'U'}, WidthUnit, UpTo(1), "an optional unit"},
    {{'I', 'N'}, Initialize, UpTo(1), "an optional kind"},
    {{'D', 'F'}, Defaults, B(0), "no parameters"},
    {{'I', 'P'}, InputP1P2, B(0) | B(2) | B(4), "no point, P1, or P1 and P2"},
    {{'I', 'R'}, InputRelativeP1P2, B(0) | B(2) | B(4), "no point, P1, or P1 and P2"},
    {{'S', 'C'},
     Scale,
     B(0) | B(4) | B(5) | B(6) | B(7),
     "no parameters, or xmin, xmax, ymin, ymax, a type and for type 1 left and bottom"},
    {{'I', 'W'}, InputWindow, B(0) | B(4), "no parameters or two corners"},
    {{'R', 'O'}, Rotate, UpTo(1), "an optional angle"},
    {{'P', 'S'}, PlotSize, UpTo(2), "a length and a width, each optional"},
    {{'S', 'P'}, SelectPen, UpTo(1), "an optional pen"},
    {{'P', 'C'}, PenColour, B(0) | B(1) | B(4), "no parameters, a pen, or a pen and its red, green and blue"},
    {{'P', 'G'}, AdvancePage, UpTo(1), "an optional number"},
    {{'F', 'R'}, AdvancePage, UpTo(1), "an optional number"},
    {{'B', 'P'}, BeginPlot, kOwn, ""},
    {{'C', 'O'}, Comment, kOwn, ""},
    {{'M', 'G'}, Message, kOwn, ""},
    {{'L', 'B'}, LabelText, kOwn, ""},
    {{'B', 'L'}, BufferLabel, kOwn, ""},
    {{'D', 'T'}, DefineTerminator, kOwn, ""},
    {{'S', 'I'}, AbsoluteSize, kOwn, ""},
    {{'S', 'R'}, RelativeSize, kOwn, ""},
    {{'D', 'I'}, AbsoluteDirection, kOwn, ""},
    {{'D', 'R'}, RelativeDirection, kOwn, ""},
    {{'S', 'L'}, CharacterSlant, kOwn, ""},
    {{'L', 'O'}, LabelOrigin, kOwn, ""},
    {{'E', 'S'}, ExtraSpace, kOwn, ""},
    {{'C', 'P'}, CharacterPlot, kOwn, ""},
    {{'S', 'D'}, StandardFont, kOwn, ""},
    {{'A', 'D'}, AlternateFont, kOwn, ""},
    {{'S', 'S'}, SelectFont, kOwn, ""},
    {{'S', 'A'}, SelectFont, kOwn, ""},
    {{'C', 'S'}, CharacterSet, kOwn, ""},
    {{'C', 'A'}, CharacterSet, kOwn, ""},
    {{'F', 'I'}, FontChoice, kOwn, ""},
    {{'F', 'N'}, FontChoice, kOwn, ""},
    {{'S', 'B'}, FontChoice, kOwn, ""},
    {{'S', 'M'}, SymbolMode, kOwn, ""},
    {{'W', 'D'}, DisplayText, kOwn, ""},
    // Nothing the pen draws changes: transparency, merging and pixel placement, line ends and
    // joins, quality, sorting, media; the cutter; speeds, forces and pen handling; the plotter's
    // answers to the host (O.), input masks, digitizing and keys.
    {{'T', 'R'}, NoEffect, kOwn, ""},
    {{'L', 'A'}, NoEffect, kOwn, ""},
    {{'M', 'C'}, NoEffect, kOwn, ""},
    {{'P', 'P'}, NoEffect, kOwn, ""},
    {{'Q', 'L'}, NoEffect, kOwn, ""},
    {{'S', 'T'}, NoEffect, kOwn, ""},
    {{'M', 'T'}, NoEffect, kOwn, ""},
    {{'E', 'C'}, NoEffect, kOwn, ""},
    {{'O', 'E'}, NoEffect, kOwn, ""},
    {{'O', 'I'}, NoEffect, kOwn, ""},
    {{'O', 'S'}, NoEffect, kOwn, ""},
    {{'O', 'P'}, NoEffect, kOwn, ""},
    {{'O', 'H'}, NoEffect, kOwn, ""},
    {{'O', 'W'}, NoEffect, kOwn, ""},
    {{'O', 'A'}, NoEffect, kOwn, ""},
    {{'O', 'C'}, NoEffect, kOwn, ""},
    {{'O', 'D'}, NoEffect, kOwn, ""},
    {{'O', 'F'}, NoEffect, kOwn, ""},
    {{'O', 'G'}, NoEffect, kOwn, ""},
    {{'O', 'K'}, NoEffect, kOwn, ""},
    {{'O', 'L'}, NoEffect, kOwn, ""},
    {{'O', 'O'}, NoEffect, kOwn, ""},
    {{'O', 'T'}, NoEffect, kOwn, ""},
    {{'I', 'M'}, NoEffect, kOwn, ""},
    {{'D', 'C'}, NoEffect, kOwn, ""},
    {{'D', 'P'}, NoEffect, kOwn, ""},
    {{'N', 'R'}, NoEffect, kOwn, ""},
    {{'G', 'C'}, NoEffect, kOwn, ""},
    {{'K', 'Y'}, NoEffect, kOwn, ""},
    {{'V', 'S'}, NoEffect, kOwn, ""},
    {{'V', 'A'}, NoEffect, kOwn, ""},
    {{'V', 'N'}, NoEffect, kOwn, ""},
    {{'F', 'S'}, NoEffect, kOwn, ""},
    {{'A', 'S'}, NoEffect, kOwn, ""},
    {{'C', 'V'}, NoEffect, kOwn, ""},
    {{'A', 'P'}, NoEffect, kOwn, ""},
    // The rest of the character group is not read.
    {{'D', 'V'}, LabelSetting, kOwn, ""},
    {{'T', 'D'}, LabelSetting, kOwn, ""},
    {{'L', 'M'}, LabelSetting, kOwn, ""},
    {{'C', 'C'}, LabelSetting, kOwn, ""},
    {{'C', 'M'}, LabelSetting, kOwn, ""},
    {{'U', 'C'}, LabelSetting, kOwn, ""},
    {{'D', 'L'}, LabelSetting, kOwn, ""},
    {{'P', 'B'}, LabelSetting, kOwn, ""},
    {{'C', 'F'}, LabelSetting, kOwn, ""},
};

// The pair read as a two-digit number in base 26: AA is 0, PA is 15 * 26 + 0 = 390, ZZ is 675.
// Only capitals stay within the 676 slots and give each pair its own.
int Index(char a, char b) { return (a - 'A') * 26 + (b - 'A'); }

}  // namespace

// Looks a mnemonic up in one step instead of searching the rows. The result points into the
// constant table, so it stays valid for the whole run and is not the caller's to free; it is null
// for a pair without a row, which callers have to check.
const HpglCommand* FindHpglCommand(char a, char b) {
  // Built by the lambda on the first call and kept for all later ones.
  static const std::array<const HpglCommand*, 26 * 26> index = [] {
    // The braces set every slot to null, which is what marks a pair as unknown.
    std::array<const HpglCommand*, 26 * 26> t{};
    // By reference, so that the address stored is the table row's and not that of a loop copy that
    // is soon gone.
    for (const HpglCommand& c : kCommands) t[std::size_t(Index(c.name[0], c.name[1]))] = &c;
    return t;
  }();
  // Has to come before Index: 'a', 'A' would give 32 * 26 = 832, past the end, and 'A', 'a' would
  // give 32, the slot of BG.
  if (a < 'A' || a > 'Z' || b < 'A' || b > 'Z') return nullptr;
  return index[std::size_t(Index(a, b))];
}
