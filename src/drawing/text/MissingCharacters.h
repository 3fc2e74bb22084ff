#pragma once
// The characters of a file's text that no face has, for the one warning that names the first few.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

class MissingCharacters {
public:
  static constexpr std::size_t kNamed = 5;
  void Add(char32_t code);
  bool Empty() const { return seen_.empty(); }
  // "PREFIX: U+2603 "☃", U+0301 and 2 more": the first met, in that order.
  std::string Warning(std::string_view prefix) const;

private:
  std::unordered_set<char32_t> seen_;
  std::u32string first_;
};
