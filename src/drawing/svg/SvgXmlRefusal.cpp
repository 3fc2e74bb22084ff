/*
 * Turns the code and byte offset at which expat stopped into one line saying where and why the
 * file was refused. XmlRefusal asks Explain for the words; Explain picks them by error code and
 * reads the bytes around the offset again, with BadToken, BadDeclaration and UnboundPrefix
 * separating mistakes that share a code. The answer is a Words, whose end often lies past the
 * offending token; PlaceOf counts that end into line and column, and Readable makes the text fit
 * for one line. UnitsOf gives the units that decide how columns count and whether bytes are tested
 * as UTF-8. No state is kept between calls.
 */
#include "drawing/svg/SvgXmlRefusal.h"

#include <expat.h>

#include <algorithm>
#include <cstdio>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A colon does not end a name, so "svg:path" is read whole; nor does '?', which DeclarationOf
// tests for itself.
bool EndsName(char c) { return IsSpace(c) || std::string_view("=/>;\"'<&").find(c) != std::string_view::npos; }

// The length of the valid UTF-8 sequence at i, 0 when there is none.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return 1;
  // Continuation bytes, C0, C1 and F5 upwards begin no sequence and give 0.
  const std::size_t n = b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  // n is at least 2 here, so the second byte exists.
  const auto b1 = static_cast<unsigned char>(s[i + 1]);
  if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 >= 0xA0) || (b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 >= 0x90))
    return 0;  // overlong, a surrogate, or past U+10FFFF
  return n;
}

// After the next '>' outside quotes: where the markup being read ends.
std::size_t TagEnd(std::string_view s, std::size_t from) {
  // The scan starts as if outside quotes, so `from` must not lie within a value. With b="x>y" in
  // the tag, the '>' after the x is passed over because the quote is still open.
  char quote = 0;
  for (std::size_t i = from; i < s.size(); ++i) {
    if (quote) {
      if (s[i] == quote) quote = 0;
    } else if (s[i] == '"' || s[i] == '\'') {
      quote = s[i];
    } else if (s[i] == '>') {
      return i + 1;
    }
  }
  return s.size();
}

// The name written at `from`, after the '&' or '<' there.
std::string_view NameAt(std::string_view s, std::size_t from) {
  // Skips the run of markup characters, so "&lt;" gives "lt" and "</g>" gives "g". The view
  // returned points into s even when empty; ReferenceEnd and UnboundPrefix rely on that to work
  // out its position.
  std::size_t at = std::min(from, s.size());
  while (at < s.size() && (s[at] == '&' || s[at] == '<' || s[at] == '/')) ++at;
  std::size_t end = at;
  while (end < s.size() && !EndsName(s[end])) ++end;
  return s.substr(at, end - at);
}

// After the ';' of the reference at `from`.
std::size_t ReferenceEnd(std::string_view s, std::size_t from) {
  const std::string_view name = NameAt(s, from);
  // For "&foo;" at 0 the name spans 1 to 4, s[4] is ';' and the result is 5; without the ';' it is
  // 4.
  const std::size_t end = std::size_t(name.data() - s.data()) + name.size();
  return end < s.size() && s[end] == ';' ? end + 1 : end;
}

std::size_t CharEnd(std::string_view s, std::size_t at) {
  // At least one byte, so that an invalid byte, for which Utf8Length gives 0, is still stepped
  // over.
  return at >= s.size() ? s.size() : at + std::max<std::size_t>(1, Utf8Length(s, at));
}

// A character as the messages show it: digits and letters by their class.
std::string Shown(std::string_view s, std::size_t at) {
  if (at >= s.size()) return "";
  if (IsDigit(s[at])) return "[0-9]";
  if (IsLetter(s[at])) return "[a-zA-Z]";
  return std::string(s.substr(at, CharEnd(s, at) - at));
}

