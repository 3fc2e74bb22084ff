/*
 * Evaluates one G-code value, from a plain number to a nested expression, by recursive descent
 * straight over the text, without building a tree. Value reads a single operand; a bracket leads
 * through Bracketed to Binary, which climbs the operator levels and returns to Value for its
 * operands. Each step returns false on failure, and the first reason is kept with its place while
 * the calls unwind. The two functions at the end run a fresh parser and move the caller's position
 * only on success.
 */
#include "drawing/gcode/GcodeValue.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

#include "drawing/model/TextScan.h"

namespace {

enum class Op { Power, Times, Divide, Mod, Plus, Minus, Eq, Ne, Gt, Ge, Lt, Le, And, Or, Xor };

// Level 0 binds least (the logic operators), level 4 most (the power).
constexpr int kLevels = 5;

// What Peek finds at the position; length is how many characters to step over, 2 for '**' and 3
// for MOD.
struct Operator {
  Op op;
  int level;
  std::size_t length;
};

struct NamedOperator {
  std::string_view name;
  Op op;
  int level;
};

constexpr NamedOperator kNamedOperators[] = {
    {"MOD", Op::Mod, 3}, {"EQ", Op::Eq, 1}, {"NE", Op::Ne, 1},   {"GT", Op::Gt, 1}, {"GE", Op::Ge, 1},
    {"LT", Op::Lt, 1},   {"LE", Op::Le, 1}, {"AND", Op::And, 0}, {"OR", Op::Or, 0}, {"XOR", Op::Xor, 0},
};

// EQ and NE compare within this, as LinuxCNC does.
constexpr double kEqualWithin = 0.0001;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

bool AnyNumber(double) { return true; }
bool WithinOne(double x) { return x >= -1 && x <= 1; }

// defined is asked before apply, so that the reason names the function instead of a NaN reaching
// the expression.
struct Function {
  std::string_view name;
  double (*apply)(double);
  bool (*defined)(double);
  const char* undefined;  // the reason when defined() says no
};

constexpr Function kFunctions[] = {
    {"ABS", [](double x) { return std::abs(x); }, AnyNumber, ""},
    {"ACOS", [](double x) { return Degrees(std::acos(x)); }, WithinOne, "ACOS of a number outside -1 to 1"},
    {"ASIN", [](double x) { return Degrees(std::asin(x)); }, WithinOne, "ASIN of a number outside -1 to 1"},
    {"ATAN", [](double x) { return Degrees(std::atan(x)); }, AnyNumber, ""},
    {"COS", [](double x) { return std::cos(Radians(x)); }, AnyNumber, ""},
    {"EXP", [](double x) { return std::exp(x); }, AnyNumber, ""},
    {"FIX", [](double x) { return std::floor(x); }, AnyNumber, ""},
    {"FUP", [](double x) { return std::ceil(x); }, AnyNumber, ""},
    {"LN", [](double x) { return std::log(x); }, [](double x) { return x > 0; }, "LN of a number not above 0"},
    {"ROUND", [](double x) { return std::round(x); }, AnyNumber, ""},
    {"SIN", [](double x) { return std::sin(Radians(x)); }, AnyNumber, ""},
    {"SQRT", [](double x) { return std::sqrt(x); }, [](double x) { return x >= 0; }, "SQRT of a negative number"},
    {"TAN", [](double x) { return std::tan(Radians(x)); }, AnyNumber, ""},
};

const Function* FindFunction(std::string_view name) {
  for (const Function& f : kFunctions)
    if (f.name == name) return &f;
  return nullptr;
}

// One line's values; the first failure is kept with its place.
class ValueParser {
public:
  // text stays whole and end only bounds the line, so offsets remain valid for reporting a place.
  ValueParser(std::string_view text, std::size_t end, std::size_t pos, const GcodeParameters& params)
      : text_(text), end_(end), pos_(pos), params_(params) {}

  // A value; after says what the value follows, for the reason when none starts at pos.
  bool Value(std::string_view after, double& v) {
    // Signs, brackets, parameters and function arguments all come back through here, so this one
    // counter bounds the recursion. "--5" takes three levels.
    if (depth_ >= kMaxGcodeNesting)
      return Fail(pos_, "expressions nested deeper than " + std::to_string(kMaxGcodeNesting) + " levels");
    ++depth_;
    const bool ok = Unsigned(after, v);
    --depth_;
    return ok;
  }

