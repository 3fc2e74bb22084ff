#pragma once
// A text element's characters as SVG lays them out: its character data and that of the elements
// inside it, in document order, with white space handled as xml:space says for each run. By
// default newlines are removed, tabs become spaces, a space after a space is dropped and the
// spaces at the start and the end of the whole text element are trimmed; under "preserve" each
// newline and tab is a space and every space stays.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One run of character data, the text of one Chars node.
struct SvgTextRun {
  std::string_view utf8;
  bool preserve = false;   // xml:space="preserve" is in force
  std::uint32_t span = 0;  // the element it belongs to (the text's numbering, see SvgTextLayout.h)
};

struct SvgTextChars {
  std::u32string codes;
  std::vector<std::uint32_t> span;      // per character, its run's span
  std::vector<std::uint32_t> runStart;  // per run, its first character; one more, the end
};

SvgTextChars CollapseWhiteSpace(std::span<const SvgTextRun> runs);
