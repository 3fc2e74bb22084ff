/*
 * Builds a character's strokes by recursion: printable ASCII is read straight from the face, and
 * other codes go through their recipe, whose parts are composed in turn and set side by side.
 * Marks and then bars are added to the joined strokes. A part without a recipe, or nested too
 * deep, gives up the whole character.
 */
#include "drawing/text/Compose.h"

#include "drawing/text/CharTable.h"
#include "drawing/text/Diacritics.h"

namespace {

constexpr int kMaxDepth = 4;  // the table's recipes nest two deep at most

GlyphShape FromFace(const FaceData& data, char32_t ascii) {
  GlyphShape g;
  g.face = &data;
  const HersheyGlyph* glyph = data.font.Find(ascii);
  if (!glyph) return g;
  g.advance = glyph->right - glyph->left;
  for (const auto& stroke : glyph->strokes) {
    auto& out = g.strokes.emplace_back();
    for (const HersheyPoint& p : stroke) out.push_back({double(p.x - glyph->left), double(p.y)});
  }
  return g;
}

bool Ascii(char32_t code) { return code >= 0x20 && code < 0x7F; }

// The letters whose dot a mark above replaces: Latin i and j, and Cyrillic's.
bool Dotted(std::u32string_view parts) {
  return parts.size() == 1 && (parts[0] == U'i' || parts[0] == U'j' || parts[0] == U'і' || parts[0] == U'ј');
}

std::optional<GlyphShape> Compose(Face face, char32_t code, int depth) {
  if (Ascii(code)) return FromFace(DataOf(face), code);
  const CharRecipe* recipe = RecipeFor(code);
  if (!recipe || depth > kMaxDepth) return std::nullopt;
  // Returns before the marks and bars below, so an accented Greek letter needs a Latin recipe with
  // this letter as its part.
  if (recipe->alphabet != Alphabet::Latin) return FromFace(DataOf(face, recipe->alphabet), recipe->parts.front());

  GlyphShape g;
  g.face = &DataOf(face);
  for (const char32_t part : recipe->parts) {
    std::optional<GlyphShape> piece = Compose(face, part, depth + 1);
    if (!piece) return std::nullopt;
    for (auto& stroke : piece->strokes) {
      for (PointF& p : stroke) p.x += g.advance;
      g.strokes.push_back(std::move(stroke));
    }
    g.advance += piece->advance;
    // The last part's face wins, so marks on a Greek letter use the Greek face's dots.
    g.face = piece->face;
  }
  // The dot must go first, because the mark's height is measured from the top of the ink.
  if (Above(recipe->mark) && Dotted(recipe->parts)) ApplyMark(g, Mark::Dotless);
  ApplyMark(g, recipe->mark);
  for (const Bar& bar : recipe->bars) AddBar(g, bar);
  return g;
}

}  // namespace

std::optional<GlyphShape> ComposeGlyph(Face face, char32_t code) { return Compose(face, code, 0); }