// The start tag that `at` lies in: its '<', or npos when `at` is not inside one (a value's inside
// counts as the tag's).
std::size_t StartTagOf(std::string_view s, std::size_t at) {
  // The search begins before `at`, so a '<' at `at` itself is taken as a character inside the tag
  // before it, not as a new tag. At 0 nothing comes before, and at - 1 would wrap round.
  const std::size_t lt = at == 0 ? std::string_view::npos : s.rfind('<', at - 1);
  if (lt == std::string_view::npos || lt + 1 >= s.size() ||
      !(IsLetter(s[lt + 1]) || s[lt + 1] == '_' || s[lt + 1] == ':'))
    return std::string_view::npos;
  // TagEnd is one past the '>', so the '>' itself still belongs to the tag. In "<a>x" it is 3, and
  // the x at 3 is outside.
  return TagEnd(s, lt) <= at ? std::string_view::npos : lt;
}

bool InsideValue(std::string_view s, std::size_t lt, std::size_t at) {
  char quote = 0;
  // A quote of the other kind within a value is plain text and does not close it.
  for (std::size_t i = lt; i < at; ++i)
    if (quote ? s[i] == quote : (s[i] == '"' || s[i] == '\'')) quote = quote ? 0 : s[i];
  return quote != 0;
}

struct Words {
  std::string text;
  std::size_t end;  // where the place is
};

// A character no name may hold, met inside a start tag: in the prefix of a name, the prefix is
// what is wrong with it (no declaration can bind it); after a value or a space, a name was not
// what came.
Words InStartTag(std::string_view s, std::size_t lt, std::size_t at) {
  std::string got = "'";  // appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + std::string
  got += Shown(s, at);
  got += "'.";
  // Tested first, because within a value the character before `at` is text and says nothing of the
  // tag's grammar.
  if (InsideValue(s, lt, at)) return {"Unexpected " + got, CharEnd(s, at)};
  const char before = s[at - 1];
  if (IsSpace(before) || before == '"' || before == '\'')
    return {"Expected '>' or '/', but got " + got, CharEnd(s, at)};
  std::size_t i = at;
  while (i > lt && IsSpace(s[i - 1])) --i;
  // An unquoted value: at the 5 of b=5 the complaint is that a quote was expected, but '[0-9]'
  // came.
  if (s[i - 1] == '=') return {"Expected ''' or '\"', but got " + got, CharEnd(s, at)};
  std::size_t start = at;
  while (start > lt + 1 && !EndsName(s[start - 1])) --start;
  std::size_t end = at;
  while (end < s.size() && !EndsName(s[end])) ++end;
  // The bad character is in the prefix if a colon follows it. In "<a@b:c>" with `at` 2, start is 1
  // and the colon is at 4, so the prefix named is "a@b"; in "a:b@c" no colon follows, and the '@'
  // itself is reported.
  const std::size_t colon = s.substr(at, end - at).find(':');
  if (colon != std::string_view::npos)
    return {"Namespace prefix '" + std::string(s.substr(start, at + colon - start)) + "' not declared", TagEnd(s, at)};
  return {"Unexpected " + got, CharEnd(s, at)};
}

Words BadToken(std::string_view s, XmlUnits units, std::size_t at) {
  if (at >= s.size()) return {"Premature end of document.", s.size()};
  // Bytes in the other units are not UTF-8, so there this test would blame valid characters.
  if (units == XmlUnits::Utf8 && Utf8Length(s, at) == 0) return {"Encountered incorrectly encoded content.", at + 1};
  // Stopped at a whole reference: what is wrong is in its entity's text.
  if (s[at] == '&' && ReferenceEnd(s, at) > at + 2 && s[ReferenceEnd(s, at) - 1] == ';')
    return {"Invalid entity value.", ReferenceEnd(s, at)};
  // Whether the stop is at the first ']' or at the '>', the place is the same: in "x]]>" offset 1
  // gives 1 + 3 and offset 3 gives 3 + 1.
  if (s.substr(at).starts_with("]]>")) return {"Sequence ']]>' not allowed in content.", at + 3};
  if (at >= 2 && s.substr(at - 2).starts_with("]]>")) return {"Sequence ']]>' not allowed in content.", at + 1};
  const std::size_t lt = StartTagOf(s, at);
  if (lt != std::string_view::npos) return InStartTag(s, lt, at);
  return {"Unexpected '" + Shown(s, at) + "'.", CharEnd(s, at)};
}

