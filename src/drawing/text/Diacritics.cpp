// Marks are placed from the base's ink box: centred over it, a gap above its top (or below the
// baseline), smaller over capitals and ascenders, and shifted along an italic face's lean. The
// dots, commas and apostrophes are the face's own glyphs, so they carry its weight; the strokes
// of this file are drawn twice, side by side, in a bold face.
#include "drawing/text/Diacritics.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

namespace {

constexpr double kGap = 1.5;          // between the base's top and a mark above it
constexpr double kTallScale = 0.75;   // a mark's height over capitals and ascenders
constexpr double kTallTop = -8;       // a base whose ink rises above this is tall
constexpr double kHeavyOffset = 0.8;  // between a bold face's own stroke and its second
constexpr double kDotRise = 1.2;      // from a mark's bottom to its dots' centres

// The marks above, x from their axis and y up from their bottom (negative), at lower-case size.
constexpr PointF kAcute[] = {{-1.5, 0}, {1.5, -4}};
constexpr PointF kGrave[] = {{1.5, 0}, {-1.5, -4}};
constexpr PointF kCircumflex[] = {{-3, 0}, {0, -3.5}, {3, 0}};
constexpr PointF kCaron[] = {{-3, -3.5}, {0, 0}, {3, -3.5}};
constexpr PointF kMacron[] = {{-3.5, -1.5}, {3.5, -1.5}};
constexpr PointF kBreve[] = {{-3, -3.5}, {-2.6, -1.8}, {-1.6, -0.5}, {0, 0}, {1.6, -0.5}, {2.6, -1.8}, {3, -3.5}};
constexpr PointF kTilde[] = {{-3.5, -0.5}, {-3.2, -1.9}, {-2.3, -2.7}, {-1.2, -2.6},
                             {1.2, -1.0},  {2.3, -0.8},  {3.2, -1.6},  {3.5, -3.0}};
constexpr PointF kAcuteLeft[] = {{-2.8, 0}, {-0.8, -4}}, kAcuteRight[] = {{0.8, 0}, {2.8, -4}};
constexpr PointF kAcuteNarrow[] = {{-0.8, 0}, {0.8, -4}};
// The marks below, x from their anchor and y down from the baseline.
constexpr PointF kCedilla[] = {{0.3, 0}, {0.3, 1.8}, {1.6, 2.2}, {2.1, 3.1}, {1.6, 4.0}, {0.3, 4.4}, {-1, 4.1}};
constexpr PointF kOgonek[] = {{0, 0}, {-1.6, 1.4}, {-2, 2.8}, {-1.3, 4}, {0.6, 4.4}};
constexpr PointF kHook[] = {{0, 0}, {0, 3.5}, {-0.7, 5.2}, {-2, 6}, {-3.6, 5.8}};

double SlantOf(const GlyphShape& g) { return g.face ? g.face->slant : 0; }

// Adds a stroke of this program's own; in a bold face a second one beside it, moved across the
// stroke's general direction, or inside it when the stroke is closed (a ring).
void AddOwnStroke(GlyphShape& g, std::vector<PointF> points) {
  if (g.face && g.face->heavy && points.size() > 1) {
    std::vector<PointF> second = points;
    const PointF first = points.front(), last = points.back();
    const double dx = last.x - first.x, dy = last.y - first.y, length = std::hypot(dx, dy);
    if (length > 1e-9) {
      for (PointF& p : second) p = {p.x - dy / length * kHeavyOffset, p.y + dx / length * kHeavyOffset};
    } else {
      PointF c;
      for (const PointF& p : points) c = {c.x + p.x / points.size(), c.y + p.y / points.size()};
      for (PointF& p : second) {
        const double r = std::hypot(p.x - c.x, p.y - c.y), k = r > kHeavyOffset ? (r - kHeavyOffset) / r : 0;
        p = {c.x + (p.x - c.x) * k, c.y + (p.y - c.y) * k};
      }
    }
    g.strokes.push_back(std::move(second));
  }
  g.strokes.push_back(std::move(points));
}

// The strokes of one of the face's ASCII glyphs, moved so that its ink's centre lands on `at`.
GlyphStrokes FaceGlyphAt(const GlyphShape& g, char c, PointF at, bool turned = false) {
  GlyphStrokes strokes;
  const HersheyGlyph* glyph = g.face ? g.face->font.Find(char32_t(c)) : nullptr;
  if (!glyph) return strokes;
  for (const auto& s : glyph->strokes) {
    auto& out = strokes.emplace_back();
    for (const HersheyPoint& p : s) out.push_back({double(p.x), double(p.y)});
  }
  const InkBox ink = InkOf(strokes);
  const double sign = turned ? -1 : 1;
  MapPoints(strokes, [&](PointF p) {
    return PointF{at.x + sign * (p.x - ink.CentreX()), at.y + sign * (p.y - ink.CentreY())};
  });
  return strokes;
}

void AddFaceGlyph(GlyphShape& g, char c, PointF at, bool turned = false) {
  for (auto& s : FaceGlyphAt(g, c, at, turned)) g.strokes.push_back(std::move(s));
}

// Where a mark above the base goes: its axis follows the face's lean up from the ink's middle.
struct AboveFrame {
  double bottom, scale, slant, centreX, centreY;
  double AxisX(double y) const { return centreX + slant * (centreY - y); }
  PointF Place(PointF p) const {
    const double y = bottom + p.y * scale;
    return {AxisX(y) + p.x, y};
  }
};

AboveFrame AboveOf(const GlyphShape& g) {
  const InkBox ink = InkOf(g);
  const bool tall = ink.top < kTallTop;
  return {ink.top - kGap, tall ? kTallScale : 1.0, SlantOf(g), ink.CentreX(), ink.CentreY()};
}

template <std::size_t N>
void AddAbove(GlyphShape& g, const AboveFrame& f, const PointF (&shape)[N]) {
  std::vector<PointF> points;
  for (const PointF& p : shape) points.push_back(f.Place(p));
  AddOwnStroke(g, std::move(points));
}

// The dots at xs from the axis, spread apart where the face's dots are wide (a bold face's).
void AddDotsAbove(GlyphShape& g, const AboveFrame& f, std::initializer_list<double> xs) {
  const double dot = InkOf(FaceGlyphAt(g, '.', {0, 0})).Width();
  const double spread = std::max(1.0, (dot / 2 + 1.3) / 2.5);
  for (const double x : xs) AddFaceGlyph(g, '.', f.Place({x * spread, -kDotRise}));
}

void AddRingAbove(GlyphShape& g, const AboveFrame& f) {
  const double r = 1.7 * f.scale;  // round, and smaller over capitals like the other marks
  const PointF bottom = f.Place({0, 0});
  std::vector<PointF> points;
  for (int i = 0; i <= 12; ++i) {
    const double a = i * (2 * std::numbers::pi / 12);
    points.push_back({bottom.x + r * std::sin(a), bottom.y - r - r * std::cos(a)});
  }
  AddOwnStroke(g, std::move(points));
}

// x of the axis of the base at the baseline, given its x at the ink's middle.
double AtBaseline(const GlyphShape& g, double x) { return x + SlantOf(g) * (InkOf(g).CentreY() - kBaselineUnits); }

template <std::size_t N>
void AddBelow(GlyphShape& g, double x, const PointF (&shape)[N]) {
  std::vector<PointF> points;
  for (const PointF& p : shape) points.push_back({x + p.x, kBaselineUnits + p.y});
  AddOwnStroke(g, std::move(points));
}

// x of the base's left- or rightmost stem (a long, near-vertical line) at height y, measured on
// the stem nearest in height; the ink's edge when the base has none.
double StemX(const GlyphShape& g, double y, bool right) {
  const InkBox ink = InkOf(g);
  double best = right ? ink.right : ink.left;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const auto& stroke : g.strokes)
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      const PointF a = stroke[i - 1], b = stroke[i];
      const double dy = std::abs(b.y - a.y), dx = std::abs(b.x - a.x);
      if (dy < 5 || dx > 0.45 * dy) continue;
      const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
      const double at = std::clamp(y, lo, hi), distance = std::abs(y - at);
      const double x = a.x + (b.x - a.x) * (at - a.y) / (b.y - a.y);
      const bool nearer = distance < bestDistance - 0.5;
      const bool sameButFurther = std::abs(distance - bestDistance) <= 0.5 && (right ? x > best : x < best);
      if (nearer || sameButFurther) {
        best = x;
        bestDistance = std::min(distance, bestDistance);
      }
    }
  return best;
}

