/*
 * Checks the strokes and advances that characters get in the faces, by drawing them into an
 * Outline and looking at the geometry. AppendGlyph does the drawing, StrokesOf turns the outline
 * into lists of points, and the tests then compare those directly, measure them with BoxOf or have
 * Describe name an accent by its shape. Expected values are worked out by hand, read from the raw
 * font data through DataOf, or taken from another glyph that must look the same. Unless an affine
 * says otherwise, lengths are in ems and y grows downward from the baseline, so heights above it
 * are negative.
 */
#include "drawing/text/Glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/text/CharTable.h"
#include "drawing/text/FaceData.h"

// Points as a failure shows them.
inline void PrintTo(const PointF& p, std::ostream* os) { *os << "(" << p.x * 32 << ", " << p.y * 32 << ")/32"; }

namespace {

using Strokes = std::vector<std::vector<PointF>>;

// A Move opens a new stroke, and each piece adds its first point, which is the only one a Move or
// Line has. A blank glyph gives an empty list. The check for a leading Move only reports, so the
// guard after it is still needed to keep s.back() off an empty vector.
Strokes StrokesOf(const Outline& o) {
  Strokes s;
  o.ForEachPiece([&](PieceKind k, PointF, const PointF* q) {
    EXPECT_TRUE(k == PieceKind::Move || k == PieceKind::Line) << "glyphs are lines";
    if (k == PieceKind::Move) s.emplace_back();
    EXPECT_FALSE(s.empty()) << "an outline starts with a move";
    if (!s.empty()) s.back().push_back(q[0]);
  });
  return s;
}

// The pieces' kinds and their last points, in order.
std::vector<PieceKind> KindsOf(const Outline& o) {
  std::vector<PieceKind> kinds;
  o.ForEachPiece([&](PieceKind k, PointF, const PointF*) { kinds.push_back(k); });
  return kinds;
}

std::vector<PointF> PointsOf(const Outline& o) {
  std::vector<PointF> points;
  // The leading :: names the global PointsOf, which gives the number of points for a piece kind,
  // not the function around it. The last of those points is where the piece ends.
  o.ForEachPiece([&](PieceKind k, PointF, const PointF* q) { points.push_back(q[::PointsOf(k) - 1]); });
  return points;
}

// Each call draws into a fresh outline, because AppendGlyph adds to what is already there. The
// default affine leaves the points in glyph space.
Strokes StrokesOf(Face face, char32_t c, const Affine& m = {}) {
  Outline o;
  AppendGlyph(face, c, m, o);
  return StrokesOf(o);
}

// A slot of a face as the placing draws it: em units, origin on the baseline at the left bound.
Strokes SlotStrokes(Alphabet alphabet, char slot) {
  // The result is used unchecked, so a slot character passed in has to exist in that alphabet's
  // font.
  const HersheyGlyph* g = DataOf(Face::Sans, alphabet).font.Find(char32_t(slot));
  Strokes s;
  for (const auto& stroke : g->strokes) {
    auto& out = s.emplace_back();
    // Font units are 32 to the em with the baseline at y 9. With a left bound of -11, the point
    // (-7, 9) becomes (4 / 32, 0).
    for (const HersheyPoint& p : stroke) out.push_back({(p.x - g->left) / 32.0, (p.y - 9) / 32.0});
  }
  return s;
}

// Starts inside out, so the first point taken in by min and max sets all four sides. Empty tests
// for that untouched state: a single vertical line has left equal to right and is not empty.
struct Box {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  bool Empty() const { return left > right; }
};

// Without any points the sides stay at plus and minus 1e9, so check that something was drawn
// before doing arithmetic on them.
Box BoxOf(const Strokes& s) {
  Box b;
  for (const auto& stroke : s)
    for (const PointF& p : stroke)
      b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
  return b;
}

// The code point's size picks one to four bytes, the first carrying the high bits and the others
// six bits each. Shifts bind tighter than |, so é, 0xE9, gives 0xC0 | 3 and 0x80 | 0x29, the bytes
// C3 A9. The text only labels failures.
std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) s += char(c);
  else if (c < 0x800) s += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
  else if (c < 0x10000) s += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
  else
    s += {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
  return s;
}

