// Choosing a face the way a browser falls back through a font-family list, with the handful of
// families the faces can stand in for.
#include "drawing/text/Faces.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace {

// Carries no weight or slant; ChooseFace combines it with those to pick the face.
enum class Family { Sans, Serif, Mono, Script, Gothic };

// Names are compared byte for byte with what Normalised returns, so an entry with a capital or a
// double space would never match.
struct KnownFamily {
  std::string_view name;  // lower case, single spaces
  Family family;
};

// Generic families first, then common fonts (names containing "mono", "sans" or "serif" are
// caught by the rule after this table, unless they say otherwise, like "Monotype Corsiva").
constexpr KnownFamily kKnown[] = {
    {"sans-serif", Family::Sans},
    {"serif", Family::Serif},
    {"monospace", Family::Mono},
    {"cursive", Family::Script},
    {"fantasy", Family::Gothic},
    {"system-ui", Family::Sans},
    {"ui-sans-serif", Family::Sans},
    {"ui-serif", Family::Serif},
    {"ui-monospace", Family::Mono},
    {"ui-rounded", Family::Sans},
    {"-apple-system", Family::Sans},
    {"blinkmacsystemfont", Family::Sans},
    // Sans
    {"arial", Family::Sans},
    {"arial narrow", Family::Sans},
    {"arial black", Family::Sans},
    {"helvetica", Family::Sans},
    {"helvetica neue", Family::Sans},
    {"verdana", Family::Sans},
    {"tahoma", Family::Sans},
    {"trebuchet ms", Family::Sans},
    {"segoe ui", Family::Sans},
    {"calibri", Family::Sans},
    {"candara", Family::Sans},
    {"futura", Family::Sans},
    {"geneva", Family::Sans},
    {"lucida grande", Family::Sans},
    {"roboto", Family::Sans},
    {"ubuntu", Family::Sans},
    {"cantarell", Family::Sans},
    {"lato", Family::Sans},
    {"inter", Family::Sans},
    {"montserrat", Family::Sans},
    {"frutiger", Family::Sans},
    {"myriad pro", Family::Sans},
    {"optima", Family::Sans},
    {"avenir", Family::Sans},
    {"century gothic", Family::Sans},
    {"franklin gothic", Family::Sans},
    {"franklin gothic medium", Family::Sans},
    {"impact", Family::Sans},
    // Serif
    {"times", Family::Serif},
    {"times new roman", Family::Serif},
    {"georgia", Family::Serif},
    {"garamond", Family::Serif},
    {"eb garamond", Family::Serif},
    {"palatino", Family::Serif},
    {"palatino linotype", Family::Serif},
    {"book antiqua", Family::Serif},
    {"baskerville", Family::Serif},
    {"cambria", Family::Serif},
    {"constantia", Family::Serif},
    {"nimbus roman", Family::Serif},
    {"nimbus roman no9 l", Family::Serif},
    {"century schoolbook", Family::Serif},
    {"new century schoolbook", Family::Serif},
    {"bookman", Family::Serif},
    {"bookman old style", Family::Serif},
    {"didot", Family::Serif},
    {"bodoni mt", Family::Serif},
    {"charter", Family::Serif},
    {"bitstream charter", Family::Serif},
    {"utopia", Family::Serif},
    {"minion pro", Family::Serif},
    {"latin modern roman", Family::Serif},
    {"computer modern", Family::Serif},
    {"tex gyre termes", Family::Serif},
    {"tex gyre pagella", Family::Serif},
    {"rockwell", Family::Serif},
    // Mono
    {"courier", Family::Mono},
    {"courier new", Family::Mono},
    {"consolas", Family::Mono},
    {"monaco", Family::Mono},
    {"menlo", Family::Mono},
    {"lucida console", Family::Mono},
    {"lucida sans typewriter", Family::Mono},
    {"source code pro", Family::Mono},
    {"fira code", Family::Mono},
    {"inconsolata", Family::Mono},
    {"cascadia code", Family::Mono},
    {"hack", Family::Mono},
    {"ocr a", Family::Mono},
    // Script
    {"comic sans ms", Family::Script},
    {"brush script mt", Family::Script},
    {"lucida handwriting", Family::Script},
    {"apple chancery", Family::Script},
    {"zapf chancery", Family::Script},
    {"urw chancery l", Family::Script},
    {"monotype corsiva", Family::Script},
    {"segoe script", Family::Script},
    {"segoe print", Family::Script},
    {"dancing script", Family::Script},
    {"pacifico", Family::Script},
    {"great vibes", Family::Script},
    // Gothic
    {"old english text mt", Family::Gothic},
    {"blackletter", Family::Gothic},
    {"fraktur", Family::Gothic},
    {"unifrakturmaguntia", Family::Gothic},
    {"unifrakturcook", Family::Gothic},
    {"cloister black", Family::Gothic},
};

