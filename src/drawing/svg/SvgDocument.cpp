#include "drawing/svg/SvgDocument.h"

#include <QBuffer>
#include <QXmlStreamReader>

namespace {

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view kXlinkNamespace = "http://www.w3.org/1999/xlink";
constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

// In SvgName's order.
constexpr std::string_view kSvgNames[] = {
    "id", "class", "style", "type", "transform", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1",
    "x2", "y2", "d", "points", "pathLength", "viewBox", "preserveAspectRatio", "href", "xlink:href",
    "clipPathUnits", "markerUnits", "markerWidth", "markerHeight", "refX", "refY", "orient", "systemLanguage",
    "requiredFeatures", "requiredExtensions", "offset", "dx", "dy", "rotate", "textLength", "lengthAdjust",
    "startOffset", "side", "path", "xml:space",
    "#text",  // a Chars node's text, a name no attribute can have
    "fill", "fill-opacity", "stroke", "stroke-opacity", "stroke-width", "stroke-dasharray", "stroke-dashoffset",
    "opacity", "display", "visibility", "color", "font-size", "font-family", "font-weight", "font-style",
    "overflow", "clip-path", "clip-rule", "marker-start", "marker-mid", "marker-end", "marker", "mask", "filter", "stop-color", "stop-opacity",
    "text-anchor", "letter-spacing", "word-spacing", "baseline-shift", "text-decoration", "dominant-baseline",
    "alignment-baseline", "writing-mode", "font",
    "fill-rule", "stroke-linejoin", "stroke-linecap", "stroke-miterlimit",
};
static_assert(std::size(kSvgNames) == std::size_t(SvgName::Count));

struct TagName {
  std::string_view name;
  SvgTag tag;
};

constexpr TagName kTags[] = {
    {"svg", SvgTag::Svg}, {"g", SvgTag::G}, {"defs", SvgTag::Defs}, {"use", SvgTag::Use},
    {"symbol", SvgTag::Symbol}, {"switch", SvgTag::Switch}, {"a", SvgTag::A}, {"path", SvgTag::Path},
    {"rect", SvgTag::Rect}, {"circle", SvgTag::Circle}, {"ellipse", SvgTag::Ellipse}, {"line", SvgTag::Line},
    {"polyline", SvgTag::Polyline}, {"polygon", SvgTag::Polygon}, {"text", SvgTag::Text},
    {"image", SvgTag::Image}, {"foreignObject", SvgTag::ForeignObject}, {"marker", SvgTag::Marker},
    {"clipPath", SvgTag::ClipPath}, {"mask", SvgTag::Mask}, {"pattern", SvgTag::Pattern},
    {"linearGradient", SvgTag::LinearGradient}, {"radialGradient", SvgTag::RadialGradient}, {"stop", SvgTag::Stop},
    {"style", SvgTag::Style}, {"animate", SvgTag::Animation}, {"set", SvgTag::Animation},
    {"animateMotion", SvgTag::Animation}, {"animateTransform", SvgTag::Animation},
    {"animateColor", SvgTag::Animation}, {"tspan", SvgTag::Tspan}, {"textPath", SvgTag::TextPath},
};

// The elements whose character data is text to draw, inside a <text>.
bool HoldsCharacters(SvgTag t) { return t == SvgTag::Text || t == SvgTag::Tspan || t == SvgTag::TextPath || t == SvgTag::A; }

SvgTag TagOf(std::string_view name) {
  for (const TagName& t : kTags)
    if (t.name == name) return t.tag;
  return SvgTag::Other;
}

// UTF-16 to UTF-8, with a plain copy for the ASCII text that nearly every SVG is (two loops the
// compiler vectorises).
void AppendUtf8(std::string& out, QStringView s) {
  const char16_t* q = s.utf16();
  const auto n = std::size_t(s.size());
  char16_t high = 0;
  for (std::size_t i = 0; i < n; ++i) high |= q[i];
  if (high >= 0x80) {
    const QByteArray u = s.toUtf8();
    out.append(u.constData(), std::size_t(u.size()));
    return;
  }
  const std::size_t at = out.size();
  out.resize(at + n);
  char* p = out.data() + at;
  for (std::size_t i = 0; i < n; ++i) p[i] = char(q[i]);
}

std::string Utf8(QStringView s) {
  std::string out;
  AppendUtf8(out, s);
  return out;
}

// Text of the file quoted in a message (the XML reader quotes what it could not read): one line,
// control characters shown by their codes, at most 200 characters.
std::string Readable(QStringView text) {
  constexpr qsizetype kMost = 200;
  QString out;
  for (qsizetype i = 0; i < text.size() && i < kMost; ++i) {
    const char16_t c = text[i].unicode();
    if (c < 0x20 || (c >= 0x7f && c < 0xa0)) out += QString::asprintf("\\x%02X", unsigned(c));
    else out += QChar(c);  // a lone surrogate becomes U+FFFD in UTF-8
  }
  if (text.size() > kMost) out += QStringLiteral("...");
  return Utf8(out);
}

std::string At(const QXmlStreamReader& r) {
  return "line " + std::to_string(r.lineNumber()) + ", column " + std::to_string(r.columnNumber()) + ": ";
}

}  // namespace