std::string FaceAndChar(Face f, char32_t c) { return std::string(FaceName(f)) + " '" + Utf8(c) + "'"; }

TEST(Glyphs, CapitalsStandOnTheBaselineTwoThirdsOfAnEmHighInEveryFace) {
  // The constant may be a tenth off two thirds, but the loop below then holds each face's letters
  // to the constant itself, with no more than rounding allowed.
  EXPECT_NEAR(kCapHeightEm, 0.66, 0.066);
  for (int f = 0; f < kFaceCount; ++f) {
    for (const char32_t c : std::u32string(U"EHILT") + U"ΗΠН") {  // flat tops and feet, Greek, Cyrillic
      SCOPED_TRACE(FaceAndChar(Face(f), c));
      const Box b = BoxOf(StrokesOf(Face(f), c));
      EXPECT_DOUBLE_EQ(b.bottom, 0);
      EXPECT_DOUBLE_EQ(b.top, -kCapHeightEm);
    }
  }
}

// Outside the mono face an advance is the right bound less the left one, over 32: for H, 11 + 11 =
// 22. Characters made of several letters add up, so ß is twice the 17 of an s. The ď row is 15 +
// 1.5 + 2 + 4 = 22.5, where a plain d would have 19.
TEST(Glyphs, AdvancesComeFromTheBoundsOrTheMonoCell) {
  static const struct {
    Face face;
    char32_t c;
    double em;
  } cases[] = {
      {Face::Sans, U'H', 22 / 32.0},                                     // futural "H": bounds -11..11
      {Face::Sans, U' ', 16 / 32.0},    {Face::Serif, U'H', 24 / 32.0},  // timesr: -12..12
      {Face::SansBold, U'i', 9 / 32.0}, {Face::Sans, U'é', 18 / 32.0},   // e's: accents leave the base's advance
      {Face::Sans, U'…', 24 / 32.0},                                     // three full stops of 8
      {Face::Sans, U'ß', 34 / 32.0},                                     // "ss"
      {Face::Sans, U'ď', 22.5 / 32.0},  // d's stem at 15 of 19, 1.5 to the apostrophe, 2 wide, 4 after
      {Face::Mono, U'W', 0.6},          {Face::Mono, U'i', 0.6},        {Face::Mono, U' ', 0.6},
      {Face::Mono, U'…', 0.6},          {Face::Mono, U'Ж', 0.6},        {Face::Sans, U'中', 0},  // missing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FaceAndChar(c.face, c.c));
    EXPECT_NEAR(AdvanceEm(c.face, c.c), c.em, 1e-12);
  }
}

TEST(Glyphs, MonoCentresEachCharacterInItsCellSqueezingWideOnes) {
  for (const char32_t c : std::u32string(U"Wmi.|…½Æé")) {
    SCOPED_TRACE(Utf8(c));
    const Box b = BoxOf(StrokesOf(Face::Mono, c));
    ASSERT_FALSE(b.Empty());
    // It is the ink that is centred, not the letter's own bounds. With a cell of 0.6 em the middle
    // lies at 0.3, and the limit of 0.5 on the width leaves at least 0.05 em free on either side.
    EXPECT_NEAR((b.left + b.right) / 2, kMonoCellEm / 2, 1e-12);
    EXPECT_LE(b.right - b.left, 0.5 + 1e-12);
  }
  // A narrow letter keeps its shape: i is the roman face's i, moved.
  const Box i = BoxOf(StrokesOf(Face::Mono, U'i'));
  // Only x is collected from the raw points. Their left bound need not be taken off, as a shift
  // cancels out in right - left.
  Box roman;
  for (const auto& stroke : DataOf(Face::Mono).font.Find(U'i')->strokes)
    for (const HersheyPoint& p : stroke)
      roman = {std::min(roman.left, p.x / 32.0), 0, std::max(roman.right, p.x / 32.0), 0};
  EXPECT_NEAR(i.right - i.left, roman.right - roman.left, 1e-12);
}

