#pragma once
// A 2-D affine map in SVG's matrix(a b c d e f) form: x' = a x + c y + e, y' = b x + d y + f.
// Composition reads as SVG's transform lists do: (m * n) applies n first, then m.
#include <cmath>
#include <numbers>

#include "drawing/model/Outline.h"

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Affine Translate(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
  static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Degrees, clockwise on the screen (y down), as SVG's rotate() turns.
  static Affine Rotate(double degrees) {
    const double r = degrees * (std::numbers::pi / 180), cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  static Affine SkewX(double degrees) { return {1, 0, std::tan(degrees * (std::numbers::pi / 180)), 1, 0, 0}; }
  static Affine SkewY(double degrees) { return {1, std::tan(degrees * (std::numbers::pi / 180)), 0, 1, 0, 0}; }

  PointF Map(PointF p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // The linear part only: for vectors such as offsets and tangents.
  PointF MapVector(PointF v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  double Determinant() const { return a * d - b * c; }
  // A map that squashes the plane onto a line or a point draws nothing.
  bool Singular() const { return !(std::abs(Determinant()) > 0) || !std::isfinite(Determinant()); }
  Affine Inverse() const {
    const double det = Determinant();
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
  }
  Affine operator*(const Affine& n) const {
    return {a * n.a + c * n.b, b * n.a + d * n.b,     a * n.c + c * n.d,
            b * n.c + d * n.d, a * n.e + c * n.f + e, b * n.e + d * n.f + f};
  }
  bool operator==(const Affine&) const = default;
};
