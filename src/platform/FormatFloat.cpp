#include "platform/FormatFloat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// The value is rounded once, to the picture's largest number of decimals, by std::to_chars, which
// reads no locale; the picture then only decides which zeros to show.
std::string FormatFloat(std::string_view picture, double value) {
  int minInt = 0, minDec = 0, maxDec = 0;
  bool afterPoint = false;
  for (char ch : picture) {
    if (ch == '.') afterPoint = true;
    else if (ch == '0' && afterPoint) ++minDec, ++maxDec;
    else if (ch == '0') ++minInt;
    else if (ch == '#' && afterPoint) ++maxDec;
  }
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  char buf[400];  // the largest double in full, with its decimals
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, maxDec);
  std::string_view digits(buf, std::size_t(res.ptr - buf));
  bool negative = false;
  if (!digits.empty() && digits.front() == '-') {
    negative = true;
    digits.remove_prefix(1);
  }
  std::string_view whole = digits, frac;
  if (const auto point = digits.find('.'); point != std::string_view::npos) {
    whole = digits.substr(0, point);
    frac = digits.substr(point + 1);
  }
  while (frac.size() > std::size_t(minDec) && frac.back() == '0') frac.remove_suffix(1);
  while (whole.size() > std::size_t(minInt) && whole.front() == '0') whole.remove_prefix(1);
  if (digits.find_first_not_of("0.") == std::string_view::npos) negative = false;  // rounds to zero

  std::string out;
  if (negative) out += '-';
  out.append(std::size_t(std::max<int>(0, minInt - int(whole.size()))), '0');
  out += whole;
  if (!frac.empty()) {
    out += '.';
    out += frac;
  }
  return out;
}
