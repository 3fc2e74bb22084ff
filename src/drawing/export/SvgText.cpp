/*
 * Writes each pen as a group and each lowering as one path element. Travel only stores the
 * position, Down opens the path there, Draw adds points and Up closes the element, so the calls
 * must come in that order. Pen ends the group before it, and End the last one.
 */
#include "drawing/export/SvgText.h"

#include "drawing/export/NumberText.h"

namespace {

// What may stand in an attribute's value.
std::string Escaped(const std::string& s) {
  std::string e;
  for (char c : s) {
    switch (c) {
      case '&': e += "&amp;"; break;
      case '<': e += "&lt;"; break;
      case '>': e += "&gt;"; break;
      case '"': e += "&quot;"; break;
      default: e += c;
    }
  }
  return e;
}

}  // namespace

// Three decimals or more: a step of 0.001 mm takes 4, as log10(2 / 0.001) is about 3.3.
SvgText::SvgText(TextTarget target) : t_(target), decimals_(DecimalsFor(target.sheet.stepMm, 3)) {}

void SvgText::Point(PointMm p) {
  char text[2 * kNumberChars + 2];
  char* end = WriteNumber(text, p.x, decimals_);
  *end++ = ' ';
  end = WriteNumber(end, p.y, decimals_);
  t_.out.append(text, end);
}

void SvgText::Begin() {
  const std::string w = NumberText(t_.sheet.widthMm, decimals_), h = NumberText(t_.sheet.heightMm, decimals_);
  t_.out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  t_.out += "<!-- " + Escaped(t_.name) + ", exported by gryx -->\n";
  t_.out += "<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" width=\"" +
            w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h + "\">\n";
}

void SvgText::Pen(const ExportPen& pen) {
  if (inGroup_) t_.out += "</g>\n";
  inGroup_ = true;
  const std::string number = std::to_string(pen.number);
  t_.out += "<g inkscape:groupmode=\"layer\" id=\"layer" + number + "\" inkscape:label=\"" + number + " " +
            Escaped(pen.name) + "\" fill=\"none\" stroke=\"" + pen.colour +
            "\" stroke-width=\"0.3\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
}

void SvgText::Travel(PointMm to) { at_ = to; }

void SvgText::Down() {
  t_.out += "<path d=\"M";
  Point(at_);
  drawn_ = 0;
}

void SvgText::Draw(PointMm to) {
  // One L covers the pairs after it too: "M0 0 L1 1 2 2".
  t_.out += drawn_++ == 0 ? " L" : " ";
  Point(to);
}

// M alone draws nothing; h0 adds the segment of no length that a dot needs.
void SvgText::Up() { t_.out += drawn_ == 0 ? " h0\"/>\n" : "\"/>\n"; }

void SvgText::End() {
  if (inGroup_) t_.out += "</g>\n";
  t_.out += "</svg>\n";
}