std::string_view NameText(SvgName name) { return kSvgNames[std::size_t(name)]; }

class SvgDocument::Builder {
public:
  explicit Builder(SvgDocument& doc) : doc_(doc) {
    for (std::string_view n : kSvgNames) Intern(std::string(n));
  }

  // Empty when read whole, else the refusal.
  std::string Read(std::string_view bytes) {
    // The values are at most about as long as the file; reserved, not touched, so nothing is
    // copied as they come.
    doc_.text_.reserve(bytes.size() + bytes.size() / 8);
    QByteArray raw = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer device(&raw);
    device.open(QIODevice::ReadOnly);
    // Through a device, the reader decodes a block at a time rather than the whole file at once.
    QXmlStreamReader r(&device);
    while (!r.atEnd()) {
      switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
          if (doc_.elements_.empty() && open_.empty()) {
            const std::string refusal = CheckRoot(r);
            if (!refusal.empty()) return refusal;
          }
          Start(r);
          break;
        case QXmlStreamReader::EndElement: End(); break;
        case QXmlStreamReader::Characters:
          if (!open_.empty() && open_.back().element >= 0) {
            const SvgTag t = doc_[open_.back().element].tag;
            if (t == SvgTag::Style) AppendUtf8(styleText_, r.text());
            else if (insideText_ > 0 && HoldsCharacters(t)) Characters(r.text());
          }
          break;
        default: break;
      }
    }
    if (r.hasError()) return At(r) + "malformed SVG: " + Readable(r.errorString());
    if (doc_.elements_.empty()) return "not an SVG document: no element";
    return {};
  }

