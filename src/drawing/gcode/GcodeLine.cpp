/*
 * Splits one line of G-code into words, parameter settings and flags. ScanGcodeLine makes a
 * LineScanner over the line's range of the text; its Scan looks at the first character for the
 * special lines, then calls Next until the line ends or an error is set. The helpers share pos_,
 * the place read up to, and error_, whose text is the result: empty when the line is good.
 */
#include "drawing/gcode/GcodeLine.h"

#include <cctype>
#include <cmath>
#include <span>

#include "drawing/model/Limits.h"
#include "drawing/model/TextScan.h"

namespace {

constexpr std::string_view kSubroutineWords[] = {"sub", "endsub", "call", "return"};
constexpr std::string_view kControlWords[] = {"if", "elseif", "else",      "endif", "while",   "endwhile",
                                              "do", "repeat", "endrepeat", "break", "continue"};

// Axis letters, which firmwares take alone ("G28 X Y", "M132 X Y Z A B").
bool IsAxis(char letter) { return std::string_view("XYZABCUVWE").find(letter) != std::string_view::npos; }

bool Among(std::string_view word, std::span<const std::string_view> words) {
  for (std::string_view w : words)
    if (w == word) return true;
  return false;
}

class LineScanner {
public:
  LineScanner(std::string_view text, std::size_t begin, std::size_t end, const GcodeParameters& params, GcodeLine& line)
      : text_(text), pos_(begin), end_(end), params_(params), line_(line) {}

  std::string Scan() {
    // Cleared first, so that one GcodeLine can serve line after line.
    line_.words.clear();
    line_.settings.clear();
    line_.blockDelete = line_.message = line_.grbl = line_.percent = false;
    SkipBlanks();
    // The rest of a '$' line is not scanned, so nothing in it can be an error.
    if (pos_ < end_ && text_[pos_] == '$') {
      line_.grbl = true;
      return {};
    }
    // Only remembered here, as Next skips the '%' itself. The flag needs a line without words or
    // settings: "%" sets it, "% G21" does not.
    const bool percent = pos_ < end_ && text_[pos_] == '%';
    if (pos_ < end_ && text_[pos_] == '/') {
      line_.blockDelete = true;
      ++pos_;
    }
    while (error_.empty() && Next()) {}
    line_.percent = percent && line_.words.empty() && line_.settings.empty();
    return error_;
  }

private:
  bool IsLetter(std::size_t at) const { return at < end_ && std::isalpha(static_cast<unsigned char>(text_[at])); }