// The pseudo-attributes of the XML declaration at the start of the file.
struct Declaration {
  // Views into the text, which must outlive them, in the order written: BadDeclaration needs to
  // know which came first.
  std::vector<std::pair<std::string_view, std::string_view>> attributes;
  // Stays 0 when the text does not start with a declaration, which BadDeclaration tests for.
  std::size_t end = 0;
};

Declaration DeclarationOf(std::string_view s) {
  Declaration d;
  std::size_t at = s.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  if (s.substr(at, 5) != "<?xml") return d;
  const std::size_t close = s.find("?>", at);
  d.end = close == std::string_view::npos ? s.size() : close + 2;
  at += 5;
  // Stops at the first piece that is not a name with a quoted value, keeping the pairs before it.
  // In <?xml version="1.0"?> the name spans 6 to 13 and the value 15 to 18; the '?' at 19 then
  // gives an empty name, which ends the loop.
  while (at < d.end) {
    while (at < d.end && IsSpace(s[at])) ++at;
    const std::size_t name = at;
    while (at < d.end && !EndsName(s[at]) && s[at] != '?') ++at;
    if (at == name) break;
    const std::string_view key = s.substr(name, at - name);
    while (at < d.end && (IsSpace(s[at]) || s[at] == '=')) ++at;
    if (at >= d.end || (s[at] != '"' && s[at] != '\'')) break;
    const std::size_t value = at + 1, stop = s.find(s[at], value);
    if (stop == std::string_view::npos || stop >= d.end) break;
    d.attributes.emplace_back(key, s.substr(value, stop - value));
    at = stop + 1;
  }
  return d;
}

std::string_view Pseudo(const Declaration& d, std::string_view key) {
  for (const auto& [k, v] : d.attributes)
    if (k == key) return v;
  // A missing key and an empty value look alike to the callers.
  return {};
}

bool IsEncodingName(std::string_view name) {
  if (name.empty() || !IsLetter(name[0])) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return IsLetter(c) || IsDigit(c) || c == '.' || c == '_' || c == '-'; });
}

Words BadDeclaration(std::string_view s) {
  const Declaration d = DeclarationOf(s);
  if (d.end == 0) return {"Invalid attribute in XML declaration.", 0};
  if (d.attributes.empty() || d.attributes[0].first != "version") {
    // d.end is not 0, so the find succeeds. If encoding= comes first, offset 6 is its 'e', shown
    // as '[a-zA-Z]', and the place is 7.
    const std::size_t at = std::min(s.find("<?xml") + 6, s.size());
    return {"Expected 'version', but got '" + Shown(s, at) + "'.", CharEnd(s, at)};
  }
  const std::string_view encoding = Pseudo(d, "encoding"), standalone = Pseudo(d, "standalone");
  if (!encoding.empty() && !IsEncodingName(encoding))
    return {std::string(encoding) + " is an invalid encoding name.", d.end};
  if (!standalone.empty() && standalone != "yes" && standalone != "no")
    return {"Standalone accepts only yes or no.", d.end};
  if (!Pseudo(d, "version").starts_with("1.")) return {"Unsupported XML version.", d.end};
  return {"Invalid attribute in XML declaration.", d.end};
}

// The first prefix in the tag at `from` that neither an enclosing element nor the tag binds.
std::string UnboundPrefix(std::string_view s, std::size_t from, const std::vector<std::string>& bound) {
  const std::size_t end = TagEnd(s, from);
  std::vector<std::string> names{std::string(NameAt(s, from))}, declared = bound;
  // Starts past the '<' and the element's name, which is already in names.
  for (std::size_t at = from + 1 + names[0].size(); at < end;) {
    while (at < end && EndsName(s[at])) {
      const std::size_t close = s[at] == '"' || s[at] == '\'' ? s.find(s[at], at + 1) : at;
      at = close == std::string_view::npos ? end : close + 1;  // past a value, or the character
    }
    const std::string_view name = NameAt(s, at);
    // An empty name would leave `at` where it is, and the loop would not end.
    if (name.empty()) break;
    if (name.starts_with("xmlns:")) declared.emplace_back(name.substr(6));
    else names.emplace_back(name);
    at = std::size_t(name.data() - s.data()) + name.size();
  }
  // Checked after the whole tag is read, as a declaration may follow its use. In <p:g q:r="1"
  // xmlns:p="u"> the tag itself binds p, so the answer is q unless an enclosing element binds
  // that.
  for (const std::string& n : names) {
    const std::size_t colon = n.find(':');
    if (colon == std::string::npos) continue;
    const std::string prefix = n.substr(0, colon);
    // XML binds the prefix "xml" without a declaration.
    if (prefix != "xml" && std::find(declared.begin(), declared.end(), prefix) == declared.end()) return prefix;
  }
  return {};
}

