#pragma once
// The part of CSS that SVG files use: style sheets of rules whose selectors are type, class, id,
// universal and attribute selectors joined by descendant and child combinators, in lists;
// declarations with !important. A rule with any other selector (pseudo-classes, sibling
// combinators) is left out, as CSS leaves out a rule it cannot read; at-rules are skipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SvgDocument;

struct CssDeclaration {
  std::string name;        // lower case
  std::string_view value;  // trimmed, without !important; in the text parsed
  bool important = false;
};

struct CssAttributeTest {
  std::string name;
  char op = 0;  // 0 present; '=' equal; '~' a word of it; '|' equal or followed by '-'; '^' '$' '*'
  std::string value;
};

struct CssCompound {
  std::string type;  // empty: any element
  std::string id;
  std::vector<std::string> classes;
  std::vector<CssAttributeTest> attributes;
};

struct CssSelector {
  std::vector<CssCompound> compounds;  // left to right
  std::vector<char> combinators;       // between them: ' ' descendant, '>' child
  std::uint32_t specificity = 0;       // ids << 16 | classes and attributes << 8 | types
};

struct CssRule {
  std::vector<CssSelector> selectors;
  std::vector<CssDeclaration> declarations;
};

struct CssSheet {
  std::string text;  // the sheet without comments; the declarations point into it
  std::vector<CssRule> rules;
  bool unsupportedSelectors = false;  // some rule was left out for its selectors
  std::vector<std::string> atRules;   // the names of the at-rules skipped, as met
};

CssSheet ParseStyleSheet(std::string_view text);
// A style attribute's declarations. Their values point into `text`, or into `storage` when the
// text had comments to take out.
std::vector<CssDeclaration> ParseDeclarations(std::string_view text, std::string& storage);
bool Matches(const CssSelector& selector, const SvgDocument& doc, int element);
