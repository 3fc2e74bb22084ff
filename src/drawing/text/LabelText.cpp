#include "drawing/text/LabelText.h"

#include <cstdio>

namespace {

// The length of the UTF-8 sequence at i and its code, or 0 when it is not a valid one
// (overlong, a surrogate, beyond U+10FFFF, cut short).
std::size_t Utf8At(std::string_view s, std::size_t i, char32_t& code) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = b(i);
  std::size_t n;
  char32_t c, least;
  if (lead >= 0xC2 && lead <= 0xDF) n = 2, c = lead & 0x1F, least = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) n = 3, c = lead & 0x0F, least = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) n = 4, c = lead & 0x07, least = 0x10000;
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b(i + k) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  code = c;
  return n;
}

bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t c;
    const std::size_t n = Utf8At(s, i, c);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

}  // namespace

LabelText::LabelText(std::string_view bytes, char32_t after) : bytes_(bytes), utf8_(ValidUtf8(bytes)), after_(after) {}

bool LabelText::Next(std::size_t& at, char32_t& code) const {
  if (at >= bytes_.size()) {
    if (at > bytes_.size() || after_ == 0) return false;
    code = after_;
    ++at;
    return true;
  }
  code = static_cast<unsigned char>(bytes_[at]);
  const std::size_t n = utf8_ && code >= 0x80 ? Utf8At(bytes_, at, code) : 1;
  at += n;
  return true;
}

namespace {

// Characters a terminal shows as nothing, or as a box: controls, private use (dvisvgm's and
// the icon fonts' glyphs), surrogates, noncharacters and invisible format characters.
bool ShownAsNothing(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0xD800 && c <= 0xF8FF) ||
         (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE || c >= 0xF0000 || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

}  // namespace

std::string NamedCharacter(char32_t code) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", unsigned(code));
  std::string s = hex;
  if (ShownAsNothing(code)) return s;
  s += " \"";
  AppendUtf8(s, code);
  return s + "\"";
}
