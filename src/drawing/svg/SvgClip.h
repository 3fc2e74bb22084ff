#pragma once
// Clipping in the root viewport's units. A clip region is flattened into polygons (its curves
// within a tolerance) and answers two questions quickly, by rows of edges: where a line or a cubic
// crosses its edges, and whether a point is inside (points on an edge are). The clip sink then
// passes on only the parts of each line and curve that lie inside every region, cutting curves
// exactly at the parameters where they cross.
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "drawing/svg/SvgCutEdge.h"
#include "drawing/svg/SvgPathSink.h"
#include "drawing/svg/SvgTree.h"

class SvgClipRegion {
public:
  // tree.clips[clip], its shapes' curves flattened within `tolerance` root units.
  SvgClipRegion(const SvgTree& tree, int clip, double tolerance);
  // Whether a curve was flattened, here or in a clip it is cut by: the tolerance then matters.
  bool Curved() const { return curved_; }
  double Tolerance() const { return tolerance_; }
  bool Contains(PointF p) const;
  // The parameters in (0, 1) where a line (2 points) or a cubic (4 points) crosses an edge.
  void Crossings(const PointF* piece, int count, std::vector<double>& out) const;
  // True when every point of the box is inside and no edge comes near it (a rectangle's inside).
  bool Encloses(double x0, double y0, double x1, double y1) const;
  // For a region that is one rectangle: that rectangle, its edges counted in.
  bool Rectangle(double& x0, double& y0, double& x1, double& y1) const;
  // The root viewport's region: the page.
  bool Page() const { return page_; }

private:
  struct Edge {
    PointF a, b;
    std::uint32_t part;
  };
  struct Part {
    bool evenOdd = false;
    std::unique_ptr<SvgClipRegion> clip;
  };
  void AddShape(const SvgTree& tree, const SvgClipShape& shape);
  void Index();
  int RowOf(double y) const;

  double tolerance_;
  bool curved_ = false;
  bool page_ = false;
  std::vector<Edge> edges_;
  std::vector<Part> parts_;
  std::unique_ptr<SvgClipRegion> within_;
  double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0, epsilon_ = 0;
  bool rectangle_ = false;  // one part, an axis-aligned rectangle: the box is the region
  double rowHeight_ = 1;
  std::vector<std::vector<std::uint32_t>> rows_;
  mutable std::vector<std::uint32_t> seen_;  // per edge, the query that last met it
  mutable std::uint32_t query_ = 0;
  mutable std::vector<int> winding_;
  mutable std::vector<char> onEdge_;
};

// Lines and cubics in root units, passed on to `next` as far as they lie inside every region.
class SvgClipSink final : public SvgPathSink {
public:
  SvgClipSink(std::span<const SvgClipRegion* const> regions, SvgPathSink& next);
  // For a filled shape cut by the page alone: each ring cut keeps the page's edge where it was
  // cut, as the region a viewer shows. End() after the last piece.
  void KeepCutEdges();
  void End();
  void MoveTo(PointF p) override;
  void LineTo(PointF p) override;
  void CubicTo(PointF c1, PointF c2, PointF end) override;
  void Close() override;

private:
  void Piece(const PointF* q, int count);
  // The ring's way out of the rectangle and back (KeepCutEdges).
  void Leave(PointF at);
  void Enter(PointF at);
  void Outside(const PointF* q, int count, double t0, double t1);
  void EndRing();
  bool Inside(PointF p) const;
  void Emit(const PointF* q, int count);
  // The part of the piece from t0 to t1, its ends where the piece has them.
  void EmitPart(const PointF* q, int count, double t0, double t1);
  static PointF At(const PointF* q, int count, double t);

  std::span<const SvgClipRegion* const> regions_;
  SvgPathSink& next_;
  // A piece whose points are all in this box lies inside every region (empty when some region
  // is not a rectangle).
  double x0_ = INFINITY, y0_ = INFINITY, x1_ = -INFINITY, y1_ = -INFINITY;
  PointF start_, current_;
  bool down_ = false;  // the last part passed on ends at the current point
  std::vector<double> ts_;

  bool keep_ = false;
  SvgRectEdge edge_{};
  bool out_ = false, wentOut_ = false;  // outside now; at some point of the ring
  bool exited_ = false;                 // left after being inside: exit_ and travel_ hold
  bool entered_ = false;                // came in after starting outside: firstEntry_, lead_
  PointF exit_, firstEntry_;
  double exitAt_ = 0, lastAt_ = 0, travel_ = 0, lead_ = 0;
};
