/*
 * Parses the two attributes that fit a box into a viewport, and builds the map from their values.
 * Both parsers write their output only on success, so a failed call leaves the caller's value
 * standing. ViewBoxTransform divides by the box's sizes, so a size of 0, which ParseViewBox
 * accepts, must be dealt with before calling it.
 */
#include "drawing/svg/SvgViewport.h"

#include <algorithm>
#include <vector>

#include "drawing/svg/SvgNumbers.h"

namespace {

// Gives an empty word at the end of the text, which is how ParseAspectRatio tells that nothing
// follows.
std::string_view NextWord(std::string_view s, std::size_t& pos) {
  SkipSpaces(s, pos);
  const std::size_t start = pos;
  while (pos < s.size() && !IsSvgSpace(s[pos])) ++pos;
  return s.substr(start, pos - start);
}

bool AlignOf(std::string_view word, SvgAspectRatio::Align& out) {
  if (word == "Min") out = SvgAspectRatio::Align::Min;
  else if (word == "Mid") out = SvgAspectRatio::Align::Mid;
  else if (word == "Max") out = SvgAspectRatio::Align::Max;
  else return false;
  return true;
}

// With slice the room can be negative, and Mid then lets half the excess hang over at either side.
double Offset(SvgAspectRatio::Align a, double room) {
  return a == SvgAspectRatio::Align::Min ? 0 : a == SvgAspectRatio::Align::Mid ? room / 2 : room;
}

}  // namespace

bool ParseViewBox(std::string_view text, SvgViewBox& out) {
  std::vector<double> v;
  if (!ParseNumberList(text, v) || v.size() != 4 || v[2] < 0 || v[3] < 0) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ParseAspectRatio(std::string_view text, SvgAspectRatio& out) {
  std::size_t pos = 0;
  std::string_view word = NextWord(text, pos);
  if (word == "defer") word = NextWord(text, pos);
  SvgAspectRatio r;
  if (word == "none") {
    r.none = true;
  } else if (word.size() == 8 && word[0] == 'x' && word[4] == 'Y') {
    if (!AlignOf(word.substr(1, 3), r.x) || !AlignOf(word.substr(5, 3), r.y)) return false;
  } else {
    return false;
  }
  const std::string_view mode = NextWord(text, pos);
  if (mode == "slice") r.slice = true;
  else if (!mode.empty() && mode != "meet") return false;
  if (!NextWord(text, pos).empty()) return false;
  out = r;
  return true;
}

Affine ViewBoxTransform(const SvgViewBox& box, const SvgAspectRatio& ratio, double width, double height) {
  double sx = width / box.width, sy = height / box.height;
  if (ratio.none) return Affine::Scale(sx, sy) * Affine::Translate(-box.x, -box.y);
  // A 100 by 50 box in a 200 by 200 viewport has scales 2 and 4. Meet takes 2, which leaves 200 -
  // 50 * 2 = 100 of height, so Mid gives a ty of 50.
  sx = sy = ratio.slice ? std::max(sx, sy) : std::min(sx, sy);
  const double tx = Offset(ratio.x, width - box.width * sx), ty = Offset(ratio.y, height - box.height * sy);
  return Affine::Translate(tx, ty) * Affine::Scale(sx, sy) * Affine::Translate(-box.x, -box.y);
}