Words Explain(std::string_view s, XmlUnits units, const XmlStop& stop) {
  const std::size_t at = std::min(stop.offset, s.size());
  const std::string name(NameAt(s, at));
  // Stopped at a reference before the end: its entity's text is what could not be read.
  const bool inEntity = at < s.size() && s[at] == '&';
  switch (stop.code) {
    case XML_ERROR_ASYNC_ENTITY: return {"Invalid entity value.", ReferenceEnd(s, at)};
    // The input ended too early; at a reference, it is the entity's text that did.
    case XML_ERROR_NO_ELEMENTS:
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
      if (inEntity) return {"Invalid entity value.", ReferenceEnd(s, at)};
      return {"Premature end of document.", s.size()};
    case XML_ERROR_INVALID_TOKEN:
    case XML_ERROR_SYNTAX: return BadToken(s, units, at);
    case XML_ERROR_PARTIAL_CHAR:
      if (inEntity) return {"Invalid entity value.", ReferenceEnd(s, at)};
      [[fallthrough]];
    case XML_ERROR_INCORRECT_ENCODING: return {"Encountered incorrectly encoded content.", CharEnd(s, at)};
    case XML_ERROR_TAG_MISMATCH: return {"Opening and ending tag mismatch.", TagEnd(s, at)};
    case XML_ERROR_DUPLICATE_ATTRIBUTE: return {"Attribute '" + name + "' redefined.", TagEnd(s, at)};
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
      // A tag is passed whole, other content by one character.
      return {"Extra content at end of document.", at < s.size() && s[at] == '<' ? TagEnd(s, at) : CharEnd(s, at)};
    case XML_ERROR_UNDEFINED_ENTITY: return {"Entity '" + name + "' not declared.", ReferenceEnd(s, at)};
    case XML_ERROR_RECURSIVE_ENTITY_REF: return {"Self-referencing entity detected.", ReferenceEnd(s, at)};
    case XML_ERROR_AMPLIFICATION_LIMIT_BREACH:
      return {"Entity expands to more characters than the entity expansion limit.", ReferenceEnd(s, at)};
    case XML_ERROR_BAD_CHAR_REF: return {"Invalid character reference.", ReferenceEnd(s, at)};
    case XML_ERROR_BINARY_ENTITY_REF: return {"Reference to unparsed entity '" + name + "'.", ReferenceEnd(s, at)};
    case XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF:
      return {"Reference to external entity '" + name + "' in attribute value.", ReferenceEnd(s, at)};
    // Raised by the reader itself: a file's entities never make it read another file.
    case XML_ERROR_EXTERNAL_ENTITY_HANDLING:
      return {"External entity '" + name + "' is not read.", ReferenceEnd(s, at)};
    case XML_ERROR_MISPLACED_XML_PI: return {"XML declaration not at start of document.", TagEnd(s, at)};
    case XML_ERROR_UNKNOWN_ENCODING:
      return {"Encoding " + std::string(Pseudo(DeclarationOf(s), "encoding")) + " is unsupported",
              DeclarationOf(s).end};
    case XML_ERROR_XML_DECL:
    case XML_ERROR_TEXT_DECL: return BadDeclaration(s);
    case XML_ERROR_UNBOUND_PREFIX:
      // The prefix stands in the entity's text, not at this offset, so the entity is named
      // instead.
      if (inEntity) return {"Namespace prefix not declared in entity '" + name + "'.", ReferenceEnd(s, at)};
      return {"Namespace prefix '" + UnboundPrefix(s, at, stop.prefixes) + "' not declared", TagEnd(s, at)};
    case XML_ERROR_UNDECLARING_PREFIX:
    case XML_ERROR_RESERVED_PREFIX_XML:
    case XML_ERROR_RESERVED_PREFIX_XMLNS:
    case XML_ERROR_RESERVED_NAMESPACE_URI: return {"Illegal namespace declaration.", TagEnd(s, at)};
    case XML_ERROR_NO_MEMORY: return {"Out of memory.", at};
    default: break;
  }
  std::string text = XML_ErrorString(XML_Error(stop.code));
  // "parsing aborted" becomes "Parsing aborted."; the cast is there because toupper does not
  // accept negative char values.
  if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
  return {text + ".", at};
}

}  // namespace

