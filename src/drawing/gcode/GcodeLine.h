#pragma once
// One line of G-code as words: letters with their values (see GcodeValue.h), upper case. Read
// and dropped here: blanks, comments in ( ) and after ';', '%', a checksum "*57", a leading block
// delete '/'; the free text after M117 and M118; a program number "O1000"; a GRBL line "$...".
// Parameter settings "#n = value" are collected, to take effect once the whole line is read.
// An axis letter (X Y Z A B C U V W E) may stand without a number, as firmwares take it.
// Refused with their place: named parameters, O-words of subroutines and control flow, numbers
// beyond 1e9, anything that is not a word.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/gcode/GcodeValue.h"

struct GcodeWord {
  char letter;
  double value;
  std::size_t at;     // offset of the letter in the text
  bool bare = false;  // an axis letter without a number, as in Marlin's "G28 X Y": value 0
};

struct GcodeLine {
  std::vector<GcodeWord> words;
  std::vector<std::pair<int, double>> settings;  // parameter number, value
  bool blockDelete = false;                      // opened with '/'
  bool message = false;                          // M117 or M118 with its text
  bool grbl = false;                             // a GRBL command or setting, "$H", "$32=1": the whole line
  bool percent = false;                          // nothing but '%'
};

// Reads text[begin, end) into line; empty on success, else the reason with its place.
std::string ScanGcodeLine(std::string_view text, std::size_t begin, std::size_t end, const GcodeParameters& params,
                          GcodeLine& line);
