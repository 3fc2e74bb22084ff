#include "drawing/export/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

void AppendNumber(std::string& out, double v, int decimals) {
  char buffer[64];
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
