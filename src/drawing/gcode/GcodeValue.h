#pragma once
// The values of G-code words as RS274/NGC writes them: a decimal number, a numbered parameter
// (#1 to #5399; one never set reads 0; #[expression] and ##n name one by a value), a bracketed
// expression or a unary function, each after optional signs. Binary operators come in five levels,
// left to right within a level: ** ; * / MOD ; + - ; EQ NE GT GE LT LE ; AND OR XOR. Functions:
// ABS ACOS ASIN ATAN COS EXP FIX FUP LN ROUND SIN SQRT TAN, ATAN also as ATAN[y]/[x], angles in
// degrees. Nesting is limited, so no line can exhaust the stack; every result is finite.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr int kMaxGcodeParameter = 5399;
inline constexpr int kMaxGcodeNesting = 64;

struct GcodeParameters {
  std::array<double, kMaxGcodeParameter + 1> values{};  // [0] is never used
};

// A value of text at pos, within the line that ends at end. On success pos is past it and the
// result is empty; otherwise it is the reason with its place ("line L, column C: ..."). When
// nothing at pos can start a value, the reason is "expected a number" followed by after.
std::string ReadGcodeValue(std::string_view text, std::size_t end, std::size_t& pos, const GcodeParameters& params,
                           std::string_view after, double& value);
// The number of a parameter, read at pos just past its '#': 1 to 5399, whole.
std::string ReadGcodeParameterNumber(std::string_view text, std::size_t end, std::size_t& pos,
                                     const GcodeParameters& params, int& number);
