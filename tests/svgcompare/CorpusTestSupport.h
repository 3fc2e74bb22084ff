#pragma once
// What the corpus tests share: their test names and their lists of known differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "Corpus.h"

// "debian/x-y.svg" as a test's name: debian_x_y.
inline std::string CorpusTestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.size() - 4);
  std::replace_if(
      name.begin(), name.end(), [](unsigned char ch) { return !std::isalnum(ch); }, '_');
  return name;
}

// The list at `path`, empty when it cannot be read (its own test says why).
inline KnownDifferences KnownOrNone(const std::string& path) {
  const Result<KnownDifferences> list = ReadKnownDifferences(path);
  return list ? *list : KnownDifferences{};
}