// Where the Greek and Cyrillic faces draw a letter like a Latin one, the strokes must be the
// Latin face's: so the slots of the alphabet are the right ones (the Cyrillic face shares the
// serif face's strokes, the Greek face the sans face's).
TEST(Glyphs, GreekAndCyrillicLettersLikeLatinOnesHaveTheirStrokes) {
  static const struct {
    Face face;
    // Both strings of a row must have the same length, since one index walks through the two of
    // them.
    std::u32string letters, latin;
  } cases[] = {
      {Face::Sans, U"ΑΒΕΖΗΙΚΜΝΟΡΤ", U"ABEZHIKMNOPT"},
      {Face::Serif, U"АВЕМНОРСТХаеорсх", U"ABEMHOPCTXaeopcx"},
  };
  for (const auto& c : cases)
    for (std::size_t i = 0; i < c.letters.size(); ++i) {
      SCOPED_TRACE(Utf8(c.letters[i]));
      EXPECT_EQ(StrokesOf(c.face, c.letters[i]), StrokesOf(c.face, c.latin[i]));
    }
}

TEST(Glyphs, EveryGreekAndCyrillicLetterHasAGlyphOfItsOwn) {
  const std::u32string alphabets[] = {U"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", U"αβγδεζηθικλμνξοπρστυφχψω",
                                      U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"};
  for (const std::u32string& letters : alphabets) {
    // Starts afresh for each alphabet and case, so twins across them, such as Greek Α and Cyrillic
    // А, do not count as clashes.
    std::vector<Strokes> seen;
    for (const char32_t c : letters) {
      SCOPED_TRACE(Utf8(c));
      const Strokes s = StrokesOf(Face::Sans, c);
      EXPECT_FALSE(s.empty());
      EXPECT_EQ(std::count(seen.begin(), seen.end(), s), 0) << "drawn like another letter";
      seen.push_back(s);
    }
  }
  // The small reversed e is the capital made small: it reaches the x-height, not the capitals'.
  for (const char32_t c : std::u32string(U"эюяжз")) {
    SCOPED_TRACE(Utf8(c));
    // The x-height is 14 units, against 21 for capitals. A top may be one unit off, and the extra
    // hundredth absorbs rounding.
    EXPECT_NEAR(BoxOf(StrokesOf(Face::Sans, c)).top, -14 / 32.0, 1.01 / 32);
  }
}

TEST(Glyphs, AGreekAndACyrillicWordAreDrawnFromTheirFacesSlots) {
  static const struct {
    std::u32string word;
    Alphabet alphabet;
    // One slot per letter of the word, in order: in the third row both ы use "&" and л uses "l".
    std::string slots;
  } cases[] = {
      {U"Θεός", Alphabet::Greek, "Heor"},  // ό is o with an acute: its base only here
      {U"Ψυχή", Alphabet::Greek, "Wtvg"},
      {U"Жылтый", Alphabet::Cyrillic, "H&lt&e"},  // letters in punctuation slots
      {U"Съезд", Alphabet::Cyrillic, "S|{zd"},
  };
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < c.word.size(); ++i) {
      SCOPED_TRACE(Utf8(c.word[i]));
      const Strokes s = StrokesOf(Face::Sans, c.word[i]), slot = SlotStrokes(c.alphabet, c.slots[i]);
      // A glyph may have strokes beyond its slot's, as й has a breve after those of и, so only the
      // leading ones are compared. This has to be an ASSERT, because the next line would otherwise
      // reach past the end of s.
      ASSERT_GE(s.size(), slot.size());
      EXPECT_EQ(Strokes(s.begin(), s.begin() + slot.size()), slot);
    }
  }
}

