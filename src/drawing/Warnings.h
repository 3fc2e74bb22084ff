#pragma once
// What a reader met and could not plot, each kind named once, in the order first met.
#include <string>
#include <vector>

struct Warnings {
  std::vector<std::string> texts;

  void Add(const std::string& text) {
    for (const std::string& t : texts)
      if (t == text) return;
    texts.push_back(text);
  }
};
