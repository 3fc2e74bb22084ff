#pragma once
// SVG's and CSS's number syntax, shared by lengths, lists, transforms and path data: an optional
// sign, digits with an optional fraction (either side of the point may be empty, not both), an
// optional exponent that must have digits. No locale. A number too large for a double is an
// infinity, which the 1e9 limit refuses later.
#include <cstddef>
#include <string_view>
#include <vector>

inline bool IsSvgSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
// Skips blanks (space, tab, line feed, carriage return, form feed).
inline void SkipSpaces(std::string_view s, std::size_t& pos) {
  while (pos < s.size() && IsSvgSpace(s[pos])) ++pos;
}
// Skips blanks with at most one comma among them; true when anything was skipped.
bool SkipSeparator(std::string_view s, std::size_t& pos);
// A number at pos, no blanks skipped; on success pos is moved past it.
bool ScanSvgNumber(std::string_view s, std::size_t& pos, double& value);
// A whole string that is one number, blanks around it allowed.
bool ParseSvgNumber(std::string_view s, double& value);
// "n [,] n ...": the numbers up to the first thing that is not one; false when that is not the end.
bool ParseNumberList(std::string_view s, std::vector<double>& out);

std::string_view Trimmed(std::string_view s);
// ASCII case, as CSS compares its keywords and units.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
