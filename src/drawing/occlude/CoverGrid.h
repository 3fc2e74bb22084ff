#pragma once
// What the shapes painted so far cover, kept by cells of a grid over the plane so that a shape
// meets only the covers near it. Each cell holds the union of the covers cut to it (and the covers
// added since, until there are enough to merge: at present each is merged at once); a cell
// covered whole says so, and a box within such cells is hidden at once.
#include <cstdint>
#include <vector>

#include "drawing/occlude/Covers.h"

class CoverGrid {
public:
  // Over `box`, about `shapes` covers in all.
  CoverGrid(const IntBox& box, std::size_t shapes);
  // The covers that meet `box`, as regions to be read together by the non-zero rule. False when
  // every cell the box meets is covered whole (out is then left empty).
  bool Gather(const IntBox& box, Paths& out);
  // Adds a cover within `box`.
  void Add(const IntBox& box, Paths cover);

private:
  struct Cell {
    Paths merged;
    std::vector<std::uint32_t> pending;
    bool full = false;
  };
  void Range(const IntBox& box, int& i0, int& j0, int& i1, int& j1) const;
  void Merge(int i, int j);
  Path CellRing(int i, int j) const;

  IntBox box_;
  int n_ = 1;
  double cellW_ = 1, cellH_ = 1;
  std::vector<Cell> cells_;
  std::vector<Paths> covers_;
  std::vector<std::uint32_t> seen_;
  std::uint32_t stamp_ = 0;
};