void AddApostrophe(GlyphShape& g) {
  const InkBox ink = InkOf(g);
  GlyphStrokes mark = FaceGlyphAt(g, '\'', {0, 0});
  const InkBox m = InkOf(mark);
  const double left = StemX(g, -10, true) + 1.5;
  const PointF at{left - m.left, ink.top - m.top};
  const double rightBearing = g.advance - ink.right;
  for (auto& s : mark) {
    for (PointF& p : s) p = {p.x + at.x, p.y + at.y};
    g.strokes.push_back(std::move(s));
  }
  g.advance = std::max(g.advance, left + m.Width() + rightBearing);
}

// The dot of i and j: the strokes that lie wholly above the top of the glyph's longest stroke.
void RemoveDot(GlyphShape& g) {
  auto length = [](const std::vector<PointF>& s) {
    double l = 0;
    for (std::size_t i = 1; i < s.size(); ++i) l += std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
    return l;
  };
  const auto longest = std::max_element(g.strokes.begin(), g.strokes.end(),
                                        [&](const auto& a, const auto& b) { return length(a) < length(b); });
  if (longest == g.strokes.end()) return;
  double top = longest->front().y;
  for (const PointF& p : *longest) top = std::min(top, p.y);
  std::erase_if(g.strokes, [&](const std::vector<PointF>& s) {
    return std::all_of(s.begin(), s.end(), [&](PointF p) { return p.y < top; });
  });
}

