#pragma once
// The characters of a label's bytes, read in place, and how a warning names a character.
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 where the bytes are valid UTF-8 (what current programs write), else ISO 8859-1, a
// character a byte (what older drivers and plotters' character sets put above ASCII); then
// the printed terminator, if any.
class LabelText {
public:
  LabelText(std::string_view bytes, char32_t after);
  // The character at offset at, which moves past it; false at the end.
  bool Next(std::size_t& at, char32_t& code) const;

private:
  std::string_view bytes_;
  bool utf8_;
  char32_t after_;  // 0 for none
};

// U+2603 "☃"; a character that shows as nothing (a control, private use, a format character)
// by its code alone: U+E000.
std::string NamedCharacter(char32_t code);
