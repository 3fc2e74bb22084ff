#pragma once
// The basic shapes as SVG defines their paths, with their numbers already resolved to user units:
// rect (rounded corners by its radii), circle and ellipse (four quarter arcs from the rightmost
// point, clockwise on the screen), line, polyline, polygon, path; and outlines made by the reader
// itself (dashes). Which shapes are drawn at all is decided before.
#include <cstdint>
#include <string_view>

#include "drawing/svg/SvgPathSink.h"

struct SvgShape {
  enum class Kind : std::uint8_t { Path, Polyline, Polygon, Rect, Circle, Ellipse, Line, Outline };
  Kind kind = Kind::Path;
  // Rect: x y width height rx ry; Circle: cx cy r; Ellipse: cx cy rx ry; Line: x1 y1 x2 y2.
  double v[6] = {};
  std::string_view text;             // Path: the path data; Polyline, Polygon: the points
  const Outline* outline = nullptr;  // Outline: drawn as it stands
};

inline constexpr const char* kSvgDataError = "path data with an error is drawn up to the error";

// False when the shape's data has an error: it is drawn up to it.
bool DrawShape(const SvgShape& shape, SvgPathSink& sink);

// rect's corner radii by SVG's rules: a radius not given (negative) takes the other's value, none
// given is 0; each is at most half its side.
void RectRadii(double width, double height, double& rx, double& ry);
