/*
 * Feeds runs of text, each with its own xml:space setting, to CollapseWhiteSpace and compares the
 * result through Shown, which spells characters and run boundaries as one string. The index arrays
 * are checked beside it, as the span of a character doesn't show in that string.
 */
#include "drawing/svg/SvgTextContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Characters as UTF-8 again, each run's start marked by '|', for short rows.
std::string Shown(const SvgTextChars& c) {
  std::string s;
  std::size_t run = 0;
  // Goes one past the last character so that a run starting at the end still gets its mark, as in
  // "|x|". The inner loop can mark several runs at one place: run starts 0, 0, 1 give "||x". The
  // final entry of runStart is the end of the text and gets no mark.
  for (std::size_t i = 0; i <= c.codes.size(); ++i) {
    while (run + 1 < c.runStart.size() && c.runStart[run] == i) s += '|', ++run;
    if (i == c.codes.size()) break;
    const char32_t code = c.codes[i];
    if (code < 0x80) {
      s += char(code);
    } else {  // appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "<" + std::string
      s += '<';
      s += std::to_string(unsigned(code));
      s += '>';
    }
  }
  return s;
}

TEST(SvgTextContent, WhiteSpaceAsXmlSpaceSays) {
  struct Run {
    const char* text;
    bool preserve;
  };
  static const struct {
    std::vector<Run> runs;
    const char* chars;
    const char* why;
  } cases[] = {
      {{{"  Hello \t  World  ", false}}, "|Hello World", "spaces collapsed, the ends trimmed, a tab a space"},
      {{{"line\none", false}}, "|lineone", "a newline removed, not made a space"},
      {{{"\n    indented\n    text\n", false}}, "|indented text", "the indentation of a pretty-printed file"},
      {{{"a ", false}, {" b", false}}, "|a |b", "a space after a space in the next run is dropped"},
      {{{" ", false}, {"x", false}}, "||x", "a run of only a leading space keeps nothing"},
      {{{"x", false}, {"  ", false}}, "|x|", "trailing spaces of the whole text trimmed, in a run of their own too"},
      {{{" a\tb\n", true}}, "| a b ", "preserve: each tab and newline a space, nothing collapsed or trimmed"},
      {{{"a  ", true}, {"  b", false}}, "|a  |b", "a default run's first space after a preserved space is dropped"},
      {{{"caf\xC3\xA9 \xE2\x98\x83", false}}, "|caf<233> <9731>", "UTF-8 read as code points"},
      {{{"a\rb", true}}, "|a b", "a carriage return left by a character reference counts as a newline"},
      {{}, "", "no runs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<SvgTextRun> runs;
    for (std::size_t i = 0; i < c.runs.size(); ++i)
      runs.push_back({c.runs[i].text, c.runs[i].preserve, std::uint32_t(i)});
    const SvgTextChars chars = CollapseWhiteSpace(runs);
    EXPECT_EQ(Shown(chars), c.chars);
    ASSERT_EQ(chars.span.size(), chars.codes.size());
    // One entry more than there are runs, so that the loop below can read runStart[r + 1] for the
    // last run too; with no runs a single entry is left.
    ASSERT_EQ(chars.runStart.size(), runs.size() + 1);
    for (std::size_t r = 0; r < runs.size(); ++r)
      for (std::uint32_t i = chars.runStart[r]; i < chars.runStart[r + 1]; ++i) EXPECT_EQ(chars.span[i], r);
  }
}

}  // namespace
