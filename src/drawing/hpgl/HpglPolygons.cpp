// The polygon buffer of HP-GL/2 (PM, EP, FP and the shapes that use it): its rings, their
// edges drawn with the current line type and their fill with the current fill type.
#include <algorithm>

#include "drawing/model/Hatch.h"
#include "drawing/hpgl/HpglFrame.h"
#include "drawing/hpgl/HpglInterpreter.h"

void HpglInterpreter::StartPolygon() {
  state.polygon = {};
  state.polygon.vertices.push_back({state.pen, false});
  state.polygon.starts.push_back(0);
  pen.Lift();
}

// The move after a closed ring starts the next one where it ends, as a pen-up move whatever
// the pen: it is no edge of either ring.
void HpglInterpreter::AddPolygonPoint(PointF p, bool down) {
  HpglPolygon& g = state.polygon;
  if (g.vertices.size() + 2 > kMaxPolygonPoints) {
    if (!g.overflowed) Warn("a polygon of more than " + std::to_string(kMaxPolygonPoints) + " points is cut off there");
    g.overflowed = true;
    return;
  }
  if (g.ringDone || g.starts.empty()) {
    g.starts.push_back(std::uint32_t(g.vertices.size()));
    g.ringDone = false;
    down = false;
  }
  g.vertices.push_back({p, down});
}

// PM1 and PM2: the ring is closed back to its first point, where the pen is then. The closing
// point is stored with the pen as it is, as any other: EP draws the edge to it only if the pen
// was down (libplot lifts the pen before PM2 to leave an open path open).
void HpglInterpreter::ClosePolygonRing() {
  HpglPolygon& g = state.polygon;
  if (g.starts.empty() || g.ringDone) return;
  const std::size_t first = g.starts.back();
  if (g.vertices.size() - first >= 2) {
    const PointF start = g.vertices[first].p;
    if (!(g.vertices.back().p == start)) g.vertices.push_back({start, state.penDown});
    state.pen = start;
  }
  g.ringDone = true;
}

void HpglInterpreter::EdgePolygon() {
  const HpglPolygon& g = state.polygon;
  const double residue = state.residue;
  pen.Lift();
  for (std::size_t r = 0; r < g.starts.size(); ++r) {
    const std::size_t end = r + 1 < g.starts.size() ? g.starts[r + 1] : g.vertices.size();
    for (std::size_t i = g.starts[r] + 1; i < end && !out.outline.Full(); ++i) {
      if (g.vertices[i].down) pen.Line(g.vertices[i - 1].p, g.vertices[i].p);
      else pen.Lift();
    }
    pen.Lift();
  }
  state.residue = residue;
  if (state.penDown) pen.Dot(state.pen);
}

namespace {

// The pen's width in plotter units, the spacing of a solid fill's lines: at least 0.1 mm, the
// finest plotter pens' line, for a width of 0 (the thinnest line a printer can draw).
double PenSpacing(const HpglState& s) {
  const double w = s.penWidth[std::size_t(std::clamp(s.penNumber, 0, kPens - 1))];
  return std::max(w, 0.1 * kUnitsPerMm);
}

PolygonRings RingsOf(const HpglPolygon& polygon) {
  PolygonRings rings;
  rings.starts = polygon.starts;
  rings.points.reserve(polygon.vertices.size());
  for (const HpglVertex& v : polygon.vertices) rings.points.push_back(v.p);
  return rings;
}

}  // namespace

void HpglInterpreter::FillPolygonBuffer(bool evenOdd) {
  const HpglFill& f = state.fill;
  if (pen.muted) {
    pen.drawn = pen.drawn || state.polygon.vertices.size() > 2;
    return;
  }
  FillLinesRule rule;
  rule.evenOdd = evenOdd;
  bool hatch = false, cross = false;
  switch (f.type) {
    case 3:
    case 4: {
      const std::size_t i = f.type == 3 ? 0 : 1;
      rule.spacing = f.spacing[i] > 0 ? LengthToPlotter(state, f.spacing[i]) : Diagonal(state) / 100;
      rule.angle = f.angle[i];
      rule.anchored = true;
      rule.anchor = state.anchor;
      hatch = true;
      cross = f.type == 4;
      break;
    }
    case 10:
      if (f.level <= 0) return;
      rule.spacing = PenSpacing(state) * 100 / std::min(f.level, 100.0);
      break;
    case 2: rule.alternate = false; [[fallthrough]];
    default: rule.spacing = PenSpacing(state); break;
  }
  rule.spacing = std::max(rule.spacing, 1.0);
  const double residue = state.residue;
  pen.Lift();
  auto line = [&](PointF a, PointF b) {
    if (hatch) pen.Line(a, b);
    else pen.SolidLine(a, b);
    pen.Lift();
    return !out.outline.Full();
  };
  const PolygonRings rings = RingsOf(state.polygon);
  bool widened = FillPolygon(rings, rule, kMaxFillLines, line);
  if (cross) {
    rule.angle += 90;
    widened = FillPolygon(rings, rule, kMaxFillLines, line) || widened;
  }
  if (widened) Warn("a fill of more than " + std::to_string(kMaxFillLines) + " lines is drawn with wider spacing");
  state.residue = residue;
  if (state.penDown) pen.Dot(state.pen);
}