private:
  struct Open {
    int element;    // -1: not kept (another namespace's), with all inside it
    int lastChild;
  };

  static bool InSvgNamespace(QStringView uri) { return uri.isEmpty() || uri == QLatin1String(kSvgNamespace.data(), qsizetype(kSvgNamespace.size())); }

  static std::string CheckRoot(const QXmlStreamReader& r) {
    if (r.name() == u"svg" && InSvgNamespace(r.namespaceUri())) return {};
    return At(r) + "not an SVG document: the root element is <" + Readable(r.qualifiedName()) + ">";
  }

  std::uint32_t Intern(std::string name) {
    const auto [it, added] = doc_.nameIds_.try_emplace(std::move(name), std::uint32_t(doc_.names_.size()));
    if (added) doc_.names_.push_back(it->first);
    return it->second;
  }

  void Start(QXmlStreamReader& r) {
    const bool parentKept = open_.empty() || open_.back().element >= 0;
    if (!parentKept || !InSvgNamespace(r.namespaceUri())) {
      open_.push_back({-1, -1});
      return;
    }
    const int index = int(doc_.elements_.size());
    SvgElement e;
    const std::string local = Utf8(r.name());
    e.tag = TagOf(local);
    e.name = Intern(local);
    e.firstAttribute = std::uint32_t(doc_.attributes_.size());
    for (const QXmlStreamAttribute& a : r.attributes()) Attribute(a);
    e.attributeCount = std::uint32_t(doc_.attributes_.size()) - e.firstAttribute;
    if (!open_.empty()) {
      Open& parent = open_.back();
      e.parent = parent.element;
      if (parent.lastChild < 0) doc_.elements_[std::size_t(parent.element)].firstChild = index;
      else doc_.elements_[std::size_t(parent.lastChild)].nextSibling = index;
      parent.lastChild = index;
    }
    doc_.elements_.push_back(e);
    open_.push_back({index, -1});
    const std::string_view id = doc_.Attribute(index, SvgName::Id);
    if (!id.empty()) doc_.ids_.try_emplace(std::string(id), index);
    if (e.tag == SvgTag::Style) styleText_.clear();
    if (e.tag == SvgTag::Text) ++insideText_;
  }

  // Character data becomes a Chars child, or lengthens the one just made (the XML reader may give
  // one run in several pieces).
  void Characters(QStringView text) {
    Open& parent = open_.back();
    if (parent.lastChild >= 0 && doc_[parent.lastChild].tag == SvgTag::Chars && charsEnd_ == doc_.text_.size()) {
      AppendUtf8(doc_.text_, text);
      doc_.attributes_.back().size = std::uint32_t(doc_.text_.size() - doc_.attributes_.back().offset);
      charsEnd_ = doc_.text_.size();
      return;
    }
    const int index = int(doc_.elements_.size());
    SvgElement e;
    e.tag = SvgTag::Chars;
    e.name = std::uint32_t(SvgName::CharacterData);
    e.parent = parent.element;
    e.firstAttribute = std::uint32_t(doc_.attributes_.size());
    e.attributeCount = 1;
    SvgAttribute a{std::uint32_t(SvgName::CharacterData), std::uint32_t(doc_.text_.size()), 0};
    AppendUtf8(doc_.text_, text);
    a.size = std::uint32_t(doc_.text_.size() - a.offset);
    doc_.attributes_.push_back(a);
    if (parent.lastChild < 0) doc_.elements_[std::size_t(parent.element)].firstChild = index;
    else doc_.elements_[std::size_t(parent.lastChild)].nextSibling = index;
    parent.lastChild = index;
    doc_.elements_.push_back(e);
    charsEnd_ = doc_.text_.size();
  }

  void Attribute(const QXmlStreamAttribute& a) {
    const QStringView uri = a.namespaceUri();
    std::string name;
    if (uri.isEmpty()) name = Utf8(a.name());
    else if (uri == QLatin1String(kXlinkNamespace.data(), qsizetype(kXlinkNamespace.size()))) name = "xlink:" + Utf8(a.name());
    else if (uri == QLatin1String(kXmlNamespace.data(), qsizetype(kXmlNamespace.size()))) name = "xml:" + Utf8(a.name());
    else return;  // the attributes of other programs
    SvgAttribute out{Intern(std::move(name)), std::uint32_t(doc_.text_.size()), 0};
    AppendUtf8(doc_.text_, a.value());
    out.size = std::uint32_t(doc_.text_.size() - out.offset);
    doc_.attributes_.push_back(out);
  }

  void End() {
    const int element = open_.back().element;
    open_.pop_back();
    if (element < 0) return;
    if (doc_[element].tag == SvgTag::Text) --insideText_;
    if (doc_[element].tag == SvgTag::Style && StyleIsCss(element)) {
      doc_.sheets_.push_back({std::uint32_t(doc_.text_.size()), std::uint32_t(styleText_.size())});
      doc_.text_ += styleText_;
    }
  }

  bool StyleIsCss(int element) const {
    const std::string_view type = doc_.Attribute(element, SvgName::Type);
    return type.empty() || type == "text/css";
  }

  SvgDocument& doc_;
  std::vector<Open> open_;
  std::string styleText_;
  int insideText_ = 0;         // <text> elements open
  std::size_t charsEnd_ = 0;   // where the last Chars node's text ends in the document's text
};

std::string_view SvgDocument::Attribute(int element, std::uint32_t name) const {
  for (const SvgAttribute& a : Attributes(element))
    if (a.name == name) return Value(a);
  return {};
}

bool SvgDocument::Has(int element, SvgName name) const {
  for (const SvgAttribute& a : Attributes(element))
    if (a.name == std::uint32_t(name)) return true;
  return false;
}

std::span<const SvgAttribute> SvgDocument::Attributes(int element) const {
  const SvgElement& e = elements_[std::size_t(element)];
  return {attributes_.data() + e.firstAttribute, e.attributeCount};
}

std::int64_t SvgDocument::NameId(std::string_view name) const {
  const auto it = nameIds_.find(std::string(name));
  return it == nameIds_.end() ? -1 : std::int64_t(it->second);
}

int SvgDocument::ById(std::string_view id) const {
  const auto it = ids_.find(std::string(id));
  return it == ids_.end() ? -1 : it->second;
}

std::vector<std::string_view> SvgDocument::StyleSheets() const {
  std::vector<std::string_view> out;
  for (const auto& [offset, size] : sheets_) out.push_back(std::string_view(text_).substr(offset, size));
  return out;
}

Result<SvgDocument> ReadSvgDocument(std::string_view bytes) {
  SvgDocument doc;
  const std::string refusal = SvgDocument::Builder(doc).Read(bytes);
  if (!refusal.empty()) return Result<SvgDocument>::Refused(refusal);
  return doc;
}