// Whether b is a moved a.
bool SameShape(const Strokes& a, const Strokes& b) {
  if (a.size() != b.size() || a.empty() || a[0].empty() || b[0].empty()) return false;
  // The first points fix the offset, and the others must follow it to within 1e-9. That is why
  // lists without a first point were turned away above.
  const double dx = b[0][0].x - a[0][0].x, dy = b[0][0].y - a[0][0].y;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (std::size_t j = 0; j < a[i].size(); ++j)
      if (std::abs(a[i][j].x + dx - b[i][j].x) > 1e-9 || std::abs(a[i][j].y + dy - b[i][j].y) > 1e-9) return false;
  }
  return true;
}

// What a mark's strokes look like, told apart by their shape alone.
std::string Describe(const Strokes& mark, const Box& base) {
  const Box b = BoxOf(mark);
  // With y growing downward, a mark is above when its lowest point is still over the base's top,
  // and below when its highest point is at the baseline or under it. Anything else is beside.
  const std::string where = b.bottom < base.top ? " above" : b.top >= 0 ? " below" : " beside";
  auto closed = [](const std::vector<PointF>& s) { return s.size() > 2 && s.front() == s.back(); };
  // Tried first because it compares with a real glyph, while the tests after it go by counts and
  // directions that other shapes could share.
  if (SameShape(mark, StrokesOf(Face::Sans, U','))) return "comma" + where;
  if (std::all_of(mark.begin(), mark.end(), closed)) {
    // A lone closed stroke of more than 8 points is a ring, and one with fewer is a dot. Two
    // closed strokes are dots however many points they have.
    const bool ring = mark.size() == 1 && mark[0].size() > 8;
    return (ring ? "ring" : std::to_string(mark.size()) + " dots") + where;
  }
  if (mark.size() == 2 && mark[0].size() == 2 && mark[1].size() == 2) return "double acute" + where;
  if (mark.size() != 1) return std::to_string(mark.size()) + " strokes" + where;
  const std::vector<PointF>& s = mark[0];
  const PointF first = s.front(), last = s.back();
  if (s.size() == 2) {
    if (std::abs(first.y - last.y) < 1e-9) return "macron" + where;
    // The upper end is the one with the smaller y. For a line from (0, 0) to (3, -4) that is (3,
    // -4), right of the lower end, so it is an acute.
    const PointF upper = first.y < last.y ? first : last, lower = first.y < last.y ? last : first;
    return (upper.x > lower.x ? "acute" : "grave") + where;
  }
  const auto lowest = std::max_element(s.begin(), s.end(), [](PointF a, PointF b) { return a.y < b.y; });
  const auto highest = std::min_element(s.begin(), s.end(), [](PointF a, PointF b) { return a.y < b.y; });
  // True for a line that dips between its ends. Heights -20, -17, -20 make a caron; with -17, -20,
  // -17 the lowest point found is the first one and the highest is the second, which makes a
  // circumflex.
  const bool middleLowest = lowest != s.begin() && lowest != s.end() - 1;
  if (s.size() == 3) return (middleLowest ? "caron" : highest == s.begin() + 1 ? "circumflex" : "?") + where;
  if (where == " below") return "cedilla" + where;
  if (middleLowest && std::abs(first.y - last.y) < 1e-9) return "breve" + where;
  // Also the name for any single stroke that nothing above recognised, so a failure that shows
  // "tilde" may be about some other shape.
  return "tilde" + where;
}

