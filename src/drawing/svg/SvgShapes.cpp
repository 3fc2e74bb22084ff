/*
 * Draws a shape of any kind into a sink. DrawShape chooses by kind; what the numbers in v mean
 * depends on that kind, while paths and point lists are parsed from text and are the ones that can
 * report an error. RectRadii settles a rect's corner radii, which DrawRect uses without limiting
 * them.
 */
#include "drawing/svg/SvgShapes.h"

#include <algorithm>

#include "drawing/svg/SvgPathData.h"

namespace {

void DrawRect(const double* v, SvgPathSink& s) {
  const double x = v[0], y = v[1], w = v[2], h = v[3], rx = v[4], ry = v[5];
  // One zero radius is enough to make all the corners square.
  if (!(rx > 0) || !(ry > 0)) {
    s.MoveTo({x, y});
    s.LineTo({x + w, y});
    s.LineTo({x + w, y + h});
    s.LineTo({x, y + h});
    s.Close();
    return;
  }
  auto corner = [&](PointF from, PointF to) { DrawArc(s, from, rx, ry, 0, false, true, to); };
  // Starts after the top left corner and runs clockwise on the screen, the sweep the corner arcs
  // use.
  s.MoveTo({x + rx, y});
  s.LineTo({x + w - rx, y});
  corner({x + w - rx, y}, {x + w, y + ry});
  s.LineTo({x + w, y + h - ry});
  corner({x + w, y + h - ry}, {x + w - rx, y + h});
  s.LineTo({x + rx, y + h});
  corner({x + rx, y + h}, {x, y + h - ry});
  s.LineTo({x, y + ry});
  corner({x, y + ry}, {x + rx, y});
  s.Close();
}

void DrawEllipse(double cx, double cy, double rx, double ry, SvgPathSink& s) {
  // Four quarters, because DrawArc draws nothing between equal points, so one arc could not go all
  // the way round. The first point is repeated to end exactly where it began.
  const PointF p[] = {{cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}, {cx, cy - ry}, {cx + rx, cy}};
  s.MoveTo(p[0]);
  for (int i = 0; i < 4; ++i) DrawArc(s, p[i], rx, ry, 0, false, true, p[i + 1]);
  s.Close();
}

void DrawOutline(const Outline& o, SvgPathSink& s) {
  o.ForEachPiece([&](PieceKind k, PointF, const PointF* q) {
    switch (k) {
      case PieceKind::Move: s.MoveTo(q[0]); break;
      case PieceKind::Line: s.LineTo(q[0]); break;
      case PieceKind::Cubic: s.CubicTo(q[0], q[1], q[2]); break;
      case PieceKind::Arc: break;  // the SVG reader makes none
    }
  });
}

}  // namespace

bool DrawShape(const SvgShape& shape, SvgPathSink& sink) {
  const double* v = shape.v;
  switch (shape.kind) {
    case SvgShape::Kind::Path: return DrawPathData(shape.text, sink);
    case SvgShape::Kind::Polyline: return DrawPoints(shape.text, sink, false);
    case SvgShape::Kind::Polygon: return DrawPoints(shape.text, sink, true);
    case SvgShape::Kind::Rect: DrawRect(v, sink); break;
    case SvgShape::Kind::Circle: DrawEllipse(v[0], v[1], v[2], v[2], sink); break;
    case SvgShape::Kind::Ellipse: DrawEllipse(v[0], v[1], v[2], v[3], sink); break;
    case SvgShape::Kind::Line:
      sink.MoveTo({v[0], v[1]});
      sink.LineTo({v[2], v[3]});
      break;
    case SvgShape::Kind::Outline:
      // A shape without an outline draws nothing and still counts as good.
      if (shape.outline) DrawOutline(*shape.outline, sink);
      break;
  }
  return true;
}

void RectRadii(double width, double height, double& rx, double& ry) {
  // A negative radius means not given and takes the other's value. This comes before the limits,
  // which differ by side: in a 20 by 6 rect, rx = 5 with ry = -1 gives 5 and 3.
  if (rx < 0 && ry < 0) rx = ry = 0;
  else if (rx < 0) rx = ry;
  else if (ry < 0) ry = rx;
  rx = std::min(rx, width / 2);
  ry = std::min(ry, height / 2);
}
