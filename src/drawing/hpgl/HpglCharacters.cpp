// Labels and their settings: LB, DT, SI, SR, SL, DI, DR, LO, CP, ES; HP-GL/2's font commands SD,
// AD, SS, SA, CS, CA read for what gives a label's size and slant; the character commands that
// are not read.
#include <cmath>

#include "drawing/hpgl/HpglCommands.h"
#include "drawing/hpgl/HpglLabel.h"

namespace {

constexpr char kEtx = '\x03';
constexpr const char* kFontsIgnored =
    "label fonts' typefaces, weights and character sets are ignored: every label is drawn in the stroke font";

// The command's numbers, however many, quoted strings passed over: the character commands
// check their own counts, and a plotter ignores one it cannot use.
HpglArgs Numbers(HpglInterpreter& run) {
  HpglArgs a;
  for (;;) {
    double v;
    std::size_t at;
    const HpglParam p = run.tokens.NextParam(v, at);
    if (p == HpglParam::End) break;
    if (p == HpglParam::Bad) a.unusable = true;
    if (p == HpglParam::Number && a.n < HpglArgs::kMax) a.v[a.n++] = v;
  }
  return a;
}

void Ignored(HpglInterpreter& run, const HpglArgs& a) {
  run.Warn(std::string(run.name) + " with " + std::to_string(a.n) + (a.n == 1 ? " parameter" : " parameters") +
           " is ignored");
}

// DI, DR and LO set the carriage-return point where the pen is.
void CarriageReturnHere(HpglState& s) {
  s.label.carriageReturn = s.pen;
  s.label.leftAt = s.pen;
}

void Direction(HpglInterpreter& run, bool relative) {
  const HpglArgs a = Numbers(run);
  if (a.unusable) return run.IgnoreCommand();
  HpglLabelState& l = run.state.label;
  if (a.n == 0) {
    l.direction = {1, 0};
  } else if (a.n == 2 && (a.v[0] != 0 || a.v[1] != 0)) {
    l.direction = {a.v[0], a.v[1]};
  } else {
    return Ignored(run, a);
  }
  l.relativeDirection = relative && a.n == 2;
  CarriageReturnHere(run.state);
}

void Size(HpglInterpreter& run, HpglCharacterSize::Kind kind) {
  const HpglArgs a = Numbers(run);
  if (a.unusable) return run.IgnoreCommand();
  HpglCharacterSize& size = run.state.label.size;
  if (a.n == 0) {
    // SI; goes back to the font's size; SR; to HP-GL's 0.75 and 1.5 percent.
    size = kind == HpglCharacterSize::Absolute ? HpglCharacterSize{} : HpglCharacterSize{kind, 0.75, 1.5};
  } else if (a.n == 2 && a.v[0] != 0 && a.v[1] != 0) {
    size = {kind, a.v[0], a.v[1]};
  } else {
    Ignored(run, a);
  }
}

// SD and AD: kind and value pairs; 2 spacing, 3 pitch, 4 height, 5 posture are read, the
// symbol set, weight and typeface only checked for what the stroke font draws anyway.
void DefineFont(HpglInterpreter& run, int which) {
  const HpglArgs a = Numbers(run);
  if (a.unusable) return run.IgnoreCommand();
  if (a.n % 2) return Ignored(run, a);
  HpglFont f;
  bool ignored = false;
  for (int i = 0; i < a.n; i += 2) {
    const long kind = std::lround(a.v[i]);
    const double v = a.v[i + 1];
    switch (kind) {
      case 1: ignored |= v != 14 && v != 21 && v != 277; break;  // Latin 1, ASCII, Roman 8
      case 2: f.proportional = std::lround(v) == 1; break;
      case 3:
        if (v > 0) f.pitch = v;
        break;
      case 4:
        if (v > 0) f.points = v;
        break;
      case 5: f.italic = std::lround(v) == 1 || std::lround(v) == 2; break;
      case 6: ignored |= v != 0 && v != 9999; break;
      case 7: ignored |= v != 48 && v != 50; break;  // the stick and arc fonts
      default: ignored = true;
    }
  }
  if (ignored) run.Warn(kFontsIgnored);
  run.state.label.fonts[std::size_t(which)] = f;
  run.state.label.fontDefined = true;
}

// Control characters that end a label in DT's printing mode do what they do in its text.
bool ActsInLabel(char c) { return c == '\r' || c == '\n' || c == '\b' || static_cast<unsigned char>(c) >= 0x20; }

}  // namespace

void LabelText(HpglInterpreter& run, const HpglArgs&) {
  bool terminated;
  const std::string_view text = run.tokens.TakeText(run.state.label.terminator, terminated);
  run.PlotLabel(text, terminated && ActsInLabel(run.state.label.terminator));
}

void BufferLabel(HpglInterpreter& run, const HpglArgs&) {
  run.UnsupportedLabel(run.name);
  run.tokens.SkipText(run.state.label.terminator);
}

