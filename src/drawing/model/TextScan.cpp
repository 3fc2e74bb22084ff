/*
 * Turns byte offsets into line and column text, scans decimal numbers by hand before converting
 * them, and renders single characters for messages; the functions share no state.
 */
#include "drawing/model/TextScan.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string Where(std::string_view text, std::size_t offset) {
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1) + ": ";
}

bool ScanNumber(std::string_view text, std::size_t& pos, double& value) {
  std::size_t i = pos;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // A lone sign or point fails here, before pos or value is touched.
  if (digits == 0) return false;
  // from_chars takes no leading '+'.
  const std::string_view body = text.substr(digitsStart, i - digitsStart);
  double v = 0;
  const auto r = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::fixed);
  if (r.ec == std::errc::result_out_of_range) {
    // Too many digits either way: huge when the whole part has a non-zero digit, else tiny.
    v = body.substr(0, body.find('.')).find_first_not_of('0') != std::string_view::npos ? HUGE_VAL : 0.0;
  } else if (r.ec != std::errc()) {
    return false;
  }
  // The sign is read through pos, so pos may move only afterwards.
  value = text[pos] == '-' ? -v : v;
  pos = i;
  return true;
}

std::string Shown(char c) {
  // Unsigned, so that a byte such as 0xE9 does not print sign-extended.
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
  char b[16];
  std::snprintf(b, sizeof b, "character 0x%02X", u);
  return b;
}
