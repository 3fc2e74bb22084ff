/*
 * Finds which pens the strokes use and drops the strokes paper would hide if others remain. The
 * pen list and the strokes' indices are then emptied or renumbered together. On entry each
 * stroke's pen must index the list.
 */
#include "drawing/model/PenSettle.h"

#include <array>

#include "drawing/model/PenPalette.h"

namespace {

constexpr std::uint8_t kUnused = 0xff;

// Only the strokes whose pen is kept.
void KeepStrokes(Strokes& s, const std::array<bool, 256>& kept) {
  Strokes out;
  out.points.reserve(s.points.size());
  for (std::size_t i = 0; i < s.Count(); ++i) {
    if (!kept[s.pens[i]]) continue;
    const auto p = s.Stroke(i);
    // Starts are rebuilt, as dropping a stroke shifts the points of those after it.
    out.starts.push_back(std::uint32_t(out.points.size()));
    out.points.insert(out.points.end(), p.begin(), p.end());
    out.pens.push_back(s.pens[i]);
  }
  s = std::move(out);
}

}  // namespace

void SettlePens(Strokes& strokes, Pens& pens, Warnings& warnings) {
  std::array<bool, 256> used{};
  for (std::uint8_t p : strokes.pens) used[p] = true;
  std::size_t shown = 0, unseen = 0;
  for (std::size_t i = 0; i < pens.size(); ++i) {
    if (!used[i]) continue;
    (ShowsOnPaper(pens[i].colour) ? shown : unseen) += 1;
  }
  if (shown > 0 && unseen > 0) {
    std::array<bool, 256> kept = used;
    for (std::size_t i = 0; i < pens.size(); ++i) {
      if (!used[i] || ShowsOnPaper(pens[i].colour)) continue;
      kept[i] = false;
      warnings.Add(pens[i].name + " is not plotted: the paper would not show it");
    }
    KeepStrokes(strokes, kept);
    used = kept;
  }
  // Both lists go together, since an index left in the strokes would name no pen.
  if (shown <= 1) {
    pens.clear();
    strokes.pens.clear();
    return;
  }
  // Renumbered in the order of first use.
  std::array<std::uint8_t, 256> to;
  to.fill(kUnused);
  Pens ordered;
  // Stroke pens 2, 0, 2 become 0, 1, 0; p is overwritten last because its old value still indexes
  // pens.
  for (std::uint8_t& p : strokes.pens) {
    if (to[p] == kUnused) {
      to[p] = std::uint8_t(ordered.size());
      ordered.push_back(pens[p]);
    }
    p = to[p];
  }
  pens = std::move(ordered);
}
