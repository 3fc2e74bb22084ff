/*
 * Joins the text runs into one string of characters, keeping for each character its span and for
 * each run where it starts, with white space folded as it goes.
 */
#include "drawing/svg/SvgTextContent.h"

#include <algorithm>

#include "drawing/text/LabelText.h"

SvgTextChars CollapseWhiteSpace(std::span<const SvgTextRun> runs) {
  SvgTextChars out;
  std::vector<bool> collapsible;  // per character: a default-mode space, which the end trims
  for (const SvgTextRun& run : runs) {
    out.runStart.push_back(std::uint32_t(out.codes.size()));
    const LabelText text(run.utf8, 0);  // the document's text is valid UTF-8
    char32_t c;
    for (std::size_t at = 0; text.Next(at, c);) {
      if (c == U'\r') c = U'\n';  // a character reference may leave one
      if (!run.preserve && c == U'\n') continue;
      if (c == U'\n' || c == U'\t') c = U' ';
      // The check looks across run boundaries: "a " followed by " b" keeps one space.
      if (!run.preserve && c == U' ' && (out.codes.empty() || out.codes.back() == U' ')) continue;
      out.codes.push_back(c);
      out.span.push_back(run.span);
      collapsible.push_back(!run.preserve && c == U' ');
    }
  }
  while (!collapsible.empty() && collapsible.back()) {
    collapsible.pop_back();
    out.codes.pop_back();
    out.span.pop_back();
  }
  // A run whose spaces were trimmed off the end may start past it; it becomes empty instead.
  for (std::uint32_t& start : out.runStart) start = std::min(start, std::uint32_t(out.codes.size()));
  out.runStart.push_back(std::uint32_t(out.codes.size()));
  return out;
}
