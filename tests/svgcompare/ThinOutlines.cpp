#include "ThinOutlines.h"

#include <QHash>
#include <QRectF>
#include <QSet>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <vector>

#include "drawing/model/Affine.h"

namespace {

// Only the linear part matters here: the scale a stroke width is drawn at.
Affine ParseTransform(const QString& text) {
  Affine m;
  static const QRegularExpression item(R"((matrix|translate|scale|rotate)\s*\(([^)]*)\))");
  static const QRegularExpression separator(R"([\s,]+)");
  for (const QRegularExpressionMatch& f : item.globalMatch(text)) {
    std::vector<double> v;
    for (const QString& s : f.captured(2).split(separator, Qt::SkipEmptyParts)) v.push_back(s.toDouble());
    const QString kind = f.captured(1);
    if (kind == "matrix" && v.size() == 6) m = m * Affine{v[0], v[1], v[2], v[3], v[4], v[5]};
    if (kind == "translate" && !v.empty()) m = m * Affine::Translate(v[0], v.size() > 1 ? v[1] : 0);
    if (kind == "scale" && !v.empty()) m = m * Affine::Scale(v[0], v.size() > 1 ? v[1] : v[0]);
    if (kind == "rotate" && !v.empty()) m = m * Affine::Rotate(v[0]);
  }
  return m;
}

// A shape's paint as cairo writes it: presentation attributes, then the style attribute.
QHash<QString, QString> PaintOf(const QXmlStreamAttributes& attributes) {
  QHash<QString, QString> p;
  for (const QXmlStreamAttribute& a : attributes) p[a.qualifiedName().toString()] = a.value().toString().trimmed();
  for (const QString& declaration : p.value("style").split(';', Qt::SkipEmptyParts)) {
    const qsizetype colon = declaration.indexOf(':');
    if (colon > 0) p[declaration.left(colon).trimmed()] = declaration.mid(colon + 1).trimmed();
  }
  return p;
}

double NumberOr(const QHash<QString, QString>& p, const QString& name, double otherwise) {
  bool ok = false;
  const double v = p.value(name).toDouble(&ok);
  return ok ? v : otherwise;
}

bool Paints(const QHash<QString, QString>& p, const QString& paint, const QString& fallback) {
  return p.value(paint, fallback) != "none" && NumberOr(p, paint + "-opacity", 1) > 0;
}

QString Outlined(const QHash<QString, QString>& p, double width) {
  const bool filled = Paints(p, "fill", "black");
  QString style = "fill:none;stroke:#000;stroke-linejoin:round;stroke-width:" + QString::number(width, 'g', 9);
  const QString dashes = p.value("stroke-dasharray", "none");
  if (!filled && dashes != "none")
    style += ";stroke-dasharray:" + dashes + ";stroke-dashoffset:" + p.value("stroke-dashoffset", "0");
  return style;
}

bool IsShape(QStringView name) {
  static const QStringList shapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
  return shapes.contains(name);
}

// Kept as they are: the outlines that cut, and definitions drawn only through what is dropped.
bool IsVerbatim(QStringView name) {
  static const QStringList kept{"clipPath", "mask", "pattern", "filter", "marker", "symbol"};
  return kept.contains(name);
}

// Attributes whose effect the comparison leaves out.
bool IsDropped(QStringView name) {
  static const QStringList dropped{"mask", "filter", "opacity"};
  return dropped.contains(name);
}

bool IsPaintAttribute(QStringView name) {
  return name == u"style" || name.startsWith(u"fill") || name.startsWith(u"stroke");
}

struct Frame {
  Affine ctm;
  bool verbatim = false;
  bool clipped = false;  // under a clip path of its own or an ancestor's
  // A filled shape cut by nothing but the page: its geometry, to cut the page's edge with.
  QXmlStreamAttributes fillGeometry;
  QString fillElement;
};

class Restyler {
public:
  Restyler(const QByteArray& in, double zoom) : reader_(in), writer_(&out_), zoom_(zoom) {
    reader_.setNamespaceProcessing(false);
    FindPageClips(in);
  }