// DT t[,mode]: mode 0 prints a printing terminator, 1 does not; without a mode, HP-GL/2 does not
// and the older plotters do.
void DefineTerminator(HpglInterpreter& run, const HpglArgs&) {
  HpglLabelState& l = run.state.label;
  const char c = run.tokens.TakeCharacter();
  l.terminator = c ? c : kEtx;
  l.terminatorPrinted = false;
  if (!c) return;
  const HpglArgs a = Numbers(run);
  l.terminatorPrinted = a.n > 0 ? std::lround(a.v[0]) == 0 : !run.tokens.Hpgl2();
}

void AbsoluteSize(HpglInterpreter& run, const HpglArgs&) { Size(run, HpglCharacterSize::Absolute); }
void RelativeSize(HpglInterpreter& run, const HpglArgs&) { Size(run, HpglCharacterSize::Relative); }
void AbsoluteDirection(HpglInterpreter& run, const HpglArgs&) { Direction(run, false); }
void RelativeDirection(HpglInterpreter& run, const HpglArgs&) { Direction(run, true); }

void CharacterSlant(HpglInterpreter& run, const HpglArgs&) {
  const HpglArgs a = Numbers(run);
  if (a.unusable) return run.IgnoreCommand();
  if (a.n > 1) return Ignored(run, a);
  run.state.label.slant = a.Or(0, 0);
}

void LabelOrigin(HpglInterpreter& run, const HpglArgs&) {
  const HpglArgs a = Numbers(run);
  if (a.unusable) return run.IgnoreCommand();
  const long origin = std::lround(a.Or(0, 1));
  if (a.n > 1 || !ValidOrigin(origin)) {
    return run.Warn("LO of a position other than 1 to 9 or 11 to 19 is ignored");
  }
  run.state.label.origin = int(origin);
  CarriageReturnHere(run.state);
}

void ExtraSpace(HpglInterpreter& run, const HpglArgs&) {
  const HpglArgs a = Numbers(run);
  if (a.unusable) return run.IgnoreCommand();
  if (a.n > 2) return Ignored(run, a);
  run.state.label.extra = {a.Or(0, 0), a.Or(1, 0)};
}

// CP spaces, lines: cells along the label and lines up from the pen, a line feed moving the
// carriage-return point with it; CP; a carriage return and a line feed.
void CharacterPlot(HpglInterpreter& run, const HpglArgs&) {
  const HpglArgs a = Numbers(run);
  if (a.unusable) return run.IgnoreCommand();
  HpglState& s = run.state;
  if (a.n != 0 && a.n != 2) return Ignored(run, a);
  if (s.polygonMode) return run.Warn("CP in polygon mode is ignored");
  const LabelFrame f = FrameOf(s, run.tokens.Hpgl2());
  run.CarriageReturnFromPen();
  PointF& cr = s.label.carriageReturn;
  const double lines = a.n ? a.v[1] : -1;
  if (a.n == 0) s.pen = cr;
  s.pen = f.At(s.pen, a.n ? a.v[0] * f.advance : 0, lines * f.line);
  cr = f.At(cr, 0, lines * f.line);
  s.label.leftAt = s.pen;
  run.pen.Lift();
  if (s.penDown) run.pen.Dot(s.pen);
}

void StandardFont(HpglInterpreter& run, const HpglArgs&) { DefineFont(run, 0); }
void AlternateFont(HpglInterpreter& run, const HpglArgs&) { DefineFont(run, 1); }

void SelectFont(HpglInterpreter& run, const HpglArgs&) {
  run.tokens.SkipParams();
  run.state.label.font = run.name[1] == 'A' ? 1 : 0;
}

// CS and CA: character sets other than set 0 (ASCII) are drawn as the stroke font has them.
void CharacterSet(HpglInterpreter& run, const HpglArgs&) {
  const HpglArgs a = Numbers(run);
  if (a.unusable) return run.IgnoreCommand();
  if (a.Or(0, 0) != 0) run.Warn(kFontsIgnored);
}

void FontChoice(HpglInterpreter& run, const HpglArgs&) {
  run.tokens.SkipParams();
  run.Warn(kFontsIgnored);
}

// SM c: c at every point of the moves after it; SM; ends symbol mode.
void SymbolMode(HpglInterpreter& run, const HpglArgs&) {
  const char c = run.tokens.TakeCharacter();
  run.state.label.symbol = c;
  if (c) run.tokens.SkipParams();
}

// Text for the plotter's display, not the paper.
void DisplayText(HpglInterpreter& run, const HpglArgs&) { run.tokens.SkipText(run.state.label.terminator); }

void LabelSetting(HpglInterpreter& run, const HpglArgs&) {
  run.UnsupportedLabel(run.name);
  run.tokens.SkipParams();
}
