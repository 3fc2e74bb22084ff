#pragma once
// CSS's cascade over the document: for each element, the values declared for each property, in
// rising precedence: presentation attributes; style sheet rules by specificity, then by order;
// the style attribute; !important sheet rules; !important in the style attribute. Later stages
// take the last value that is valid for its property, so an invalid declaration leaves the one
// before it in force, as in CSS. Properties are named by the document's names (SvgName::Fill ..
// SvgName::Filter, and Transform for the CSS property).
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/svg/SvgCss.h"
#include "drawing/svg/SvgDocument.h"
#include "drawing/model/Warnings.h"

struct SvgDeclared {
  SvgName property;
  std::string_view value;
};

class SvgCascade {
public:
  SvgCascade(const SvgDocument& doc, Warnings& warnings);
  std::span<const SvgDeclared> Declared(int element) const {
    return {declared_.data() + begin_[std::size_t(element)],
            begin_[std::size_t(element) + 1] - begin_[std::size_t(element)]};
  }

private:
  struct Matched {
    std::uint32_t specificity, order;
    const CssRule* rule;
  };
  void Gather(const SvgDocument& doc, int element, std::vector<Matched>& matched);

  std::vector<CssSheet> sheets_;
  std::deque<std::string> storage_;  // style attributes without their comments
  std::vector<SvgDeclared> declared_;
  std::vector<std::uint32_t> begin_;
};

// The property a CSS name stands for (SvgName::Count when none); "marker" gives MarkerStart, which
// callers expand to all three.
SvgName PropertyNamed(std::string_view cssName);