  Result<QByteArray> Run() {
    while (!reader_.atEnd()) {
      switch (reader_.readNext()) {
        case QXmlStreamReader::StartDocument: writer_.writeStartDocument(); break;
        case QXmlStreamReader::StartElement: Start(); break;
        case QXmlStreamReader::EndElement:
          writer_.writeEndElement();
          if (!frames_.back().fillElement.isEmpty())
            PageEdgeUnder(frames_.back(), frames_.size() > 1 ? frames_[frames_.size() - 2].ctm : Affine{});
          frames_.pop_back();
          break;
        case QXmlStreamReader::Characters:
          if (reader_.isCDATA()) writer_.writeCDATA(reader_.text().toString());
          else writer_.writeCharacters(reader_.text().toString());
          break;
        case QXmlStreamReader::DTD: writer_.writeDTD(reader_.text().toString()); break;
        default: break;
      }
    }
    if (reader_.hasError())
      return Result<QByteArray>::Refused("librsvg's SVG output: " + reader_.errorString().toStdString());
    writer_.writeEndDocument();
    return out_;
  }

private:
  void Start() {
    const QStringView name = reader_.qualifiedName();
    const QXmlStreamAttributes attributes = reader_.attributes();
    const Frame parent = frames_.empty() ? Frame{} : frames_.back();
    Frame f;
    f.ctm = parent.ctm * ParseTransform(attributes.value("transform").toString());
    f.verbatim = parent.verbatim || IsVerbatim(name);
    f.clipped = parent.clipped || Clips(attributes.value("clip-path"));
    if (frames_.empty()) Page(attributes);
    const bool shape = IsShape(name) && !f.verbatim;
    const QHash<QString, QString> paint = shape ? PaintOf(attributes) : QHash<QString, QString>{};
    const bool paints = Paints(paint, "fill", "black") ||
                        (Paints(paint, "stroke", "none") && NumberOr(paint, "stroke-width", 1) > 0);
    if ((shape && !paints) || (name == u"image" && !f.verbatim)) {
      reader_.skipCurrentElement();
      return;
    }
    frames_.push_back(f);
    writer_.writeStartElement(name.toString());
    for (const QXmlStreamAttribute& a : attributes) {
      const QStringView an = a.qualifiedName();
      if ((shape && IsPaintAttribute(an)) || (!f.verbatim && IsDropped(an))) continue;
      writer_.writeAttribute(an.toString(), a.value().toString());
    }
    if (shape) writer_.writeAttribute("style", Outlined(paint, 1 / (zoom_ * std::sqrt(std::abs(f.ctm.Determinant())))));
    if (shape && !f.clipped && Paints(paint, "fill", "black")) {
      // The region the page cuts ends at the page's edge, which the reader plots as its outline.
      QXmlStreamAttributes& g = frames_.back().fillGeometry;
      for (const QXmlStreamAttribute& a : attributes)
        if (!IsPaintAttribute(a.qualifiedName())) g.append(a.qualifiedName().toString(), a.value().toString());
      g.append("clip-rule", paint.value("fill-rule", "nonzero"));
      frames_.back().fillElement = name.toString();
    }
  }

  // cairo cuts each group it draws through a mask at the page, by a clip path of one rectangle:
  // those cut nothing the page does not.
  void FindPageClips(const QByteArray& in) {
    QXmlStreamReader r(in);
    QString open;  // the clip path being read, while its only child is a rectangle from 0, 0
    int children = 0;
    bool first = true;
    QRectF page;
    while (!r.atEnd()) {
      const QXmlStreamReader::TokenType t = r.readNext();
      if (t == QXmlStreamReader::StartElement) {
        const QXmlStreamAttributes a = r.attributes();
        if (first) {
          Page(a);
          page = page_;
          first = false;
        } else if (r.qualifiedName() == u"clipPath" && !a.hasAttribute("transform")) {
          open = a.value("id").toString();
          children = 0;
        } else if (!open.isEmpty() && ++children == 1 && r.qualifiedName() == u"rect" && !a.hasAttribute("transform")) {
          const QRectF rect(a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                            a.value("height").toDouble());
          if (rect.contains(page)) pageClips_.insert("url(#" + open + ")");
        } else if (!open.isEmpty()) {
          pageClips_.remove("url(#" + open + ")");
        }
      } else if (t == QXmlStreamReader::EndElement && r.qualifiedName() == u"clipPath") {
        open.clear();
      }
    }
  }
  bool Clips(QStringView clipPath) const {
    return !clipPath.isEmpty() && clipPath != u"none" && !pageClips_.contains(clipPath.toString());
  }

