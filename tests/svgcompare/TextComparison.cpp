#include "TextComparison.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "Comparison.h"
#include "Librsvg.h"
#include "TextVariants.h"
#include "ThinOutlines.h"
#include "drawing/Fitting.h"
#include "drawing/svg/SvgPathData.h"
#include "drawing/svg/SvgReader.h"
#include "drawing/svg/SvgTransform.h"

namespace {

constexpr double kCapHeightEm = 0.7;

// Each subpath as its path text, so that the two drawings' can be matched, and turned by `turn`.
std::vector<std::pair<std::string, Outline>> Subpaths(const Outline& o, const Affine& turn = {}) {
  std::vector<std::pair<std::string, Outline>> out;
  o.ForEachPiece([&](PieceKind k, PointF, const PointF* q) {
    if (k == PieceKind::Move) out.emplace_back();
    if (out.empty()) return;
    auto& [key, piece] = out.back();
    char b[128];
    for (int i = 0; i < PointsOf(k); ++i) {
      std::snprintf(b, sizeof b, "%d %.6f %.6f ", int(k), q[i].x, q[i].y);
      key += b;
    }
    switch (k) {
      case PieceKind::Move: piece.MoveTo(turn.Map(q[0])); break;
      case PieceKind::Line: piece.LineTo(turn.Map(q[0])); break;
      case PieceKind::Cubic: piece.CubicTo(turn.Map(q[0]), turn.Map(q[1]), turn.Map(q[2])); break;
      case PieceKind::Arc: piece.ArcTo(turn.Map(q[0]), q[1].x, turn.Map(q[2])); break;
    }
  });
  return out;
}

// librsvg's drawing written back by cairo, as one outline: every path's data with the transforms
// round it.
Outline OutlineOfResolved(const QByteArray& resolved) {
  Outline out;
  QXmlStreamReader r(resolved);
  std::vector<Affine> transforms{Affine{}};
  while (!r.atEnd()) {
    const auto token = r.readNext();
    if (token == QXmlStreamReader::EndElement) transforms.pop_back();
    if (token != QXmlStreamReader::StartElement) continue;
    Affine m;
    const QByteArray t = r.attributes().value("transform").toUtf8();
    if (!ParseTransformList(std::string_view(t.constData(), std::size_t(t.size())), m)) m = {};
    transforms.push_back(transforms.back() * m);
    if (r.name() != u"path") continue;
    const QByteArray d = r.attributes().value("d").toUtf8();
    OutlineSink sink(out);
    MapSink map(transforms.back(), sink);
    DrawPathData(std::string_view(d.constData(), std::size_t(d.size())), map);
  }
  return out;
}

// One drawing of a variant on both sides.
struct Drawings {
  std::string failure;
  Outline ours, theirs;
};

Drawings Draw(const QString& svg, QSizeF* page = nullptr) {
  Drawings d;
  const QByteArray bytes = svg.toUtf8();
  const Result<QByteArray> resolved = LibrsvgResolved(bytes);
  const Result<QSizeF> p = resolved ? ResolvedPage(*resolved) : Result<QSizeF>::Refused(resolved.reason());
  if (!p) {
    d.failure = p.reason();
    return d;
  }
  if (page) *page = *p;
  d.theirs = OutlineOfResolved(*resolved);
  ReadOutcome read =
      ReadSvg(std::string_view(bytes.constData(), std::size_t(bytes.size())), HidingOptions{.hide = false});
  if (!read) d.failure = "the reader refused it: " + read.reason();
  else d.ours = std::move(read->outline);
  return d;
}

// Boxes that overlap from top to bottom, directly or through others, as one line.
std::vector<InkLine> Lines(std::vector<InkLine> boxes) {
  std::sort(boxes.begin(), boxes.end(), [](const InkLine& a, const InkLine& b) { return a.y0 < b.y0; });
  std::vector<InkLine> lines;
  for (const InkLine& b : boxes) {
    if (!lines.empty() && b.y0 <= lines.back().y1) lines.back().y1 = std::max(lines.back().y1, b.y1);
    else lines.push_back(b);
  }
  return lines;
}

double Along(const TextInk& ink, const std::string& anchor) {
  return anchor == "start" ? ink.x0 : anchor == "end" ? ink.x1 : (ink.x0 + ink.x1) / 2;
}

double Height(const InkLine& l) { return l.y1 - l.y0; }

std::string Box(const TextInk& ink) {
  if (!ink.any) return "none";
  char b[100];
  std::snprintf(b, sizeof b, "%.1f,%.1f-%.1f,%.1f", ink.x0, ink.y0, ink.x1, ink.y1);
  return b;
}

}  // namespace

