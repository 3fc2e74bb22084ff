#include "drawing/export/GcodeText.h"

#include <algorithm>

#include "drawing/export/NumberText.h"

GcodeText::GcodeText(TextTarget target, const GcodeProfile& profile)
    : t_(target), p_(profile), decimals_(DecimalsFor(target.sheet.stepMm, 3)) {}

void GcodeText::Line(std::string_view text) { (t_.out += text) += '\n'; }

void GcodeText::Begin() {
  std::string head = "; " + t_.name + ", exported by gryx for " + std::string(p_.name) + ": ";
  head += NumberText(t_.sheet.widthMm, 2) + " x " + NumberText(t_.sheet.heightMm, 2) + " mm";
  Line(head);
  Line("G21 ; millimetres");
  Line("G90 ; absolute");
  PenTo(false);
}

void GcodeText::Pen(const ExportPen& pen) {
  const std::string number = std::to_string(pen.number);
  if (firstPen_) {
    firstPen_ = false;
    return Line("; pen " + number + ": " + pen.name);
  }
  if (p_.toolChange) return Line("T" + number + " M6 ; pen " + number + ": " + pen.name);
  Line("M0 ; pen " + number + ": " + pen.name);
}

// A line put together on the stack and appended once: millions of them make a plot.
void GcodeText::Move(const char* code, PointMm to) {
  char line[3 * kNumberChars + 16];
  char* p = std::copy(code, code + 2, line);
  p = std::copy_n(" X", 2, p);
  p = WriteNumber(p, to.x, decimals_);
  p = std::copy_n(" Y", 2, p);
  p = WriteNumber(p, t_.sheet.heightMm - to.y, decimals_);
  if (code[1] == '1' && !fed_) {
    p = std::copy_n(" F", 2, p);
    p = WriteNumber(p, p_.feed, 0);
    fed_ = true;
  }
  *p++ = '\n';
  t_.out.append(line, p);
  at_ = to;
}

void GcodeText::Dwell() {
  if (p_.dwell <= 0) return;
  Line("G4 P" + (p_.dwellInMs ? NumberText(p_.dwell * 1000, 0) : NumberText(p_.dwell, 3)));
}

void GcodeText::PenTo(bool down) {
  const double level = down ? p_.down : p_.up;
  switch (p_.penBy) {
    case GcodePenBy::SpindleS: Line("M3 S" + NumberText(level)); break;
    case GcodePenBy::ZAxis:
      Line(down ? "G1 Z" + NumberText(level) + " F" + NumberText(p_.penFeed, 0) : "G0 Z" + NumberText(level));
      break;
    case GcodePenBy::MarlinServo: Line("M280 P0 S" + NumberText(level)); break;
    case GcodePenBy::Laser: Line(down ? "M4 S" + NumberText(level) : "M5"); break;
  }
  Dwell();
}

void GcodeText::Travel(PointMm to) { Move("G0", to); }

void GcodeText::Down() {
  PenTo(true);
  fed_ = drew_ = false;
}

void GcodeText::Draw(PointMm to) {
  Move("G1", to);
  drew_ = true;
}

void GcodeText::Up() {
  if (!drew_) Move("G1", at_);
  PenTo(false);
}

void GcodeText::End() {
  Line("; park");
  PenTo(false);
  Move("G0", {0, t_.sheet.heightMm});
  if (p_.endsWithM2) Line("M2");
}
