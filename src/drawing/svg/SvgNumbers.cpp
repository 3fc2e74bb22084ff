/*
 * Turns text into doubles and small string results for the SVG parsers without using a locale.
 * ScanSvgNumber does the real work: it finds where a number ends and moves a caller-held position
 * past it, so ParseSvgNumber and ParseNumberList are thin loops and checks around it and
 * SkipSeparator. Short numbers are computed by Exact, and longer or extreme ones go to from_chars.
 */
#include "drawing/svg/SvgNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }


char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Clinger's fast path: digits as an integer below 2^53 times or over a power of ten that a double
// holds exactly is correctly rounded, so it is the very double from_chars gives.
bool Exact(std::uint64_t digits, int scale, double& v) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // Zero is settled before the range test, so "0e500" is 0 whatever its exponent.
  if (digits == 0) return v = 0, true;
  if (scale < -22 || scale > 22) return false;
  // "12.5" arrives as digits 125 and scale -1, giving 125 / 10. Dividing keeps it to one rounding,
  // since 0.1 has no exact double.
  v = scale < 0 ? double(digits) / kPowers[-scale] : double(digits) * kPowers[scale];
  return true;
}

}  // namespace

// A second comma stays at pos, so in "1,,2" the next number scan fails on it.
bool SkipSeparator(std::string_view s, std::size_t& pos) {
  const std::size_t start = pos;
  SkipSpaces(s, pos);
  if (pos < s.size() && s[pos] == ',') {
    ++pos;
    SkipSpaces(s, pos);
  }
  return pos != start;
}

// Both pos and value are written only on success, so a caller may try something else at the same
// place.
bool ScanSvgNumber(std::string_view s, std::size_t& pos, double& value) {
  // One pass finds the number's extent and, for up to 15 digits, its value.
  const char* const text = s.data();
  const std::size_t n = s.size();
  std::size_t i = pos;
  const bool negative = i < n && text[i] == '-';
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t body = i;
  std::uint64_t digits = 0;
  // A long run of digits may wrap around here, which is harmless: count then exceeds 15 and this
  // value is not used.
  for (; i < n && IsDigit(text[i]); ++i) digits = digits * 10 + std::uint64_t(text[i] - '0');
  int count = int(i - body), scale = 0;
  // The point is taken when a digit stands on either side, so "5." and ".5" are numbers and "." is
  // not.
  if (i < n && text[i] == '.' && (count > 0 || (i + 1 < n && IsDigit(text[i + 1])))) {
    const std::size_t fraction = ++i;
    for (; i < n && IsDigit(text[i]); ++i) digits = digits * 10 + std::uint64_t(text[i] - '0');
    scale = -int(i - fraction);
    count += int(i - fraction);
  }
  if (count == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t e = i + 1;
    const bool down = e < n && text[e] == '-';
    if (e < n && (text[e] == '+' || text[e] == '-')) ++e;
    int exponent = 0;
    const std::size_t first = e;
    // The cap keeps a long exponent from overflowing int.
    for (; e < n && IsDigit(text[e]); ++e) exponent = std::min(exponent * 10 + (text[e] - '0'), 100000);
    if (e > first) {  // "1em" keeps its unit
      i = e;
      scale += down ? -exponent : exponent;
    }
  }
  double v = 0;
  // Past 15 digits (leading zeros counted, to keep this simple) from_chars reads it.
  if (count > 15 || !Exact(digits, scale, v)) {
    // Starts after the sign because from_chars refuses a leading plus.
    const auto r = std::from_chars(text + body, text + i, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) v = scale < 0 ? 0.0 : HUGE_VAL;  // too small or too large
    else if (r.ec != std::errc() || r.ptr != text + i) return false;
  }
  value = negative ? -v : v;
  pos = i;
  return true;
}

// On failure value may already be changed: "12px" stores 12 and returns false.
bool ParseSvgNumber(std::string_view s, double& value) {
  std::size_t pos = 0;
  SkipSpaces(s, pos);
  if (!ScanSvgNumber(s, pos, value)) return false;
  SkipSpaces(s, pos);
  return pos == s.size();
}

// Appends without clearing out, and the numbers before a bad one stay in it. Empty text is a valid
// empty list.
bool ParseNumberList(std::string_view s, std::vector<double>& out) {
  std::size_t pos = 0;
  SkipSpaces(s, pos);
  while (pos < s.size()) {
    double v;
    if (!ScanSvgNumber(s, pos, v)) return false;
    out.push_back(v);
    SkipSeparator(s, pos);
  }
  return true;
}

// The result points into the caller's characters and lives no longer than they do.
std::string_view Trimmed(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsSvgSpace(s[b])) ++b;
  while (e > b && IsSvgSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}
