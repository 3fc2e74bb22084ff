#pragma once
// Which pen each subpath of an outline has, kept as the places where it changes: a drawing of
// millions of subpaths and few pens keeps few.
#include <cstddef>
#include <cstdint>
#include <vector>

// Where the pen changes in a run of subpaths: from subpath `first` on (counted from 0), `pen`.
struct PenRun {
  std::size_t first = 0;
  std::uint8_t pen = 0;
  bool operator==(const PenRun&) const = default;
};

// Walks pen runs alongside subpaths in order: Next() gives the pen of subpath 0, 1, 2 ...
class PenCursor {
public:
  explicit PenCursor(const std::vector<PenRun>& runs) : runs_(runs) {}
  std::uint8_t Next() {
    while (next_ < runs_.size() && runs_[next_].first <= subpath_) pen_ = runs_[next_++].pen;
    ++subpath_;
    return pen_;
  }

private:
  const std::vector<PenRun>& runs_;
  std::size_t next_ = 0, subpath_ = 0;
  std::uint8_t pen_ = 0;
};
