#pragma once
// The pens a drawing is plotted with. A reader lists the pens its file uses, in the order of their
// first use; every subpath, and every stroke fitted from it, names one by its index in that list.
// A drawing of one pen lists none: index 0, the machine's own pen.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Pen {
  std::uint32_t colour = 0;  // $00BBGGRR, as the program's colours are
  std::string name;          // for messages: "red", "#ff8000", "pen 3"
  bool operator==(const Pen&) const = default;
};

inline constexpr std::size_t kMaxPens = 16;

using Pens = std::vector<Pen>;
