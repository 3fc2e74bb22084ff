#pragma once
// Small pieces shared by the text readers: where an offset is, and numbers without the locale.
#include <cstddef>
#include <string>
#include <string_view>

// "line L, column C: " for a byte offset, both counted from 1.
std::string Where(std::string_view text, std::size_t offset);
// A number [+-]digits[.digits] (either side of the point may be empty, not both) at pos; on
// success pos is moved past it. No exponent, no locale.
bool ScanNumber(std::string_view text, std::size_t& pos, double& value);
// A character as a message shows it: 'x', or its code when it is not printable.
std::string Shown(char c);