TextInk InkBeyond(const Outline& with, const Outline& without, double degrees) {
  std::map<std::string, int> base;
  for (const auto& [key, piece] : Subpaths(without)) ++base[key];
  TextInk ink;
  std::vector<InkLine> boxes;
  for (const auto& [key, piece] : Subpaths(with, Affine::Rotate(-degrees))) {
    if (base[key]-- > 0 || piece.Vertices() < 2) continue;
    const BoundingBox b = OutlineBounds(piece);
    if (!ink.any) ink = {true, b.x0, b.y0, b.x1, b.y1, {}};
    ink.x0 = std::min(ink.x0, b.x0), ink.y0 = std::min(ink.y0, b.y0);
    ink.x1 = std::max(ink.x1, b.x1), ink.y1 = std::max(ink.y1, b.y1);
    boxes.push_back({b.y0, b.y1});
  }
  ink.lines = Lines(std::move(boxes));
  return ink;
}

double TextFigures::AnchorOffset() const { return (Along(ours, anchor) - Along(theirs, anchor)) * scale; }

double TextFigures::BaselineOffset() const {
  double worst = 0;
  for (std::size_t i = 0; i < std::min(oursMeasured.lines.size(), theirsMeasured.lines.size()); ++i) {
    const double d = (oursMeasured.lines[i].y1 - theirsMeasured.lines[i].y1) * scale;
    if (std::abs(d) > std::abs(worst)) worst = d;
  }
  return worst;
}

double TextFigures::HeightRatio() const {
  double worst = 1;
  for (std::size_t i = 0; i < std::min(oursMeasured.lines.size(), theirsMeasured.lines.size()); ++i) {
    const double r = Height(oursMeasured.lines[i]) / Height(theirsMeasured.lines[i]);
    if (!(std::abs(r - 1) <= std::abs(worst - 1))) worst = r;
  }
  return worst;
}

double TextFigures::Em() const {
  double tallest = 0;
  for (const InkLine& l : theirsMeasured.lines) tallest = std::max(tallest, Height(l));
  return tallest / kCapHeightEm * scale;
}

bool TextFigures::Agree() const {
  if (!Drawn()) return true;
  if (!ours.any || !theirs.any || oursMeasured.any != theirsMeasured.any || !SameLines()) return false;
  if (!(std::abs(AnchorOffset()) <= std::max(kTextTolerance, 0.1 * Em()))) return false;
  if (!(std::abs(BaselineOffset()) <= std::max(kTextTolerance, 0.05 * Em()))) return false;
  return !(Measured() && capitals) || std::abs(HeightRatio() - 1) <= kTextHeightRatio;
}

bool TextComparison::Agree() const {
  return failure.empty() && !texts.empty() &&
         std::all_of(texts.begin(), texts.end(), [](const TextFigures& t) { return t.Agree(); });
}

