/*
 * Reads a transform list one function call at a time. ParseTransformList asks ScanFunction for
 * each map; that looks the name up in the table, scans arguments of the entry's kind into a small
 * array and lets the entry's make build the map. One position, passed by reference, moves through
 * the text, and the maps are multiplied in reading order.
 */
#include "drawing/svg/SvgTransform.h"

#include <vector>

#include "drawing/svg/SvgLength.h"
#include "drawing/svg/SvgNumbers.h"

namespace {

enum class Arg { Number, Length, Angle };

// make receives n values, from minArgs to maxArgs of them, and fills in for the optional ones
// itself: scale(2) repeats the 2 for y, while translate(2) takes 0.
struct Function {
  std::string_view name;
  Arg arg;
  int minArgs, maxArgs;
  Affine (*make)(const double* v, int n);
};

constexpr Function kFunctions[] = {
    {"matrix", Arg::Number, 6, 6, [](const double* v, int) { return Affine{v[0], v[1], v[2], v[3], v[4], v[5]}; }},
    {"translate", Arg::Length, 1, 2, [](const double* v, int n) { return Affine::Translate(v[0], n > 1 ? v[1] : 0); }},
    {"translateX", Arg::Length, 1, 1, [](const double* v, int) { return Affine::Translate(v[0], 0); }},
    {"translateY", Arg::Length, 1, 1, [](const double* v, int) { return Affine::Translate(0, v[0]); }},
    {"scale", Arg::Number, 1, 2, [](const double* v, int n) { return Affine::Scale(v[0], n > 1 ? v[1] : v[0]); }},
    {"scaleX", Arg::Number, 1, 1, [](const double* v, int) { return Affine::Scale(v[0], 1); }},
    {"scaleY", Arg::Number, 1, 1, [](const double* v, int) { return Affine::Scale(1, v[0]); }},
    {"rotate", Arg::Angle, 1, 3,
     [](const double* v, int n) {
       // rotate(a cx cy) turns about (cx, cy); the centre is numbers, read as the angle's were.
       return n == 3 ? Affine::Translate(v[1], v[2]) * Affine::Rotate(v[0]) * Affine::Translate(-v[1], -v[2])
                     : Affine::Rotate(v[0]);
     }},
    {"skewX", Arg::Angle, 1, 1, [](const double* v, int) { return Affine::SkewX(v[0]); }},
    {"skewY", Arg::Angle, 1, 1, [](const double* v, int) { return Affine::SkewY(v[0]); }},
    {"skew", Arg::Angle, 1, 2,
     [](const double* v, int n) {
       // Both shears go into one matrix, which is not the product of the two: SkewX(45) *
       // SkewY(45) would have 1 + 1 * 1 = 2 as its first entry where this has 1.
       const Affine x = Affine::SkewX(v[0]), y = Affine::SkewY(n > 1 ? v[1] : 0);
       return Affine{1, y.b, x.c, 1, 0, 0};
     }},
};

bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One argument: a length's unit must be absolute (px and the like), an angle's an angle unit.
bool ScanArgument(std::string_view s, std::size_t& pos, Arg arg, double& v) {
  if (arg == Arg::Angle) return ScanAngle(s, pos, v);
  if (arg == Arg::Number) return ScanSvgNumber(s, pos, v);
  SvgLength l;
  if (!ScanLength(s, pos, l) || l.unit != SvgUnit::Px) return false;
  v = l.value;
  return true;
}

// One function call at pos: its map, or false.
bool ScanFunction(std::string_view s, std::size_t& pos, Affine& m) {
  std::size_t end = pos;
  while (end < s.size() && IsNameChar(s[end])) ++end;
  const std::string_view name = s.substr(pos, end - pos);
  const Function* f = nullptr;
  for (const Function& k : kFunctions)
    if (k.name == name) f = &k;
  if (!f) return false;
  pos = end;
  SkipSpaces(s, pos);
  if (pos >= s.size() || s[pos] != '(') return false;
  ++pos;
  // Holds the largest maxArgs in the table; an entry with more needs a larger array.
  double v[6];
  int n = 0;
  SkipSpaces(s, pos);
  while (pos < s.size() && s[pos] != ')') {
    // rotate's centre is plain numbers even where the angle has a unit.
    const Arg arg = f->arg == Arg::Angle && n > 0 && name == "rotate" ? Arg::Number : f->arg;
    // The count is tested before the scan, so a surplus argument is refused before it could be
    // written past the end of v.
    if (n == f->maxArgs || !ScanArgument(s, pos, arg, v[n])) return false;
    ++n;
    SkipSeparator(s, pos);
  }
  // The table's range of 1 to 3 would let rotate through with two values, a centre lacking its y.
  if (pos >= s.size() || n < f->minArgs || (name == "rotate" && n == 2)) return false;
  ++pos;
  m = f->make(v, n);
  return true;
}

}  // namespace

bool ParseTransformList(std::string_view text, Affine& out) {
  const std::string_view s = Trimmed(text);
  if (s == "none") {
    out = {};
    return true;
  }
  Affine total;
  std::size_t pos = 0;
  bool any = false;
  while (pos < s.size()) {
    Affine m;
    if (!ScanFunction(s, pos, m)) return false;
    // The rightmost map acts on a point first: translate(10) scale(2) takes x = 3 to 6 and then to
    // 16.
    total = total * m;
    any = true;
    SkipSeparator(s, pos);
  }
  // Blank text is refused; the identity without a function has to be spelled "none".
  if (!any) return false;
  out = total;
  return true;
}