TEST(Glyphs, AccentedLettersAreTheirBaseWithTheRightMarkOverIt) {
  static const struct {
    // The base is the letter as drawn under the mark: í and ï stand on the dotless ı and ĵ on ȷ,
    // as the dot gives way to the accent.
    char32_t c, base;
    const char* mark;
  } cases[] = {
      {U'é', U'e', "acute above"},      {U'è', U'e', "grave above"},   {U'ê', U'e', "circumflex above"},
      {U'ě', U'e', "caron above"},      {U'ë', U'e', "2 dots above"},  {U'å', U'a', "ring above"},
      {U'ñ', U'n', "tilde above"},      {U'ō', U'o', "macron above"},  {U'ő', U'o', "double acute above"},
      {U'ŭ', U'u', "breve above"},      {U'ç', U'c', "cedilla below"}, {U'ș', U's', "comma below"},
      {U'ż', U'z', "1 dots above"},     {U'Á', U'A', "acute above"},   {U'Ž', U'Z', "caron above"},
      {U'Ö', U'O', "2 dots above"},     {U'í', U'ı', "acute above"},   {U'ï', U'ı', "2 dots above"},
      {U'ĵ', U'ȷ', "circumflex above"}, {U'Ё', U'Е', "2 dots above"},  {U'й', U'и', "breve above"},
      {U'ά', U'α', "acute above"},      {U'ϋ', U'υ', "2 dots above"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.c));
    const Strokes glyph = StrokesOf(Face::Sans, c.c), base = StrokesOf(Face::Sans, c.base);
    ASSERT_GT(glyph.size(), base.size());
    // The base's strokes must come first and unchanged, since the mark is taken to be all that
    // follows them. Together with the size check above, this ensures that the mark is not empty
    // when it is measured.
    ASSERT_EQ(Strokes(glyph.begin(), glyph.begin() + base.size()), base);
    const Strokes mark(glyph.begin() + base.size(), glyph.end());
    const Box baseBox = BoxOf(base), markBox = BoxOf(mark);
    EXPECT_EQ(Describe(mark, baseBox), c.mark);
    const double centre = (markBox.left + markBox.right) / 2;
    EXPECT_GE(centre, baseBox.left - 1e-12);
    EXPECT_LE(centre, baseBox.right + 1e-12);
    EXPECT_EQ(AdvanceEm(Face::Sans, c.c), AdvanceEm(Face::Sans, c.base));
  }
  // Marks over capitals are flatter, and stay near the em box's top.
  const Box lower = BoxOf(StrokesOf(Face::Sans, U'é')), upper = BoxOf(StrokesOf(Face::Sans, U'É'));
  const Box e = BoxOf(StrokesOf(Face::Sans, U'e')), E = BoxOf(StrokesOf(Face::Sans, U'E'));
  // Tops are negative, so the letter's top less the accented one's is how far the mark rises over
  // the letter.
  EXPECT_LT(E.top - upper.top, e.top - lower.top);
  EXPECT_GT(upper.top, -25.0 / 32 - 0.02);
}

TEST(Glyphs, ItalicMarksLeanWithTheFace) {
  const Box upright = BoxOf(StrokesOf(Face::Serif, U'É')), italic = BoxOf(StrokesOf(Face::SerifItalic, U'É'));
  const Box e = BoxOf(StrokesOf(Face::Serif, U'E')), ei = BoxOf(StrokesOf(Face::SerifItalic, U'E'));
  // The centre is taken from the plain E, so the distance says how far É reaches to the right of
  // its letter's middle. The italic one must reach over 2 / 32 em further.
  const double rightOfCentreUpright = upright.right - (e.left + e.right) / 2;
  const double rightOfCentreItalic = italic.right - (ei.left + ei.right) / 2;
  EXPECT_GT(rightOfCentreItalic, rightOfCentreUpright + 2 / 32.0);
}

