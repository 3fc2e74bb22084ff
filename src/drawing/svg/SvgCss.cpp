/*
 * Turns CSS text into rules and tests their selectors against the elements of an SvgDocument.
 * ParseStyleSheet blanks the comments, cuts the result at its top-level braces, and hands what
 * precedes a block to SelectorReader and the block to DeclarationsOf, which style attributes go
 * through as well. Matching works from the last compound of a selector up through the element's
 * parents. Declaration values are views, so the text they were cut from has to outlive them.
 */
#include "drawing/svg/SvgCss.h"

#include "drawing/svg/SvgDocument.h"
#include "drawing/svg/SvgNumbers.h"

namespace {

// The text with its comments (and the "<!--", "-->" that may wrap a sheet) replaced by blanks.
std::string WithoutComments(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  char quote = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (quote) {
      out += c;
      // The escaped character goes out together with its backslash, so an escaped quote does not
      // end the string.
      if (c == '\\' && i + 1 < s.size()) out += s[++i];
      else if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
      out += c;
    } else if (s.substr(i, 2) == "/*") {
      const std::size_t end = s.find("*/", i + 2);
      // i lands on the comment's last character for the loop to step past; a comment that never
      // closes takes the rest of the text.
      i = end == std::string_view::npos ? s.size() : end + 1;
      out += ' ';
    } else if (s.substr(i, 4) == "<!--") {
      i += 3;
      out += ' ';
    } else if (s.substr(i, 3) == "-->") {
      i += 2;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// The position of the first `stop` at nesting level 0, outside strings; s.size() when none.
std::size_t FindOutside(std::string_view s, std::size_t pos, std::string_view stops) {
  // pos may lie past the end, which gives s.size(); callers count on this after stepping over a
  // stop that was not found.
  int depth = 0;
  char quote = 0;
  for (std::size_t i = pos; i < s.size(); ++i) {
    const char c = s[i];
    if (quote) {
      if (c == '\\') ++i;
      else if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (depth == 0 && stops.find(c) != std::string_view::npos) {
      // Tested before brackets are counted, so '{' and '}' can be stops themselves. With ";" as
      // the stop, "url(a;b);c" gives 8, as the first ';' lies at depth 1.
      return i;
    } else if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
      // A closing bracket without an opener is ignored; a depth below 0 would hide the stops that
      // follow.
      --depth;
    }
  }
  return s.size();
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// Adds nothing for text without a colon, a name or a value, such as the blank after a last ';'.
// "Fill: red ! important" gives the name "fill", the value "red" and the flag.
void AddDeclaration(std::string_view text, std::vector<CssDeclaration>& out) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return;
  CssDeclaration d;
  d.name = Lower(Trimmed(text.substr(0, colon)));
  std::string_view value = Trimmed(text.substr(colon + 1));
  // Only the last '!' can begin the flag; if another word follows it, the whole text stays as the
  // value.
  const std::size_t bang = value.rfind('!');
  if (bang != std::string_view::npos && EqualsIgnoringCase(Trimmed(value.substr(bang + 1)), "important")) {
    d.important = true;
    value = Trimmed(value.substr(0, bang));
  }
  if (d.name.empty() || value.empty()) return;
  d.value = value;
  out.push_back(std::move(d));
}

std::vector<CssDeclaration> DeclarationsOf(std::string_view s) {
  std::vector<CssDeclaration> out;
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t end = FindOutside(s, pos, ";");
    AddDeclaration(s.substr(pos, end - pos), out);
    pos = end + 1;
  }
  return out;
}

// Bytes from 0x80 up belong to UTF-8 sequences, so names outside ASCII are read without decoding
// them.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Reads selectors; false for any this reader does not take (the rule is then left out).
class SelectorReader {
public:
  explicit SelectorReader(std::string_view s) : s_(s) {}

  // Selectors read before a bad one stay in out, so the caller has to drop the rule on false. A
  // trailing comma is bad too, as the selector after it has no compound.
  bool List(std::vector<CssSelector>& out) {
    for (;;) {
      CssSelector sel;
      if (!Selector(sel)) return false;
      out.push_back(std::move(sel));
      if (pos_ >= s_.size()) return true;
      ++pos_;  // the comma
    }
  }

private:
  // combinators[i] stands between compounds[i] and compounds[i + 1], so there is one fewer of
  // them; MatchesFrom indexes by this.
  bool Selector(CssSelector& sel) {
    SkipSpaces(s_, pos_);
    for (;;) {
      CssCompound c;
      if (!Compound(c, sel.specificity)) return false;
      sel.compounds.push_back(std::move(c));
      // Blanks are passed before the next character is judged: in "a b" they are the combinator,
      // in "a > b" they only surround it.
      const bool spaced = SkipBlanks();
      if (pos_ >= s_.size() || s_[pos_] == ',') return true;
      if (s_[pos_] == '>') {
        ++pos_;
        SkipSpaces(s_, pos_);
        sel.combinators.push_back('>');
      } else if (spaced) {
        sel.combinators.push_back(' ');
      } else {
        // Reached when something no compound takes follows directly, as ':' does in "a:hover". In
        // "a + b" the blank is taken as a descendant combinator and the next Compound fails at
        // '+'.
        return false;
      }
    }
  }

  bool SkipBlanks() {
    const std::size_t start = pos_;
    SkipSpaces(s_, pos_);
    return pos_ > start;
  }

  std::string Name() {
    const std::size_t start = pos_;
    while (pos_ < s_.size() && IsNameChar(s_[pos_])) ++pos_;
    return std::string(s_.substr(start, pos_ - start));
  }

  // Adds its share to the selector's running specificity: "g.wall > path#p" comes to 1 + 256 + 1 +
  // 65536 = 65794. A '*' adds nothing.
  bool Compound(CssCompound& c, std::uint32_t& specificity) {
    bool any = false;
    if (pos_ < s_.size() && s_[pos_] == '*') {
      ++pos_;
      any = true;
    } else if (pos_ < s_.size() && IsNameChar(s_[pos_])) {
      c.type = Name();
      specificity += 1;
      any = true;
    }
    while (pos_ < s_.size()) {
      const char k = s_[pos_];
      if (k == '.' || k == '#') {
        ++pos_;
        std::string name = Name();
        if (name.empty()) return false;
        if (k == '.') c.classes.push_back(std::move(name));
        else c.id = std::move(name);
        specificity += k == '#' ? 1u << 16 : 1u << 8;
      } else if (k == '[') {
        if (!Attribute(c)) return false;
        specificity += 1u << 8;
      } else {
        break;
      }
      any = true;
    }
    // False when not one part was read, as at the end of the text or at an unexpected character.
    return any;
  }

  // Enters at '[' and leaves past ']'. For a bare name op stays 0, the presence test; otherwise an
  // '=' is required, alone or after one of the listed characters.
  bool Attribute(CssCompound& c) {
    ++pos_;
    SkipSpaces(s_, pos_);
    CssAttributeTest t;
    t.name = Name();
    SkipSpaces(s_, pos_);
    if (t.name.empty() || pos_ >= s_.size()) return false;
    if (s_[pos_] != ']') {
      if (s_[pos_] != '=') {
        t.op = s_[pos_++];
        if (std::string_view("~|^$*").find(t.op) == std::string_view::npos || pos_ >= s_.size() || s_[pos_] != '=')
          return false;
      } else {
        t.op = '=';
      }
      ++pos_;
      SkipSpaces(s_, pos_);
      if (!Value(t.value)) return false;
      SkipSpaces(s_, pos_);
      if (pos_ >= s_.size() || s_[pos_] != ']') return false;
    }
    ++pos_;
    c.attributes.push_back(std::move(t));
    return true;
  }

  bool Value(std::string& out) {
    if (pos_ < s_.size() && (s_[pos_] == '"' || s_[pos_] == '\'')) {
      const char q = s_[pos_++];
      // The string ends at the same kind of quote that opened it, so the other kind may stand
      // inside.
      const std::size_t end = s_.find(q, pos_);
      if (end == std::string_view::npos) return false;
      out = std::string(s_.substr(pos_, end - pos_));
      pos_ = end + 1;
      return true;
    }
    out = Name();
    return !out.empty();
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

// An empty word is never found, because only runs of at least one character are compared.
bool HasWord(std::string_view list, std::string_view word) {
  std::size_t pos = 0;
  while (pos < list.size()) {
    SkipSpaces(list, pos);
    const std::size_t start = pos;
    while (pos < list.size() && !IsSvgSpace(list[pos])) ++pos;
    if (pos > start && list.substr(start, pos - start) == word) return true;
  }
  return false;
}

// A name without an id was never met in the document, so no element can carry it.
bool AttributeHolds(const CssAttributeTest& t, const SvgDocument& doc, int element) {
  const std::int64_t id = doc.NameId(t.name);
  if (id < 0) return false;
  // doc.Attribute gives an empty view for a missing attribute as well as for an empty one.
  // Presence is settled first, or a test for an empty value would hold on elements without the
  // attribute.
  bool present = false;
  for (const SvgAttribute& a : doc.Attributes(element)) present = present || a.name == std::uint32_t(id);
  if (!present) return false;
  const std::string_view v = doc.Attribute(element, std::uint32_t(id));
  const std::string_view w = t.value;
  switch (t.op) {
    case 0: return true;
    case '=': return v == w;
    case '~': return HasWord(v, w);
    // "en" holds for "en" and "en-US" but not for "english", whose next character is not '-'.
    case '|': return v == w || (v.starts_with(w) && v.size() > w.size() && v[w.size()] == '-');
    // Every string starts with, ends with and contains the empty one, so an empty value is ruled
    // out here and in the next two cases.
    case '^': return !w.empty() && v.starts_with(w);
    case '$': return !w.empty() && v.ends_with(w);
    case '*': return !w.empty() && v.find(w) != std::string_view::npos;
  }
  return false;
}

bool CompoundHolds(const CssCompound& c, const SvgDocument& doc, int element) {
  if (!c.type.empty() && doc.NameOf(doc[element].name) != c.type) return false;
  if (!c.id.empty() && doc.Attribute(element, SvgName::Id) != c.id) return false;
  if (!c.classes.empty()) {
    const std::string_view classes = doc.Attribute(element, SvgName::Class);
    for (const std::string& k : c.classes)
      if (!HasWord(classes, k)) return false;
  }
  for (const CssAttributeTest& t : c.attributes)
    if (!AttributeHolds(t, doc, element)) return false;
  return true;
}

// Tests compounds 0 to k, with compound k on this element. Compound 0 has nothing to its left, so
// reaching it and holding completes the match.
bool MatchesFrom(const CssSelector& s, std::size_t k, const SvgDocument& doc, int element) {
  if (!CompoundHolds(s.compounds[k], doc, element)) return false;
  if (k == 0) return true;
  const int parent = doc[element].parent;
  if (s.combinators[k - 1] == '>') return parent >= 0 && MatchesFrom(s, k - 1, doc, parent);
  // Every ancestor is tried, not just the nearest that fits: for "a > b c" the nearest b may have
  // another parent while a b further out is the child of an a.
  for (int p = parent; p >= 0; p = doc[p].parent)
    if (MatchesFrom(s, k - 1, doc, p)) return true;
  return false;
}

}  // namespace

CssSheet ParseStyleSheet(std::string_view text) {
  CssSheet sheet;
  // Parsing reads this copy and not the argument, since the declaration values are views into
  // whatever text is parsed.
  sheet.text = WithoutComments(text);
  const std::string_view s = sheet.text;
  std::size_t pos = 0;
  for (;;) {
    SkipSpaces(s, pos);
    if (pos >= s.size()) break;
    if (s[pos] == '@') {
      std::size_t end = pos + 1;
      while (end < s.size() && IsNameChar(s[end])) ++end;
      sheet.atRules.push_back(Lower(s.substr(pos + 1, end - pos - 1)));
      // An at-rule ends at its ';' or with its block. For a block, FindOutside counts the braces
      // of the rules inside, so the search stops at the brace that closes the at-rule itself.
      end = FindOutside(s, end, ";{");
      if (end < s.size() && s[end] == '{') end = FindOutside(s, end + 1, "}");
      pos = end + 1;
      continue;
    }
    const std::size_t open = FindOutside(s, pos, "{");
    if (open >= s.size()) break;
    // A block left open runs to the end of the sheet, and its declarations are still taken.
    const std::size_t close = FindOutside(s, open + 1, "}");
    CssRule rule;
    if (SelectorReader(Trimmed(s.substr(pos, open - pos))).List(rule.selectors)) {
      rule.declarations = DeclarationsOf(s.substr(open + 1, close - open - 1));
      sheet.rules.push_back(std::move(rule));
    } else {
      // One selector that cannot be read drops the whole list and its declarations; reading goes
      // on after the block.
      sheet.unsupportedSelectors = true;
    }
    pos = close + 1;
  }
  return sheet;
}

std::vector<CssDeclaration> ParseDeclarations(std::string_view text, std::string& storage) {
  // Without a comment opener the text is parsed in place and storage is left alone.
  if (text.find("/*") == std::string_view::npos) return DeclarationsOf(text);
  storage = WithoutComments(text);
  return DeclarationsOf(storage);
}

bool Matches(const CssSelector& selector, const SvgDocument& doc, int element) {
  // The test for no compounds comes first because size() - 1 would wrap around to a huge index.
  return !selector.compounds.empty() && MatchesFrom(selector, selector.compounds.size() - 1, doc, element);
}
