#pragma once
// What a reader met and could not plot, each kind named once, in the order first met. A file
// of endless kinds keeps the first kMaxKinds and one line saying that more were left out.
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

struct Warnings {
  static constexpr std::size_t kMaxKinds = 100;
  static constexpr const char* kMore = "further warnings are left out";

  std::vector<std::string> texts;

  void Add(const std::string& text) {
    if (texts.size() > kMaxKinds || !seen_.insert(text).second) return;
    texts.push_back(texts.size() < kMaxKinds ? text : kMore);
  }

private:
  std::unordered_set<std::string> seen_;
};