TEST(Glyphs, PunctuationAndSpacesHaveTheirAsciiStandIns) {
  static const struct {
    char32_t c;
    std::u32string ascii;
  } cases[] = {
      {U'‘', U"'"},  {U'’', U"'"},  {U'“', U"\""}, {U'”', U"\""},  {U'‚', U","},   {U'„', U",,"},
      {U'–', U"-"},  {U'—', U"-"},  {U'−', U"-"},  {U'…', U"..."}, {0x00A0, U" "}, {0x2009, U" "},
      {U'«', U"<<"}, {U'ß', U"ss"}, {U'Æ', U"AE"}, {U'Ŀ', U"L·"},  {U'ſ', U"s"},   {U'\t', U" "},
      {0x00AD, U""}, {0x200B, U""}, {0xFEFF, U""},  // invisible: no advance, no strokes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.c));
    EXPECT_TRUE(HasGlyph(c.c));
    Outline expected;
    double pen = 0;
    for (const char32_t a : c.ascii) {
      AppendGlyph(Face::Serif, a, Affine::Translate(pen, 0), expected);
      pen += AdvanceEm(Face::Serif, a);
    }
    EXPECT_EQ(StrokesOf(Face::Serif, c.c), StrokesOf(expected));
    EXPECT_DOUBLE_EQ(AdvanceEm(Face::Serif, c.c), pen);
  }
}

TEST(Glyphs, CharactersNoFaceHasAreMissing) {
  // Besides characters the faces lack, these are control codes, a lone surrogate, a value just
  // past the last code point of Unicode and a combining accent without a base.
  for (const char32_t c : {char32_t(0x4E2D), char32_t(0x1F600), char32_t(0), char32_t(0x1B), char32_t(0x7F),
                           char32_t(0xD800), char32_t(0x110000), char32_t(0x0301), char32_t(0x2603)}) {
    SCOPED_TRACE(unsigned(c));
    EXPECT_FALSE(HasGlyph(c));
    EXPECT_EQ(AdvanceEm(Face::Serif, c), 0);
    Outline o;
    AppendGlyph(Face::Serif, c, {}, o);
    EXPECT_TRUE(o.Empty());
  }
  // Missing characters add no width and do not stop the measuring. Each is listed once, in order
  // of first appearance, although 中 occurs twice here.
  const RunMeasure m = MeasureRun(Face::Sans, U"a中b😀中");
  EXPECT_EQ(m.missing, U"中😀");
  EXPECT_DOUBLE_EQ(m.widthEm, AdvanceEm(Face::Sans, U'a') + AdvanceEm(Face::Sans, U'b'));
}