XmlUnits UnitsOf(std::string_view bytes, std::string_view declaredEncoding) {
  // A byte-order mark, or a zero byte beside the first '<', outranks the declared name. The length
  // is given because the literal alone would end at its zero byte.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with(std::string_view("<\0", 2))) return XmlUnits::Utf16Le;
  if (bytes.starts_with("\xFE\xFF") || bytes.starts_with(std::string_view("\0<", 2))) return XmlUnits::Utf16Be;
  std::string lower(declaredEncoding);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower.empty() || lower == "utf-8" || lower == "utf8" ? XmlUnits::Utf8 : XmlUnits::Byte;
}

std::string PlaceOf(std::string_view bytes, std::size_t offset, XmlUnits units) {
  const bool wide = units == XmlUnits::Utf16Le || units == XmlUnits::Utf16Be;
  offset = std::min(offset, bytes.size());
  auto unitAt = [&](std::size_t i) -> unsigned {
    const auto lo = static_cast<unsigned char>(bytes[i]);
    if (!wide) return lo;
    // Half a unit at the end of the file reads as 0, which counts as an ordinary character.
    if (i + 1 >= bytes.size()) return 0;
    const auto hi = static_cast<unsigned char>(bytes[i + 1]);
    return units == XmlUnits::Utf16Le ? unsigned(hi) << 8 | lo : unsigned(lo) << 8 | hi;
  };
  std::size_t line = 1, column = 0, i = 0;
  if (bytes.starts_with("\xEF\xBB\xBF") && units == XmlUnits::Utf8) i = 3;  // the byte-order mark is no column
  if (wide && (unitAt(0) == 0xFEFF)) i = 2;
  while (i < offset) {
    const unsigned unit = unitAt(i);
    std::size_t step = wide ? 2 : 1;
    if (unit == '\n' || unit == '\r') {
      if (!(unit == '\r' && i + step < bytes.size() && unitAt(i + step) == '\n')) ++line, column = 0;
    } else if (units == XmlUnits::Utf8) {
      step = std::max<std::size_t>(1, Utf8Length(bytes, i));
      column += step == 4 ? 2 : 1;  // beyond the BMP: two UTF-16 units
    } else {
      ++column;
    }
    i += step;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

std::string Readable(std::string_view text) {
  constexpr std::size_t kMost = 200;
  std::string out;
  std::size_t count = 0, i = 0;
  for (; i < text.size() && count < kMost; ++count) {
    const std::size_t n = Utf8Length(text, i);
    if (n == 0) {
      out += "\xEF\xBF\xBD";  // not UTF-8: the replacement character
      ++i;
      continue;
    }
    const auto b = static_cast<unsigned char>(text[i]);
    // Control characters end at U+009F, so sequences of three or four bytes cannot hold one and
    // get a value that passes the test below. C2 85 gives 2 << 6 | 5 = 0x85, shown as \x85.
    const unsigned c = n == 1   ? b
                       : n == 2 ? (b & 0x1Fu) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu)
                                : 0xA0;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", c);
      out += code;
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  // Text of exactly 200 characters gets no dots.
  if (i < text.size()) out += "...";
  return out;
}

std::string XmlRefusal(std::string_view bytes, XmlUnits units, const XmlStop& stop) {
  const Words w = Explain(bytes, units, stop);
  return PlaceOf(bytes, w.end, units) + "malformed SVG: " + Readable(w.text);
}
