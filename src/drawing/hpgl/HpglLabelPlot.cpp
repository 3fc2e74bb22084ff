// Plotting a label: its characters in the sans face, one cell each, with the carriage return,
// line feed, backspace and shift-out/shift-in moving the pen as a plotter does.
#include <algorithm>
#include <cmath>

#include "drawing/text/Glyphs.h"
#include "drawing/hpgl/HpglLabel.h"
#include "drawing/hpgl/HpglInterpreter.h"
#include "drawing/text/LabelText.h"

namespace {

constexpr char32_t kBackspace = 0x08, kLineFeed = 0x0A, kCarriageReturn = 0x0D;
constexpr char32_t kShiftOut = 0x0E, kShiftIn = 0x0F;
constexpr char32_t kLastCode = 0x10FFFF;
// The plotter's character is as wide as the face's H, whose ink is two thirds of a capital's
// height: so a label at the default size keeps the face's own shapes.
constexpr double kCharacterEm = kCapHeightEm * 2 / 3;
constexpr std::size_t kMissingNamed = 5;

bool Control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// The cells of the line from at up to its carriage return, for LO.
double CellsOfLine(const LabelText& text, std::size_t at) {
  double n = 0;
  char32_t c;
  while (text.Next(at, c) && c != kCarriageReturn) {
    if (c == kBackspace) --n;
    else if (!Control(c)) ++n;
  }
  return n;
}

PointF Moved(PointF p, PointF d, double by) { return {p.x + d.x * by, p.y + d.y * by}; }

}  // namespace

void HpglInterpreter::CarriageReturnFromPen() {
  HpglLabelState& l = state.label;
  if (!(l.leftAt && *l.leftAt == state.pen)) l.carriageReturn = state.pen;
}

void HpglInterpreter::PlotLabel(std::string_view bytes, bool terminated) {
  HpglLabelState& l = state.label;
  CarriageReturnFromPen();
  const LabelText text(bytes,
                       terminated && l.terminatorPrinted ? char32_t(static_cast<unsigned char>(l.terminator)) : 0);
  LabelFrame f = FrameOf(state, tokens.Hpgl2());
  const PointF before = state.pen;
  PointF at = state.pen;  // the next cell's origin before LO moves the line
  // LO places each line by its own length, as if it were a label of its own.
  auto lineShift = [&](std::size_t from) {
    const PointF o = OriginShift(f, l.origin, CellsOfLine(text, from));
    return f.At({0, 0}, o.x, o.y);
  };
  PointF shift = lineShift(0);
  bool drew = false;
  char32_t c;
  for (std::size_t i = 0; !out.outline.Full() && text.Next(i, c);) {
    switch (c) {
      case kCarriageReturn:
        at = l.carriageReturn;
        shift = lineShift(i);
        break;
      case kLineFeed:
        at = Moved(at, f.up, -f.line);
        l.carriageReturn = Moved(l.carriageReturn, f.up, -f.line);
        break;
      case kBackspace: at = Moved(at, f.along, -f.advance); break;
      case kShiftOut:
      case kShiftIn:
        l.font = c == kShiftOut ? 1 : 0;
        f = FrameOf(state, tokens.Hpgl2());
        break;
      default:
        if (Control(c) || !HasGlyph(c)) MissingCharacter(c);
        else if (c != U' ' && c != 0xA0) drew = PlotCharacter(c, {at.x + shift.x, at.y + shift.y}, f) || drew;
        if (!Control(c)) at = Moved(at, f.along, f.advance);
    }
  }
  state.pen = RunsOn(l.origin) ? at : before;
  l.leftAt = state.pen;
  // The pen is raised for the label and goes back down after it where it was down.
  if (state.polygonMode) {
    if (!(state.pen == before)) AddPolygonPoint(state.pen, false);
  } else if (drew || !(state.pen == before)) {
    pen.Lift();
    if (state.penDown) pen.Dot(state.pen);
  }
}

void HpglInterpreter::PlotSymbol() {
  HpglLabelState& l = state.label;
  const HpglLabelState kept = l;
  l.origin = 5;
  PlotLabel(std::string_view(&kept.symbol, 1), false);
  l.origin = kept.origin;
  l.carriageReturn = kept.carriageReturn;
  l.leftAt = kept.leftAt;
}

// The glyph's ink centred in the character's width, a capital as high as the character; ink
// wider than the character (M, W, m) is narrowed to it, so that every character keeps to its
// cell as a plotter's own font does. False for a glyph without ink.
bool HpglInterpreter::PlotCharacter(char32_t c, PointF cell, const LabelFrame& f) {
  glyph_.Clear();
  AppendGlyph(Face::Sans, c, Affine{}, glyph_);
  if (glyph_.Empty()) return false;
  double left = INFINITY, right = -INFINITY;
  glyph_.ForEachPiece(
      [&](PieceKind, PointF, const PointF* q) { left = std::min(left, q[0].x), right = std::max(right, q[0].x); });
  const double sy = f.height / kCapHeightEm;
  double sx = f.width / kCharacterEm;
  if (std::abs(sx) * (right - left) > std::abs(f.width)) sx = f.width / (right - left);
  const double centre = (left + right) / 2;
  auto map = [&](PointF p) {
    const double y = -p.y * sy;
    return f.At(cell, (p.x - centre) * sx + f.width / 2 + f.slant * y, y);
  };
  PointF last{};
  glyph_.ForEachPiece([&](PieceKind k, PointF, const PointF* q) {  // glyphs are lines
    const PointF p = map(q[0]);
    const bool move = k == PieceKind::Move;
    if (state.polygonMode) AddPolygonPoint(p, !move);
    else if (move) pen.Lift();
    else pen.SolidLine(last, p);
    last = p;
  });
  return true;
}

void HpglInterpreter::MissingCharacter(char32_t c) {
  if (missingSeen_.empty()) {
    missingSeen_.resize(kLastCode + 1);
    missingSlot_ = out.warnings.texts.size();
    out.warnings.texts.emplace_back();  // filled in at the end, where first met
  }
  if (missingSeen_[c]) return;
  missingSeen_[c] = true;
  if (missing_.size() < kMissingNamed) missing_ += c;
  ++missingCount_;
}

std::string HpglInterpreter::MissingWarning() const {
  std::string s = "label characters not in the stroke font are left out: ";
  for (std::size_t i = 0; i < missing_.size(); ++i) s += (i ? ", " : "") + NamedCharacter(missing_[i]);
  if (missingCount_ > missing_.size()) s += " and " + std::to_string(missingCount_ - missing_.size()) + " more";
  return s;
}