// Scales about a point, then moves by (dx, dy).
void Scale(GlyphShape& g, double s, PointF about, double dx = 0, double dy = 0) {
  MapPoints(g.strokes, [&](PointF p) {
    return PointF{about.x + (p.x - about.x) * s + dx, about.y + (p.y - about.y) * s + dy};
  });
}

void Rotate(GlyphShape& g, double degrees, double scale, PointF about) {
  const double r = degrees * (std::numbers::pi / 180), c = std::cos(r) * scale, s = std::sin(r) * scale;
  MapPoints(g.strokes, [&](PointF p) {
    const double x = p.x - about.x, y = p.y - about.y;
    return PointF{about.x + c * x - s * y, about.y + s * x + c * y};
  });
}

constexpr double kMiddleY = (kXHeightUnits + kBaselineUnits) / 2;

void ChangeBase(GlyphShape& g, Mark mark) {
  const InkBox ink = InkOf(g);
  switch (mark) {
    case Mark::Dotless: RemoveDot(g); break;
    case Mark::Turned: Rotate(g, 180, 1, {ink.CentreX(), kMiddleY}); break;
    case Mark::Mirrored: MapPoints(g.strokes, [&](PointF p) { return PointF{2 * ink.CentreX() - p.x, p.y}; }); break;
    case Mark::Superior: {
      constexpr double s = 0.6;
      Scale(g, s, {0, kBaselineUnits});
      Scale(g, 1, {}, 0, kCapTopUnits - InkOf(g).top);
      g.advance *= s;
      break;
    }
    case Mark::Small: {
      constexpr double s = (kBaselineUnits - kXHeightUnits) / (kBaselineUnits - kCapTopUnits);
      Scale(g, s, {0, kBaselineUnits});
      g.advance *= s;
      break;
    }
    case Mark::Middle: Scale(g, 1, {}, 0, kMiddleY - ink.CentreY()); break;
    case Mark::Diagonal: Rotate(g, 45, 0.8, {ink.CentreX(), ink.CentreY()}); break;
    default: break;
  }
}

}  // namespace

