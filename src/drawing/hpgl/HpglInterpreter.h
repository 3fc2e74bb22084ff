#pragma once
// One reading of an HP-GL file: the tokenizer's commands run one by one against the state, each
// by a small function found in the command table. What a command draws goes through the pen,
// or into the polygon buffer in polygon mode.
// As a plotter reports an error and goes on, a command given too many parameters runs with the
// first ones, and one given too few or unusable ones is ignored (a coordinate list from there
// on), each named once in a warning. Content that is not HP-GL at all is refused where it first
// went wrong: when out-of-place characters are not rare among the commands read, or when what
// was read draws nothing.
#include <string>
#include <string_view>
#include <vector>

#include "drawing/hpgl/HpglPen.h"
#include "drawing/hpgl/HpglState.h"
#include "drawing/hpgl/HpglTokenizer.h"
#include "drawing/model/PenPalette.h"
#include "drawing/model/ReadOutcome.h"

class HpglInterpreter;
struct LabelFrame;

// A command's numbers as its table entry collected them; commands that read their own
// parameters (coordinate lists, text, PE) get none.
struct HpglArgs {
  static constexpr int kMax = 21;
  double v[kMax];
  int n = 0;
  bool unusable = false;  // a number beyond 1e9 was among them
  double Or(int i, double otherwise) const { return i < n ? v[i] : otherwise; }
};

using HpglHandler = void (*)(HpglInterpreter& run, const HpglArgs& args);

struct HpglCommand {
  char name[2];
  HpglHandler run;
  // Bit n set: the command takes n numbers; 0 for a command that reads its own parameters.
  unsigned counts;
  const char* takes;  // "a radius and an optional chord angle", for the refusal
};

// The table; nullptr for a command that is not read.
const HpglCommand* FindHpglCommand(char a, char b);

class HpglInterpreter {
public:
  explicit HpglInterpreter(std::string_view text);
  ReadOutcome Read();

  // For the commands.
  HpglTokenizer tokens;
  OutlineRead out;
  HpglState state;
  HpglPen pen{out.outline, state};
  std::size_t at = 0;  // the running command's offset
  char name[3] = {};   // and its name
  // A command asked for more moves than a drawing may have points (an arc of millions of
  // turns, dashed so that few of its chords leave points): the file is refused as too large.
  bool overLimit = false;

  // A fault at the running command, kept when it is the file's first.
  void Fault(const std::string& reason) { tokens.Fault(at, reason); }
  void Warn(const std::string& text) { out.warnings.Add(text); }
  // A label command that is not read, for one warning naming them all; the same for any other
  // command.
  void UnsupportedLabel(const char* command);
  void Unsupported();
  // The running command is ignored (from here on, for a list) for too few or unusable
  // parameters.
  void IgnoreCommand();
  // The running command's last coordinates make no whole point or curve and are dropped.
  void DropLeftover();

  // A label's text (HpglLabelPlot.cpp), terminated or cut off by the end of the file; the pen
  // is left where the plotter leaves it.
  void PlotLabel(std::string_view text, bool terminated);
  // SM's symbol centred on the pen, which stays there; the label settings are left as they were.
  void PlotSymbol();
  // Where a label or CP starts after the pen was moved by another command, a carriage return
  // goes back to the pen.
  void CarriageReturnFromPen();

  // Moves in plotter units with the pen as it is, into the polygon buffer in polygon mode.
  void MoveTo(PointF p);
  void PenDown();
  void PenUp();
  // Coordinate pairs up to the command's end, in current units, absolute or relative as the
  // state says after begin, which runs before the first move (or alone, without pairs); a
  // command whose first parameter is unusable is ignored, begin too.
  void MovesThrough(void (*begin)(HpglInterpreter&));
  // Cubic Béziers from the pen, three points each up to the command's end: absolute, or each
  // relative to its own start.
  void BeziersThrough(bool relative);
  void Bezier(PointF c1, PointF c2, PointF end);
  // From the pen around centre by sweep degrees (counter-clockwise when positive), in chords
  // of the chord angle or deviation that tolerance gives.
  void Arc(PointF centre, double sweepDegrees, double tolerance);
  // A circle about the pen, drawn with the pen down and the pen back at the centre after.
  void Circle(double radius, double tolerance);
  double ChordAngle(double tolerance, double radius) const;

  // The polygon buffer.
  void StartPolygon();
  void ClosePolygonRing();
  void AddPolygonPoint(PointF p, bool down);
  void EdgePolygon();
  void FillPolygonBuffer(bool evenOdd);

  // Pages: PG after something is drawn ends the plotted page.
  void EndPage();

  // Pens (HpglPenSelect.cpp): the pen numbered n taken up (SP, PE's pen), false when n is
  // beyond the pens a plotter has; the outline's pen set to the selected pen's colour, after
  // SP or a PC that changed it. Pen 0 is none: nothing is drawn until another is taken.
  bool TakePen(long n);
  void ChoosePen();
  PenPalette palette;

private:
  void Dispatch(const HpglHead& head);
  bool Collect(const HpglCommand& c, HpglArgs& args);
  bool Usable(HpglParam p, std::size_t at);
  void Skipped(const HpglHead& head);
  bool NotHpgl() const;
  ReadOutcome Refusal() const;
  void Finish();
  bool PlotCharacter(char32_t c, PointF cell, const LabelFrame& f);
  void MissingCharacter(char32_t c);
  std::string MissingWarning() const;

  std::vector<std::string> skipped_, labels_, extra_, ignored_, leftover_;
  std::size_t skippedSlot_ = 0, labelSlot_ = 0, missingSlot_ = 0, extraSlot_ = 0, ignoredSlot_ = 0, leftoverSlot_ = 0;
  std::size_t commandsRead_ = 0;  // from the table, comments aside
  // The characters of labels that no face has: the first few, how many, and which were met.
  std::u32string missing_;
  std::size_t missingCount_ = 0;
  std::vector<bool> missingSeen_;
  Outline glyph_;  // a character's strokes in em, before they are placed
  int pagesAfter_ = 0;
};
