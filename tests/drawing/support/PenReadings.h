#pragma once
// The tables of the readers' pen tests: a file's content, the pen of each fitted stroke and the
// pens' names in the order of first use (none for a drawing of one pen).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/support/DrawingTestSupport.h"

struct PenReading {
  std::string text;
  std::vector<int> strokePens;  // empty: every stroke pen 0
  std::vector<std::string> pens;
  const char* why;
  std::vector<std::string> warnings = {};
};

inline void ExpectPens(const std::vector<PenReading>& cases, DrawingFormat format) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result<Drawing> r = Parse(c.text, format);
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(std::vector<int>(r->strokes.pens.begin(), r->strokes.pens.end()), c.strokePens);
    std::vector<std::string> names;
    for (const Pen& p : r->pens) names.push_back(p.name);
    EXPECT_EQ(names, c.pens);
    EXPECT_EQ(r->warnings, c.warnings);
  }
}