  void SkipBlanks() {
    while (pos_ < end_ && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r')) ++pos_;
  }

  void Fail(std::size_t at, const std::string& reason) {
    // The first reason stays; at is an offset into the whole text, not into the line.
    if (error_.empty()) error_ = Where(text_, at) + reason;
  }

  // One item of the line; false at its end or where the rest of it is skipped.
  bool Next() {
    SkipBlanks();
    if (pos_ >= end_ || text_[pos_] == ';') return false;
    const char c = text_[pos_];
    if (c == '(') {
      // The search ends with the line, so a ')' on a later line does not close the comment.
      const std::size_t close = text_.substr(pos_, end_ - pos_).find(')');
      if (close == std::string_view::npos) Fail(pos_, "comment not closed on its line");
      // Without a ')', close + 1 wraps to 0 and pos_ stays; the error then ends the loop in Scan.
      pos_ += close + 1;
    } else if (c == '%') {
      ++pos_;
    } else if (c == '*') {
      Checksum();
    } else if (c == '#') {
      Setting();
    } else if (IsLetter(pos_)) {
      return Word();
    } else {
      Fail(pos_, "expected a G-code word, found " + Shown(c));
    }
    return true;
  }

  // "*57" after the words, as Marlin's hosts send them; not checked.
  void Checksum() {
    const std::size_t digits = ++pos_;
    while (pos_ < end_ && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    if (pos_ == digits) Fail(pos_, "expected a checksum after '*'");
  }

  void Setting() {
    ++pos_;
    int number;
    std::string error = ReadGcodeParameterNumber(text_, end_, pos_, params_, number);
    if (!error.empty()) return void(error_ = error);
    SkipBlanks();
    if (pos_ >= end_ || text_[pos_] != '=')
      return Fail(pos_, "expected '=' after the parameter, found " +
                            (pos_ < end_ ? Shown(text_[pos_]) : std::string("the end of the line")));
    ++pos_;
    double value;
    error = ReadGcodeValue(text_, end_, pos_, params_, " after '='", value);
    if (!error.empty()) return void(error_ = error);
    // Only collected: params_ is not changed here, so values further on the same line are read
    // with the old parameters.
    line_.settings.push_back({number, value});
  }

  bool Word() {
    const std::size_t at = pos_;
    const char letter = char(std::toupper(static_cast<unsigned char>(text_[pos_++])));
    if (letter == 'O') return OWord(at);
    SkipBlanks();
    const std::size_t numberAt = pos_;
    // "G28 X Y" gives X and Y the value 0 with the last field true; a letter that is no axis goes
    // on to the number.
    if (IsAxis(letter) && Bare()) {
      line_.words.push_back({letter, 0, at, true});
      return true;
    }
    double v;
    const std::string error = ReadGcodeValue(text_, end_, pos_, params_, std::string(" after '") + letter + "'", v);
    if (!error.empty()) {
      error_ = error;
      return false;
    }
    // The test is negated so that NaN is refused too.
    if (!(std::abs(v) <= kMaxCoordinate)) {
      Fail(numberAt, "a number beyond 1e9 units");
      return false;
    }
    line_.words.push_back({letter, v, at});
    // Stopping here lets the text hold what would otherwise be an error, such as an open '('.
    if (letter == 'M' && (v == 117 || v == 118)) {
      line_.message = true;  // the rest of the line is its text
      return false;
    }
    return true;
  }

  // Nothing that could start a number follows: the end of the line, a comment, a checksum or
  // the next word.
  bool Bare() const {
    if (pos_ >= end_) return true;
    const char c = text_[pos_];
    return c == ';' || c == '(' || c == '*' || IsLetter(pos_);
  }

  // A program number ("O1000", alone or with a comment) is dropped; the O-words of subroutines
  // and control flow, numbered or named, refuse the file.
  bool OWord(std::size_t at) {
    SkipBlanks();
    const bool named = pos_ < end_ && text_[pos_] == '<';
    if (named) {
      const std::size_t close = text_.substr(pos_, end_ - pos_).find('>');
      // A name without '>' takes the rest of the line; it is refused below either way.
      pos_ = close == std::string_view::npos ? end_ : pos_ + close + 1;
    } else {
      double number;
      const std::string error = ReadGcodeValue(text_, end_, pos_, params_, " after 'O'", number);
      if (!error.empty()) {
        error_ = error;
        return false;
      }
    }
    SkipBlanks();
    const std::size_t wordAt = pos_;
    std::string word;
    // Only letters are taken: in "O1000 G21" the word is "g", which is in neither list, so pos_
    // goes back to the G. "O100 sub" is refused at its O.
    for (; IsLetter(pos_); ++pos_) word += char(std::tolower(static_cast<unsigned char>(text_[pos_])));
    if (named || Among(word, kSubroutineWords)) {
      Fail(at, "subroutines are not read");
      return false;
    }
    if (Among(word, kControlWords)) {
      Fail(at, "control flow is not read");
      return false;
    }
    pos_ = wordAt;  // a word after the program number is read as it stands
    return true;
  }

  std::string_view text_;
  std::size_t pos_, end_;
  const GcodeParameters& params_;
  GcodeLine& line_;
  std::string error_;
};

}  // namespace

// After an error, line still holds the items read before it.
std::string ScanGcodeLine(std::string_view text, std::size_t begin, std::size_t end, const GcodeParameters& params,
                          GcodeLine& line) {
  return LineScanner(text, begin, end, params, line).Scan();
}
