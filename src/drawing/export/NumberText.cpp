#include "drawing/export/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr long long kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The general way, for values too large to scale to an integer.
void AppendFixed(std::string& out, double v, int decimals) {
  char buffer[400];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  char* end = r.ptr;
  if (std::find(buffer, end, '.') != end) {
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
  }
  if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {
    out += '0';
    return;
  }
  out.append(buffer, end);
}

}  // namespace

// Scaled to a whole number of the last decimal and written as digits: a plot has millions of
// coordinates, and this is several times faster than formatting each double.
char* WriteNumber(char* to, double v, int decimals) {
  decimals = std::clamp(decimals, 0, 9);
  const double scaled = v * double(kPowers[decimals]);
  if (!(std::abs(scaled) < 1e15)) {
    std::string t;
    AppendFixed(t, v, decimals);
    return std::copy(t.begin(), t.end(), to);
  }
  // Half away from zero.
  unsigned long long n = (unsigned long long)(std::abs(scaled) + 0.5);
  if (n != 0 && scaled < 0) *to++ = '-';
  // The digits from the last: the decimals, those that are trailing zeros dropped, then at least
  // one before the point.
  char reversed[32];
  int count = 0;
  bool kept = false;
  for (int i = 0; i < decimals; ++i, n /= 10) {
    const char digit = char('0' + n % 10);
    if (!kept && digit == '0') continue;
    kept = true;
    reversed[count++] = digit;
  }
  if (kept) reversed[count++] = '.';
  do {
    reversed[count++] = char('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (count > 0) *to++ = reversed[--count];
  return to;
}

void AppendNumber(std::string& out, double v, int decimals) {
  char buffer[kNumberChars];
  out.append(buffer, WriteNumber(buffer, v, decimals));
}

std::string NumberText(double v, int decimals) {
  std::string t;
  AppendNumber(t, v, decimals);
  return t;
}

// A value rounded to d decimals is off by at most half of 10^-d.
int DecimalsFor(double stepSize, int least) {
  if (!(stepSize > 0)) return least;
  const int wanted = int(std::ceil(std::log10(2 / stepSize)));
  return std::clamp(wanted, least, 9);
}
