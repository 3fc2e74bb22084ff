#include "drawing/text/Glyphs.h"

#include <algorithm>
#include <optional>

#include "drawing/text/CharTable.h"
#include "drawing/text/Compose.h"

namespace {

constexpr double kUnitsPerEm = 32;
constexpr double kMonoCellUnits = kMonoCellEm * kUnitsPerEm;
constexpr double kMonoInkUnits = 0.5 * kUnitsPerEm;  // wider ink is squeezed to fit a cell

bool Ascii(char32_t code) { return code >= 0x20 && code < 0x7F; }
bool WordSeparator(char32_t code) { return code == U' ' || code == 0x00A0; }

// How a glyph's x (from its left bound, in the faces' units) is laid: as it is, or in Mono with
// its ink centred in the cell and squeezed where it is too wide for it (m, w, an ellipsis).
struct Layout {
  double scale = 1, offset = 0, advance = 0;
  double X(double x) const { return x * scale + offset; }
};

Layout LayoutOf(Face face, double advance, const InkBox& ink) {
  if (face != Face::Mono) return {1, 0, advance};
  const double squeeze = ink.Width() > kMonoInkUnits ? kMonoInkUnits / ink.Width() : 1;
  return {squeeze, kMonoCellUnits / 2 - ink.CentreX() * squeeze, kMonoCellUnits};
}

// Only the x extent of the ink matters to the layout.
InkBox InkOf(const HersheyGlyph& g) {
  const double middle = (g.right - g.left) / 2.0;
  InkBox box{middle, kXHeightUnits, middle, kBaselineUnits};
  bool any = false;
  for (const auto& stroke : g.strokes)
    for (const HersheyPoint& p : stroke) {
      const double x = p.x - g.left;
      box.left = any ? std::min(box.left, x) : x;
      box.right = any ? std::max(box.right, x) : x;
      any = true;
    }
  return box;
}

// The face's own glyph where the character is one, without composing: ASCII and the Greek and
// Cyrillic letters, most text.
const HersheyGlyph* Direct(Face face, char32_t code) {
  if (Ascii(code)) return DataOf(face).font.Find(code);
  const CharRecipe* r = RecipeFor(code);
  return r && r->alphabet != Alphabet::Latin ? DataOf(face, r->alphabet).font.Find(r->parts.front()) : nullptr;
}

Layout DirectLayout(Face face, const HersheyGlyph& g) {
  const double advance = g.right - g.left;
  return face == Face::Mono ? LayoutOf(face, advance, InkOf(g)) : Layout{1, 0, advance};
}

PointF ToEm(const Layout& l, double x, double y) { return {l.X(x) / kUnitsPerEm, (y - kBaselineUnits) / kUnitsPerEm}; }

template <typename Stroke, typename Point>
void AppendStroke(const Stroke& stroke, Point point, const Affine& m, Outline& out) {
  if (stroke.empty()) return;
  out.MoveTo(m.Map(point(stroke.front())));
  for (std::size_t i = 1; i < stroke.size(); ++i) out.LineTo(m.Map(point(stroke[i])));
  if (stroke.size() == 1) out.LineTo(m.Map(point(stroke.front())));
}

}  // namespace

bool HasGlyph(char32_t code) { return Ascii(code) || RecipeFor(code) != nullptr; }

double AdvanceEm(Face face, char32_t code) {
  if (const HersheyGlyph* d = Direct(face, code)) return DirectLayout(face, *d).advance / kUnitsPerEm;
  const std::optional<GlyphShape> g = ComposeGlyph(face, code);
  return g ? LayoutOf(face, g->advance, InkOf(*g)).advance / kUnitsPerEm : 0;
}

void AppendGlyph(Face face, char32_t code, const Affine& glyphToUser, Outline& out) {
  if (const HersheyGlyph* d = Direct(face, code)) {
    const Layout l = DirectLayout(face, *d);
    for (const auto& stroke : d->strokes)
      AppendStroke(
          stroke, [&](HersheyPoint p) { return ToEm(l, p.x - d->left, p.y); }, glyphToUser, out);
    return;
  }
  const std::optional<GlyphShape> g = ComposeGlyph(face, code);
  if (!g) return;
  const Layout l = LayoutOf(face, g->advance, InkOf(*g));
  for (const auto& stroke : g->strokes)
    AppendStroke(
        stroke, [&](PointF p) { return ToEm(l, p.x, p.y); }, glyphToUser, out);
}

RunMeasure MeasureRun(Face face, std::u32string_view text, double letterSpacingEm, double wordSpacingEm) {
  RunMeasure m;
  for (const char32_t code : text) {
    if (!HasGlyph(code)) {
      if (m.missing.find(code) == std::u32string::npos) m.missing.push_back(code);
      continue;
    }
    m.widthEm += AdvanceEm(face, code) + letterSpacingEm + (WordSeparator(code) ? wordSpacingEm : 0);
  }
  return m;
}