TextComparison CompareTextWithLibrsvg(std::string_view svgBytes) {
  TextComparison c;
  const QString svg = QString::fromUtf8(svgBytes.data(), qsizetype(svgBytes.size()));
  const TextSource source = ReadTextSource(svg);
  if (source.texts.empty()) {
    c.failure = "no <text> element to compare";
    return c;
  }
  QSizeF page;
  const Drawings none = Draw(TextVariant(svg, source, -1), &page);
  if (!none.failure.empty()) {
    c.failure = none.failure;
    return c;
  }
  for (std::size_t i = 0; i < source.texts.size(); ++i) {
    const TextElement& t = source.texts[i];
    TextFigures f;
    f.name = t.id;
    f.anchor = t.anchor;
    f.degrees = t.degrees;
    f.scale = kComparedSide / std::max(page.width(), page.height());
    f.capitals = t.Has(TextKeep::CapHeight);
    const TextKeep keep = f.capitals ? TextKeep::CapHeight : TextKeep::OnBaseline;
    const Drawings whole = Draw(TextVariant(svg, source, int(i)));
    const Drawings measured = t.Has(keep) ? Draw(TextVariant(svg, source, int(i), keep)) : Drawings{};
    if (!whole.failure.empty() || !measured.failure.empty()) {
      c.failure = t.id + ": " + (whole.failure.empty() ? measured.failure : whole.failure);
      return c;
    }
    f.ours = InkBeyond(whole.ours, none.ours, t.degrees);
    f.theirs = InkBeyond(whole.theirs, none.theirs, t.degrees);
    if (t.Has(keep)) {
      f.oursMeasured = InkBeyond(measured.ours, none.ours, t.degrees);
      f.theirsMeasured = InkBeyond(measured.theirs, none.theirs, t.degrees);
    }
    c.texts.push_back(std::move(f));
  }
  return c;
}

std::string TextSummary(const TextFigures& f) {
  char line[500];
  if (!f.Drawn()) {
    std::snprintf(line, sizeof line, "%s: drawn by neither", f.name.c_str());
  } else if (!f.ours.any || !f.theirs.any) {
    std::snprintf(line, sizeof line, "%s: %s draws nothing", f.name.c_str(), f.ours.any ? "librsvg" : "the reader");
  } else {
    char baseline[160] = "baseline not measured";
    if (!f.SameLines())
      std::snprintf(baseline, sizeof baseline, "%zu lines, librsvg's %zu", f.oursMeasured.lines.size(),
                    f.theirsMeasured.lines.size());
    else if (f.Measured() && f.capitals)
      std::snprintf(baseline, sizeof baseline, "baseline %+.1f px, cap height %.3f", f.BaselineOffset(),
                    f.HeightRatio());
    else if (f.Measured()) std::snprintf(baseline, sizeof baseline, "baseline %+.1f px", f.BaselineOffset());
    std::snprintf(
        line, sizeof line, "%s (%s%s): anchor %+.1f px, %s, em %.0f px (ours %s, %s; librsvg's %s, %s page px)",
        f.name.c_str(), f.anchor.c_str(), f.degrees != 0 ? ", turned" : "", f.AnchorOffset(), baseline, f.Em(),
        Box(f.ours).c_str(), Box(f.oursMeasured).c_str(), Box(f.theirs).c_str(), Box(f.theirsMeasured).c_str());
  }
  return line;
}

void TextTally::Add(const TextFigures& f) {
  ++texts;
  if (!f.Agree()) ++disagreeing;
  if (!f.Drawn()) {
    ++undrawn;
    return;
  }
  if (!f.ours.any || !f.theirs.any) return;
  anchor = std::max(anchor, std::abs(f.AnchorOffset()));
  if (!f.Measured() || !f.SameLines()) return;
  ++measured;
  baseline = std::max(baseline, std::abs(f.BaselineOffset()));
  if (f.Em() > 0) {
    anchorEm = std::max(anchorEm, std::abs(f.AnchorOffset()) / f.Em());
    baselineEm = std::max(baselineEm, std::abs(f.BaselineOffset()) / f.Em());
  }
  if (!f.capitals) return;
  ++heights;
  lowest = std::min(lowest, f.HeightRatio());
  highest = std::max(highest, f.HeightRatio());
}

std::string TextTally::Line() const {
  char line[400];
  std::snprintf(
      line, sizeof line,
      "%d texts in %d files (%d drawn by neither), %d disagree; worst anchor %.1f px (%.3f em), baseline %.1f px "
      "(%.3f em, %d measured), cap height ratio %.3f to %.3f (%d measured)",
      texts, files, undrawn, disagreeing, anchor, anchorEm, baseline, baselineEm, measured, lowest, highest, heights);
  return line;
}
