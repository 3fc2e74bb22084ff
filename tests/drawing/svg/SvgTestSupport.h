#pragma once
// Outlines written as short path texts, for the tables of the SVG reader's tests:
// "M0,0 L10,0 C1,2 3,4 5,6", numbers rounded to three decimals.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "drawing/model/Outline.h"
#include "drawing/svg/SvgPathSink.h"
#include "drawing/svg/SvgReader.h"

// Without the locale (the tests run with a decimal comma).
inline std::string Number(double v) {
  double r = std::round(v * 1000) / 1000;
  if (r == 0) r = 0;  // no "-0"
  char b[32];
  const auto end = std::to_chars(b, b + sizeof b, r).ptr;
  return std::string(b, end);
}

inline std::string PointText(PointF p) { return Number(p.x) + "," + Number(p.y); }

// A command letter and its points (built up, as "M" + text sets off a false -Wrestrict in GCC 12).
inline std::string Command(char letter, std::initializer_list<PointF> points) {
  std::string s(1, letter);
  bool first = true;
  for (PointF p : points) {
    if (!first) s += ' ';
    s += PointText(p);
    first = false;
  }
  return s;
}

inline std::string PathText(const Outline& o) {
  std::string s;
  o.ForEachPiece([&](PieceKind k, PointF, const PointF* q) {
    if (!s.empty()) s += ' ';
    switch (k) {
      case PieceKind::Move: s += Command('M', {q[0]}); break;
      case PieceKind::Line: s += Command('L', {q[0]}); break;
      case PieceKind::Cubic: s += Command('C', {q[0], q[1], q[2]}); break;
      case PieceKind::Arc: s += 'A'; break;
    }
  });
  return s;
}

// The same text for what is drawn to a sink.
class TextSink final : public SvgPathSink {
public:
  std::string text;
  void MoveTo(PointF p) override { Add(Command('M', {p})); }
  void LineTo(PointF p) override { Add(Command('L', {p})); }
  void CubicTo(PointF c1, PointF c2, PointF e) override { Add(Command('C', {c1, c2, e})); }
  void Close() override { Add("Z"); }

private:
  void Add(const std::string& s) {
    if (!text.empty()) text += ' ';
    text += s;
  }
};

// An SVG document of 100 x 100 px around the body.
inline std::string Doc(std::string_view body, std::string_view rootAttributes = R"(width="100" height="100")") {
  return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )") +
         std::string(rootAttributes) + ">" + std::string(body) + "</svg>";
}

// Every outline plotted, covered or not: what the reader's tests of shapes, styles and clips
// assert (SvgHidingTest tests the hiding).
inline SvgReadOptions AllOutlines() {
  SvgReadOptions options;
  options.hiding.hide = false;
  return options;
}

// What the reader draws, as path text; the refusal's reason when it refuses.
inline std::string Drawn(std::string_view svg, std::vector<std::string>* warnings = nullptr,
                         const SvgReadOptions& options = AllOutlines()) {
  const ReadOutcome r = ReadSvg(svg, options);
  if (!r) return "refused: " + r.reason();
  if (warnings) *warnings = r->warnings.texts;
  return PathText(r->outline);
}