void ApplyMark(GlyphShape& g, Mark mark) {
  const AboveFrame above = AboveOf(g);
  const InkBox ink = InkOf(g);
  switch (mark) {
    case Mark::None: break;
    case Mark::Acute: AddAbove(g, above, kAcute); break;
    case Mark::Grave: AddAbove(g, above, kGrave); break;
    case Mark::Circumflex: AddAbove(g, above, kCircumflex); break;
    case Mark::Caron: AddAbove(g, above, kCaron); break;
    case Mark::Macron: AddAbove(g, above, kMacron); break;
    case Mark::Breve: AddAbove(g, above, kBreve); break;
    case Mark::Tilde: AddAbove(g, above, kTilde); break;
    case Mark::Ring: AddRingAbove(g, above); break;
    case Mark::DoubleAcute:
      AddAbove(g, above, kAcuteLeft);
      AddAbove(g, above, kAcuteRight);
      break;
    case Mark::Diaeresis: AddDotsAbove(g, above, {-2.5, 2.5}); break;
    case Mark::DotAbove: AddDotsAbove(g, above, {0}); break;
    case Mark::DiaeresisAcute:
      AddDotsAbove(g, above, {-3, 3});
      AddAbove(g, above, kAcuteNarrow);
      break;
    case Mark::CommaAbove: AddFaceGlyph(g, ',', above.Place({0, -2.5}), true); break;
    case Mark::Cedilla: AddBelow(g, AtBaseline(g, ink.CentreX()), kCedilla); break;
    case Mark::CommaBelow: {
      const InkBox comma = InkOf(FaceGlyphAt(g, ',', {0, 0}));
      const double height = comma.bottom - comma.top;
      AddFaceGlyph(g, ',', {AtBaseline(g, ink.CentreX()), kBaselineUnits + kGap + height / 2});
      break;
    }
    case Mark::Ogonek: AddBelow(g, AtBaseline(g, ink.right - 0.8) - SlantOf(g) * ink.Width() / 2, kOgonek); break;
    case Mark::Hook: AddBelow(g, StemX(g, kBaselineUnits - 1, true), kHook); break;
    case Mark::Apostrophe: AddApostrophe(g); break;
    case Mark::Slash: AddOwnStroke(g, {{ink.left - 1, ink.bottom + 1.5}, {ink.right + 1, ink.top - 1.5}}); break;
    case Mark::UnderBar: {
      Scale(g, 0.75, {ink.CentreX(), ink.top});
      const InkBox small = InkOf(g);
      AddOwnStroke(g, {{small.left, small.bottom + 3}, {small.right, small.bottom + 3}});
      break;
    }
    case Mark::DotsAround:
      AddFaceGlyph(g, '.', {ink.CentreX(), ink.CentreY() - 5});
      AddFaceGlyph(g, '.', {ink.CentreX(), ink.CentreY() + 5});
      break;
    default: ChangeBase(g, mark); break;
  }
}

void AddBar(GlyphShape& g, const Bar& bar) {
  if (bar.from == BarFrom::None) return;
  const InkBox ink = InkOf(g);
  const double slant = SlantOf(g);
  const double midY = (bar.y0 + bar.y1) / 2;
  double ref0 = ink.CentreX(), ref1 = ink.CentreX(), refY = ink.CentreY();
  switch (bar.from) {
    case BarFrom::StemLeft:
    case BarFrom::StemRight:
      ref0 = ref1 = StemX(g, midY, bar.from == BarFrom::StemRight);
      refY = midY;
      break;
    case BarFrom::InkLeft: ref0 = ref1 = ink.left; break;
    case BarFrom::InkRight: ref0 = ref1 = ink.right; break;
    case BarFrom::InkSpan:
      ref0 = ink.left;
      ref1 = ink.right;
      break;
    default: break;
  }
  AddOwnStroke(g,
               {{ref0 + bar.x0 + slant * (refY - bar.y0), bar.y0}, {ref1 + bar.x1 + slant * (refY - bar.y1), bar.y1}});
}
