/*
 * Checks that Warnings keeps a text once, in order of arrival, and that a flood of kinds ends in
 * one closing entry.
 */
#include "drawing/model/Warnings.h"

#include <gtest/gtest.h>

namespace {

TEST(Warnings, EachKindOnceInOrderAndEndlessKindsCut) {
  Warnings w;
  w.Add("b");
  w.Add("a");
  w.Add("b");
  EXPECT_EQ(w.texts, (std::vector<std::string>{"b", "a"}));

  Warnings many;
  // The second round repeats every text, those past the limit too, and must add nothing.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 1000; ++i) many.Add("kind " + std::to_string(i));
  ASSERT_EQ(many.texts.size(), Warnings::kMaxKinds + 1);
  EXPECT_EQ(many.texts[Warnings::kMaxKinds - 1], "kind " + std::to_string(Warnings::kMaxKinds - 1));
  EXPECT_EQ(many.texts.back(), Warnings::kMore);
}

}  // namespace