// Sans "I" is one stroke from (0, -12) to (0, 9) with bounds -4..4: in glyph space from
// (0.125, -0.65625) down to (0.125, 0).
TEST(Glyphs, StrokesGoThroughTheAffine) {
  static const struct {
    Affine m;
    // Where the ends of the stroke go, with the right-hand affine applied first. Scaling by 32
    // makes the top (4, -21), and the quarter turn takes (x, y) to (-y, x), giving (21, 4). The
    // slant adds half of y to x: 0.5 * -0.65625 = -0.328125.
    PointF top, bottom;
    const char* why;
  } cases[] = {
      {{}, {0.125, -0.65625}, {0.125, 0}, "glyph space"},
      {Affine::Translate(10, 20) * Affine::Scale(32, 32), {14, -1}, {14, 20}, "at (10, 20), 32 units an em"},
      {Affine::Rotate(90) * Affine::Scale(32, 32), {21, 4}, {0, 4}, "turned a quarter clockwise"},
      {Affine::Scale(2, -1), {0.25, 0.65625}, {0.25, 0}, "flipped, as for y growing upward"},
      {Affine{1, 0, 0.5, 1, 0, 0}, {0.125 - 0.328125, -0.65625}, {0.125, 0}, "slanted"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Outline o;
    AppendGlyph(Face::Sans, U'I', c.m, o);
    // An ASSERT, because the checks below index two points.
    ASSERT_EQ(KindsOf(o), (std::vector<PieceKind>{PieceKind::Move, PieceKind::Line}));
    const std::vector<PointF> points = PointsOf(o);
    EXPECT_NEAR(points[0].x, c.top.x, 1e-12);
    EXPECT_NEAR(points[0].y, c.top.y, 1e-12);
    EXPECT_NEAR(points[1].x, c.bottom.x, 1e-12);
    EXPECT_NEAR(points[1].y, c.bottom.y, 1e-12);
  }
  Outline o;
  AppendGlyph(Face::Sans, U' ', Affine::Scale(10, 10), o);
  EXPECT_TRUE(o.Empty()) << "a space draws nothing";
}

TEST(Glyphs, RunsAddTheSpacingAfterEveryCharacterAndAddUp) {
  const double a = AdvanceEm(Face::Serif, U'a'), space = AdvanceEm(Face::Serif, U' ');
  static const struct {
    std::u32string text;
    double letter, word;
    // How often each spacing should be counted. The last character gets letter spacing too, so "a
    // a" at 0.1 grows by 0.3, not 0.2.
    int letters, words;
  } cases[] = {
      {U"a a", 0, 0, 0, 0},           {U"a a", 0.1, 0, 3, 0},       {U"a a", 0, 0.25, 0, 1},
      {U"a\u00A0a", 0.1, 0.25, 3, 1}, {U"a\u2009a", 0, 0.25, 0, 0},  // a thin space is no word separator
      {U"a a", -0.05, -0.1, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.text[1]) + " " + std::to_string(c.letter) + " " + std::to_string(c.word));
    EXPECT_NEAR(MeasureRun(Face::Serif, c.text, c.letter, c.word).widthEm,
                2 * a + space + c.letters * c.letter + c.words * c.word, 1e-12);
  }
  // Spacing after the last character is what lets a run be cut anywhere: if it stood only between
  // characters, the two halves would come out 0.07 short of the whole.
  const std::u32string left = U"Ünïcödé ", right = U"Ελλάδα — Россия…";
  EXPECT_NEAR(MeasureRun(Face::Gothic, left + right, 0.07, 0.3).widthEm,
              MeasureRun(Face::Gothic, left, 0.07, 0.3).widthEm + MeasureRun(Face::Gothic, right, 0.07, 0.3).widthEm,
              1e-12);
}

// Every character of the table, in every face: drawn, inside a sane box round its cell.
TEST(Glyphs, EveryCharacterOfTheTableIsDrawnInEveryFace) {
  for (int f = 0; f < kFaceCount; ++f)
    for (const CharRecipe& r : AllRecipes()) {
      SCOPED_TRACE(FaceAndChar(Face(f), r.code));
      ASSERT_TRUE(HasGlyph(r.code));
      const Strokes s = StrokesOf(Face(f), r.code);
      // all_of also holds for a recipe without parts, so that one counts as blank as well as one
      // made of spaces. A mark always means ink.
      const bool blank = r.mark == Mark::None &&
                         std::all_of(r.parts.begin(), r.parts.end(), [](char32_t c) { return c == U' '; });
      EXPECT_EQ(s.empty(), blank);
      const double advance = AdvanceEm(Face(f), r.code);
      EXPECT_GE(advance, 0);
      // The inside-out box of a blank would pass all four limits below without proving anything.
      if (s.empty()) continue;
      const Box b = BoxOf(s);
      // Ink may overhang its advance, as slanted letters and accents do, so the limits leave room
      // on both sides.
      EXPECT_GT(b.left, -0.3);
      EXPECT_LT(b.right, advance + 0.4);
      EXPECT_GT(b.top, -0.85);
      EXPECT_LT(b.bottom, 0.45);
    }
}

// Runs from "!" to "~". The space is left out because it draws nothing, and 0x7F because it is a
// control code without a glyph.
TEST(Glyphs, EveryFaceDrawsEveryPrintableAscii) {
  for (int f = 0; f < kFaceCount; ++f)
    for (char32_t c = 0x21; c < 0x7F; ++c) {
      SCOPED_TRACE(FaceAndChar(Face(f), c));
      EXPECT_TRUE(HasGlyph(c));
      EXPECT_FALSE(StrokesOf(Face(f), c).empty());
      EXPECT_GT(AdvanceEm(Face(f), c), 0);
    }
}

}  // namespace
