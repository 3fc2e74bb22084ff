#pragma once
// A drawing fitted onto the paper: strokes of step positions within -300..300, in file order.
// A stroke of one point is a dot. Stored flat: stroke i is points[starts[i] .. starts[i+1]).
// Each stroke has a pen, an index into the drawing's pens: pens[i], or 0 for all when pens is
// empty, as it is for a drawing of one pen.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct StepPoint {
  std::int16_t x = 0, y = 0;
  bool operator==(const StepPoint&) const = default;
};

struct Strokes {
  std::vector<StepPoint> points;
  std::vector<std::uint32_t> starts;
  std::vector<std::uint8_t> pens;

  std::size_t Count() const { return starts.size(); }
  std::span<const StepPoint> Stroke(std::size_t i) const {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
    return {points.data() + starts[i], end - starts[i]};
  }
  std::uint8_t PenOf(std::size_t i) const { return pens.empty() ? 0 : pens[i]; }
};