  // The page's size in the root's units, from its view box or its size.
  void Page(const QXmlStreamAttributes& root) {
    const QStringList box = root.value("viewBox").toString().split(QRegularExpression(R"([\s,]+)"), Qt::SkipEmptyParts);
    if (box.size() == 4) {
      page_ = {box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble()};
      return;
    }
    auto length = [&](const char* name) {
      return root.value(name).toString().remove(QRegularExpression("(pt|px)$")).toDouble();
    };
    page_ = {0, 0, length("width"), length("height")};
  }

  // The page's edge drawn one pixel inside where the fill of frame f covers it, in the parent's
  // space (whose transform from the root is parentCtm).
  void PageEdgeUnder(const Frame& f, const Affine& parentCtm) {
    const QString id = "gryx-page-cut-" + QString::number(++cuts_);
    writer_.writeStartElement("clipPath");
    writer_.writeAttribute("id", id);
    writer_.writeStartElement(f.fillElement);
    writer_.writeAttributes(f.fillGeometry);
    writer_.writeEndElement();
    writer_.writeEndElement();
    writer_.writeStartElement("g");
    writer_.writeAttribute("clip-path", "url(#" + id + ")");
    writer_.writeStartElement("rect");
    const Affine m = parentCtm.Inverse();
    if (!(m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.e == 0 && m.f == 0))
      writer_.writeAttribute("transform", QString("matrix(%1 %2 %3 %4 %5 %6)")
                                              .arg(m.a, 0, 'g', 17)
                                              .arg(m.b, 0, 'g', 17)
                                              .arg(m.c, 0, 'g', 17)
                                              .arg(m.d, 0, 'g', 17)
                                              .arg(m.e, 0, 'g', 17)
                                              .arg(m.f, 0, 'g', 17));
    writer_.writeAttribute("x", QString::number(page_.x(), 'g', 17));
    writer_.writeAttribute("y", QString::number(page_.y(), 'g', 17));
    writer_.writeAttribute("width", QString::number(page_.width(), 'g', 17));
    writer_.writeAttribute("height", QString::number(page_.height(), 'g', 17));
    writer_.writeAttribute("style", "fill:none;stroke:#000;stroke-width:" + QString::number(2 / zoom_, 'g', 9));
    writer_.writeEndElement();
    writer_.writeEndElement();
  }

  QXmlStreamReader reader_;
  QByteArray out_;
  QXmlStreamWriter writer_;
  double zoom_;
  std::vector<Frame> frames_;
  QRectF page_;
  int cuts_ = 0;
  QSet<QString> pageClips_;
};

}  // namespace

Result<QSizeF> ResolvedPage(const QByteArray& resolved) {
  QXmlStreamReader reader(resolved);
  if (!reader.readNextStartElement() || reader.name() != u"svg")
    return Result<QSizeF>::Refused("librsvg's SVG output has no <svg> root");
  // cairo writes the page in points or pixels; at 96 dpi librsvg's pixels are cairo's units.
  auto length = [&](const char* name) {
    QString v = reader.attributes().value(name).toString();
    v.remove(QRegularExpression("(pt|px)$"));
    return v.toDouble();
  };
  const QSizeF page(length("width"), length("height"));
  if (!(page.width() > 0 && page.height() > 0))
    return Result<QSizeF>::Refused("librsvg's SVG output has an empty page");
  return page;
}

Result<QByteArray> ThinOutlines(const QByteArray& resolved, double zoom) { return Restyler(resolved, zoom).Run(); }