  // Expects pos_ just past the '#'. The number is itself a value, so with parameter 2 holding 7,
  // "##2" reads parameter 7. An operator is not part of it: [#1 + 2] adds 2 to parameter 1.
  bool ParameterNumber(int& number) {
    const std::size_t hash = pos_ - 1;
    if (pos_ < end_ && text_[pos_] == '<') return Fail(hash, "named parameters are not read");
    double v;
    if (!Value(" after '#'", v)) return false;
    const double whole = std::round(v);
    // Leaves room for rounding in a computed number: 3.00005 counts as 3, while 3.001 is refused.
    if (std::abs(v - whole) > 1e-4) return Fail(hash, "a parameter number must be whole");
    // The range is checked while the number is still a double, since converting one too large for
    // int is undefined, and callers use the result as an index.
    if (whole < 1 || whole > kMaxGcodeParameter)
      return Fail(hash, "parameter numbers run from 1 to " + std::to_string(kMaxGcodeParameter));
    number = int(whole);
    return true;
  }

  std::size_t pos() const { return pos_; }
  const std::string& error() const { return error_; }

private:
  bool Fail(std::size_t at, const std::string& reason) {
    if (error_.empty()) error_ = Where(text_, at) + reason;
    return false;
  }

  std::string Found(std::size_t at) const { return at < end_ ? Shown(text_[at]) : "the end of the line"; }

