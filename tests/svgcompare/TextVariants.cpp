#include "TextVariants.h"

#include <QXmlStreamReader>
#include <cmath>
#include <numbers>

#include "drawing/svg/SvgTransform.h"

namespace {

bool Container(QStringView name) { return name == u"text" || name == u"tspan" || name == u"textPath" || name == u"a"; }

// text-anchor as an element says it, "" when it does not: the attribute, or the style attribute.
QString DeclaredAnchor(const QXmlStreamAttributes& a) {
  QString anchor = a.value("text-anchor").toString().trimmed();
  for (const QString& declaration : a.value("style").toString().split(';')) {
    const qsizetype colon = declaration.indexOf(':');
    if (colon > 0 && declaration.left(colon).trimmed() == "text-anchor") anchor = declaration.mid(colon + 1).trimmed();
  }
  return anchor;
}

bool Kept(QChar c, TextKeep keep) {
  const char16_t u = c.unicode();
  const bool capHeight = (u >= 'A' && u <= 'Z' && u != 'J' && u != 'Q') || (u >= '0' && u <= '9');
  switch (keep) {
    case TextKeep::All: return true;
    case TextKeep::CapHeight: return capHeight;
    case TextKeep::OnBaseline: return capHeight || (u >= 'a' && u <= 'z' && !QStringView(u"gijpqy").contains(c));
  }
  return true;
}

QString Escaped(const QString& s) { return s.toHtmlEscaped(); }

constexpr const char* kSheet = "<%1style type=\"text/css\">[data-gryx-none] { display: none !important }"
                               " [data-gryx-hidden] { visibility: hidden !important }</%1style>";

// The run's characters with those not kept hidden; spaces stay as they are, outside the tspans,
// so that white space is handled as before.
QString Hiding(const QString& text, TextKeep keep, const QString& prefix) {
  QString out, hidden;
  auto flush = [&] {
    if (!hidden.isEmpty())
      out += "<" + prefix + "tspan data-gryx-hidden=\"\">" + Escaped(hidden) + "</" + prefix + "tspan>";
    hidden.clear();
  };
  for (const QChar c : text) {
    if (c.isSpace() || Kept(c, keep)) {
      flush();
      out += Escaped(QString(c));
    } else {
      hidden += c;
    }
  }
  flush();
  return out;
}

}  // namespace

bool TextElement::Has(TextKeep keep) const {
  for (const TextCharacters& run : characters)
    for (const QChar c : run.text)
      if (!c.isSpace() && Kept(c, keep)) return true;
  return false;
}

// Where the token just read ends in the source: the reader has taken the '<' after character
// data already.
qsizetype TokenEnd(const QXmlStreamReader& r, const QString& svg) {
  const qsizetype end = r.characterOffset();
  const bool readOn = r.tokenType() == QXmlStreamReader::Characters && !r.isCDATA() && end > 0 && svg[end - 1] == '<';
  return readOn ? end - 1 : end;
}

TextSource ReadTextSource(const QString& svg) {
  TextSource source;
  std::vector<TextElement>& out = source.texts;
  QXmlStreamReader r(svg);
  std::vector<QString> anchors{"start"};
  std::vector<bool> containers{false};  // per open element: character data inside it is text
  std::vector<Affine> transforms{Affine{}};
  int inText = 0;  // open <text> elements
  for (qsizetype at = 0; !r.atEnd(); at = TokenEnd(r, svg)) {
    const auto token = r.readNext();
    if (token == QXmlStreamReader::Characters && containers.back() && inText > 0)
      out.back().characters.push_back({at, TokenEnd(r, svg), r.text().toString()});
    if (token == QXmlStreamReader::EndElement) {
      if (r.name() == u"text") --inText;
      anchors.pop_back(), containers.pop_back(), transforms.pop_back();
    }
    if (token != QXmlStreamReader::StartElement) continue;
    if (anchors.size() == 1) {
      source.sheetAt = r.characterOffset();
      if (!r.prefix().isEmpty()) source.prefix = r.prefix().toString() + ":";
    }
    const QString own = DeclaredAnchor(r.attributes());
    anchors.push_back(own == "start" || own == "middle" || own == "end" ? own : anchors.back());
    containers.push_back(Container(r.name()) && (inText > 0 || r.name() == u"text"));
    const QByteArray transform = r.attributes().value("transform").toUtf8();
    Affine m;
    if (!ParseTransformList(std::string_view(transform.constData(), std::size_t(transform.size())), m)) m = {};
    transforms.push_back(transforms.back() * m);
    if (r.name() != u"text") continue;
    // A start tag holds no '<' of its own.
    const qsizetype begin = svg.lastIndexOf('<', r.characterOffset() - 1);
    const QString tag = "<" + r.qualifiedName().toString();
    if (begin < 0 || svg.mid(begin, tag.size()) != tag) return {};
    ++inText;
    TextElement t;
    t.insertAt = begin + tag.size();
    t.id = r.attributes().value("id").toString().toStdString();
    if (t.id.empty()) t.id = "text-" + std::to_string(out.size() + 1);
    t.anchor = anchors.back().toStdString();
    t.degrees = std::atan2(transforms.back().b, transforms.back().a) * 180 / std::numbers::pi;
    out.push_back(std::move(t));
  }
  if (r.hasError()) return {};
  return source;
}

QString TextVariant(const QString& svg, const TextSource& source, int shown, TextKeep keep) {
  QString out = QStringView(svg).left(source.sheetAt).toString() + QString(kSheet).arg(source.prefix);
  qsizetype from = source.sheetAt;
  for (std::size_t i = 0; i < source.texts.size(); ++i) {
    const TextElement& t = source.texts[i];
    out += QStringView(svg).mid(from, t.insertAt - from);
    from = t.insertAt;
    if (int(i) != shown) {
      out += " data-gryx-none=\"\"";
      continue;
    }
    if (keep == TextKeep::All) continue;
    for (const TextCharacters& run : t.characters) {
      out += QStringView(svg).mid(from, run.begin - from);
      out += Hiding(run.text, keep, source.prefix);
      from = run.end;
    }
  }
  out += QStringView(svg).mid(from);
  return out;
}