// Changes ASCII letters only, whatever the locale, so the bytes of a UTF-8 name pass through
// untouched.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The result is a view into the caller's text, not a copy; text that is all blanks gives an empty
// view.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && Space(s.front())) s.remove_prefix(1);
  while (!s.empty() && Space(s.back())) s.remove_suffix(1);
  return s;
}

// One family name as the table writes it: unquoted, lower case, single spaces.
std::string Normalised(std::string_view name) {
  name = Trim(name);
  // Quotes come off only as a matching pair, and the size check keeps a lone quote from counting
  // as both ends of one.
  if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
    name = name.substr(1, name.size() - 2);
  std::string out;
  // Trimmed a second time because blanks may sit just inside the quotes: '"  Times   New Roman "'
  // becomes "times new roman".
  for (const char c : Trim(name)) {
    if (Space(c)) {
      // A run of blanks adds one space, since the second blank finds a space already at the end of
      // out.
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(Lower(c));
    }
  }
  return out;
}

// The list split at the commas outside quotes.
std::vector<std::string> FamiliesOf(std::string_view list) {
  std::vector<std::string> names;
  // Holds the quote character that is open, or 0 outside quotes, so an apostrophe within double
  // quotes is plain text and does not close them.
  char quote = 0;
  std::size_t start = 0;
  // Runs one step past the end, where a made-up comma closes the last name. An empty list
  // therefore gives one empty name, which Recognised turns down.
  for (std::size_t i = 0; i <= list.size(); ++i) {
    const char c = i < list.size() ? list[i] : ',';
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ',') {
      // The slice still has its quotes and outer blanks; Normalised removes them. For "Arial,
      // serif" the slices are "Arial" and " serif".
      names.push_back(Normalised(list.substr(start, i - start)));
      start = i + 1;
    }
  }
  return names;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// The table is searched before the substring rules, so its exceptions hold: "lucida sans
// typewriter" is Mono and "comic sans ms" is Script, though both contain "sans".
std::optional<Family> Recognised(const std::string& name) {
  for (const KnownFamily& k : kKnown)
    if (k.name == name) return k.family;
  // The order of these three tests matters: "dejavu sans mono" has to reach Mono before "sans" is
  // tried, and "ms sans serif" has to reach Sans before "serif" is. A name with "monotype" in it
  // skips only this test and may still match the next two.
  if (Contains(name, "mono") && !Contains(name, "monotype")) return Family::Mono;
  if (Contains(name, "sans")) return Family::Sans;
  if (Contains(name, "serif")) return Family::Serif;
  return std::nullopt;
}

// Accepts a keyword or a number in any case and with blanks around it, as Normalised cleans both.
// Empty text is not bold.
bool Bold(std::string_view weight) {
  const std::string w = Normalised(weight);
  if (w == "bold" || w == "bolder") return true;
  double value = 0;
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
  // The number must take up the whole text: "600" and "700" are bold, while "599" and "700px" are
  // not.
  return ec == std::errc() && end == w.data() + w.size() && value >= 600;
}

// Only the start is compared, so that an oblique with an angle, such as "oblique 10deg", counts
// too.
bool Italic(std::string_view style) {
  const std::string s = Normalised(style);
  return s.starts_with("italic") || s.starts_with("oblique");
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run.
std::string_view FaceName(Face face) {
  switch (face) {
    case Face::Sans: return "sans";
    case Face::SansBold: return "sans bold";
    case Face::Serif: return "serif";
    case Face::SerifItalic: return "serif italic";
    case Face::SerifBold: return "serif bold";
    case Face::SerifBoldItalic: return "serif bold italic";
    case Face::Script: return "script";
    case Face::Gothic: return "gothic";
    case Face::Mono: return "mono";
  }
  // Reached only by a value outside the enumerators; a new Face needs its own case above, or it
  // would be reported as "sans".
  return "sans";
}

// For "Foo, Georgia, sans-serif" with weight 700 and style italic, "foo" is passed over, "georgia"
// gives Serif and ends the search, and the result is SerifBoldItalic.
Face ChooseFace(std::string_view fontFamily, std::string_view fontWeight, std::string_view fontStyle) {
  Family family = Family::Sans;
  for (const std::string& name : FamiliesOf(fontFamily)) {
    if (const std::optional<Family> f = Recognised(name)) {
      family = *f;
      // Stops at the first recognised name, as later ones are only fallbacks; without this the
      // last one would win.
      break;
    }
  }
  const bool bold = Bold(fontWeight), italic = Italic(fontStyle);
  switch (family) {
    // Italic is dropped here because there is no slanted sans face, so bold italic sans comes out
    // as SansBold.
    case Family::Sans: return bold ? Face::SansBold : Face::Sans;
    case Family::Serif:
      return bold ? (italic ? Face::SerifBoldItalic : Face::SerifBold) : (italic ? Face::SerifItalic : Face::Serif);
    // Mono, Script and Gothic have one face each, so both weight and style are ignored from here
    // on.
    case Family::Mono: return Face::Mono;
    case Family::Script: return Face::Script;
    case Family::Gothic: return Face::Gothic;
  }
  return Face::Sans;
}