  void SkipBlanks() {
    while (pos_ < end_ && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }

  bool IsLetter(std::size_t at) const { return at < end_ && std::isalpha(static_cast<unsigned char>(text_[at])); }

  std::string Name() {
    std::string name;
    for (; IsLetter(pos_); ++pos_) name += char(std::toupper(static_cast<unsigned char>(text_[pos_])));
    return name;
  }

  bool Unsigned(std::string_view after, double& v) {
    SkipBlanks();
    const std::size_t at = pos_;
    // At the end of the line the '\0' matches no case below and falls through to the failure.
    const char c = at < end_ ? text_[at] : '\0';
    // A sign belongs to the operand after it and binds tighter than any operator, so [-2 ** 2]
    // gives 4.
    if (c == '+' || c == '-') {
      ++pos_;
      if (!Value({}, v)) return false;
      if (c == '-') v = -v;
      return true;
    }
    if (c == '[') {
      ++pos_;
      return Bracketed(v);
    }
    if (c == '#') {
      ++pos_;
      int n;
      if (!ParameterNumber(n)) return false;
      v = params_.values[n];
      return true;
    }
    if ((c >= '0' && c <= '9') || c == '.') {
      // Cutting the text at end_ keeps the scan inside the line without shifting offsets.
      if (ScanNumber(text_.substr(0, end_), pos_, v)) return true;
    } else if (IsLetter(at)) {
      return Call(after, v);
    }
    return Fail(at, "expected a number" + (after.empty() ? ", found " + Found(at) : std::string(after)));
  }

  // A function by its name, its argument in brackets; ATAN[y]/[x] gives the angle of (x, y).
  bool Call(std::string_view after, double& v) {
    const std::size_t at = pos_;
    const std::string name = Name();
    const Function* f = FindFunction(name);
    SkipBlanks();
    const bool bracket = pos_ < end_ && text_[pos_] == '[';
    // An unknown word counts as a function only when a bracket follows; otherwise the complaint is
    // a missing number.
    if (!f) {
      if (bracket) return Fail(at, "unknown function " + name);
      pos_ = at;
      return Fail(at, "expected a number" + (after.empty() ? ", found " + Found(at) : std::string(after)));
    }
    if (!bracket) return Fail(pos_, "expected '[' after " + name + ", found " + Found(pos_));
    ++pos_;
    double x;
    if (!Bracketed(x)) return false;
    // The two-argument form is tried first, because its '/' is no division: ATAN[1]/[0] gives 90,
    // and ATAN[1]/[-1] gives 135.
    if (f->name == "ATAN") {
      const std::size_t back = pos_;
      SkipBlanks();
      if (pos_ < end_ && text_[pos_] == '/') {
        ++pos_;
        SkipBlanks();
        if (pos_ < end_ && text_[pos_] == '[') {
          ++pos_;
          double over;
          if (!Bracketed(over)) return false;
          v = Degrees(std::atan2(x, over));
          return true;
        }
      }
      // Without a bracket after it the '/' is an ordinary division, so it is left for Binary:
      // [ATAN[1] / 3] gives 45 / 3 = 15.
      pos_ = back;
    }
    if (!f->defined(x)) return Fail(at, f->undefined);
    return Finite(at, v = f->apply(x));
  }

  // An expression up to and past its ']'.
  bool Bracketed(double& v) {
    if (!Binary(0, v)) return false;
    SkipBlanks();
    if (pos_ >= end_) return Fail(pos_, "expected ']' to close the expression");
    if (text_[pos_] != ']') return Fail(pos_, "expected an operator or ']', found " + Found(pos_));
    ++pos_;
    return true;
  }

  // Reads an operand at the next tighter level, then folds in operators of its own level from left
  // to right. [8 - 2 - 1 * 3] goes 8 - 2 = 6, then 6 - 3 = 3. Powers fold the same way: [2 ** 3 **
  // 2] is 64.
  bool Binary(int level, double& v) {
    if (level == kLevels) return Value({}, v);
    if (!Binary(level + 1, v)) return false;
    for (;;) {
      SkipBlanks();
      const std::optional<Operator> op = Peek();
      // Peek does not move pos_, so an operator of another level stays unread for an outer call to
      // take.
      if (!op || op->level != level) return true;
      const std::size_t at = pos_;
      pos_ += op->length;
      double rhs;
      if (!Binary(level + 1, rhs) || !Apply(op->op, at, v, rhs)) return false;
    }
  }

  std::optional<Operator> Peek() const {
    if (pos_ >= end_) return std::nullopt;
    const char c = text_[pos_];
    if (c == '*') {
      // Tested before the single '*', or a power would read as a product lacking its right
      // operand.
      if (pos_ + 1 < end_ && text_[pos_ + 1] == '*') return Operator{Op::Power, 4, 2};
      return Operator{Op::Times, 3, 1};
    }
    if (c == '/') return Operator{Op::Divide, 3, 1};
    if (c == '+') return Operator{Op::Plus, 2, 1};
    if (c == '-') return Operator{Op::Minus, 2, 1};
    std::size_t n = 0;
    std::string name;
    while (IsLetter(pos_ + n)) name += char(std::toupper(static_cast<unsigned char>(text_[pos_ + n++])));
    // The whole run of letters must equal a name, so the order of the table does not matter.
    for (const NamedOperator& o : kNamedOperators)
      if (o.name == name) return Operator{o.op, o.level, n};
    return std::nullopt;
  }

  bool Apply(Op op, std::size_t at, double& a, double b) {
    switch (op) {
      case Op::Power:
        // pow would give NaN here, which Finite would report as too large a result.
        if (a < 0 && b != std::floor(b)) return Fail(at, "a negative number to a power that is not whole");
        a = std::pow(a, b);
        break;
      case Op::Times: a *= b; break;
      case Op::Divide:
        if (b == 0) return Fail(at, "division by zero");
        a /= b;
        break;
      case Op::Mod:
        if (b == 0) return Fail(at, "division by zero");
        a = std::fmod(a, b);
        // fmod takes the sign of a: [-7 MOD 3] first gives -1, then -1 + 3 = 2.
        if (a < 0) a += std::abs(b);  // the remainder is never negative
        break;
      case Op::Plus: a += b; break;
      case Op::Minus: a -= b; break;
      // From here on results are 1 or 0 and can be used in arithmetic: [[3 GT 2] * 5] gives 5.
      case Op::Eq: a = std::abs(a - b) < kEqualWithin; break;
      case Op::Ne: a = std::abs(a - b) >= kEqualWithin; break;
      case Op::Gt: a = a > b; break;
      case Op::Ge: a = a >= b; break;
      case Op::Lt: a = a < b; break;
      case Op::Le: a = a <= b; break;
      // Both sides have been evaluated by now, so [0 AND 1 / 0] still fails on the division.
      case Op::And: a = a != 0 && b != 0; break;
      case Op::Or: a = a != 0 || b != 0; break;
      case Op::Xor: a = (a != 0) != (b != 0); break;
    }
    return Finite(at, a);
  }

  bool Finite(std::size_t at, double v) { return std::isfinite(v) || Fail(at, "the result is too large"); }

  std::string_view text_;
  std::size_t end_, pos_;
  const GcodeParameters& params_;
  int depth_ = 0;
  std::string error_;
};

}  // namespace

std::string ReadGcodeValue(std::string_view text, std::size_t end, std::size_t& pos, const GcodeParameters& params,
                           std::string_view after, double& value) {
  ValueParser p(text, end, pos, params);
  // value may hold a partial result after a failure; it counts only when the returned text is
  // empty.
  if (!p.Value(after, value)) return p.error();
  pos = p.pos();
  return {};
}

std::string ReadGcodeParameterNumber(std::string_view text, std::size_t end, std::size_t& pos,
                                     const GcodeParameters& params, int& number) {
  // The caller must already have stepped past the '#', as the parser looks one character back for
  // it.
  ValueParser p(text, end, pos, params);
  if (!p.ParameterNumber(number)) return p.error();
  pos = p.pos();
  return {};
}
