#pragma once
// What the program may show as one message: a single non-empty line of valid UTF-8 without control
// characters, short enough to read. The fuzz targets abort on any other refusal or warning, and
// the tests of the inputs kept from fuzzing hold every refusal to it.
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxMessageBytes = 1000;

// Empty when text is one clear line, else what is wrong with it.
inline std::string WhyNotOneClearLine(std::string_view text) {
  if (text.empty()) return "empty";
  if (text.size() > kMaxMessageBytes) return "longer than " + std::to_string(kMaxMessageBytes) + " bytes";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) return "control character " + std::to_string(c) + " at byte " + std::to_string(i);
    // UTF-8: the lead byte gives the length; continuation bytes are 10xxxxxx; no overlong
    // forms, surrogates or code points past U+10FFFF.
    const std::size_t n = c < 0x80                 ? 1
                          : c >= 0xc2 && c <= 0xdf ? 2
                          : c >= 0xe0 && c <= 0xef ? 3
                          : c >= 0xf0 && c <= 0xf4 ? 4
                                                   : 0;
    if (n == 0 || i + n > text.size()) return "not UTF-8 at byte " + std::to_string(i);
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return "not UTF-8 at byte " + std::to_string(i);
    const auto c1 = static_cast<unsigned char>(n > 1 ? text[i + 1] : 0);
    if ((c == 0xe0 && c1 < 0xa0) || (c == 0xed && c1 >= 0xa0) || (c == 0xf0 && c1 < 0x90) || (c == 0xf4 && c1 >= 0x90))
      return "not UTF-8 at byte " + std::to_string(i);
    // C1 controls, U+0080..U+009F.
    if (c == 0xc2 && c1 < 0xa0) return "control character at byte " + std::to_string(i);
    i += n;
  }
  return {};
}
