/*
 * Reads XML through expat into an SvgDocument of flat arrays. The Builder's handlers append
 * elements, attributes and text as the parser meets them, linking elements by index and values by
 * offset into one shared string. A stack of open elements supplies the parent and the last
 * sibling, and marks subtrees that are not kept. Names become numbers, the known ones equal to
 * their SvgName. Lookups on the finished document then scan an element's attributes or use the
 * name and id maps.
 */
#include "drawing/svg/SvgDocument.h"

#include <expat.h>

#include <algorithm>
#include <memory>

#include "drawing/svg/SvgXmlEncoding.h"
#include "drawing/svg/SvgXmlRefusal.h"

namespace {

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view kXlinkNamespace = "http://www.w3.org/1999/xlink";
constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

// In SvgName's order.
constexpr std::string_view kSvgNames[] = {
    "id",
    "class",
    "style",
    "type",
    "transform",
    "x",
    "y",
    "width",
    "height",
    "rx",
    "ry",
    "cx",
    "cy",
    "r",
    "x1",
    "y1",
    "x2",
    "y2",
    "d",
    "points",
    "pathLength",
    "viewBox",
    "preserveAspectRatio",
    "href",
    "xlink:href",
    "clipPathUnits",
    "markerUnits",
    "markerWidth",
    "markerHeight",
    "refX",
    "refY",
    "orient",
    "systemLanguage",
    "requiredFeatures",
    "requiredExtensions",
    "offset",
    "dx",
    "dy",
    "rotate",
    "textLength",
    "lengthAdjust",
    "startOffset",
    "side",
    "path",
    "xml:space",
    "#text",  // a Chars node's text, a name no attribute can have
    "fill",
    "fill-opacity",
    "stroke",
    "stroke-opacity",
    "stroke-width",
    "stroke-dasharray",
    "stroke-dashoffset",
    "opacity",
    "display",
    "visibility",
    "color",
    "font-size",
    "font-family",
    "font-weight",
    "font-style",
    "overflow",
    "clip-path",
    "clip-rule",
    "marker-start",
    "marker-mid",
    "marker-end",
    "marker",
    "mask",
    "filter",
    "stop-color",
    "stop-opacity",
    "text-anchor",
    "letter-spacing",
    "word-spacing",
    "baseline-shift",
    "text-decoration",
    "dominant-baseline",
    "alignment-baseline",
    "writing-mode",
    "font",
    "fill-rule",
    "stroke-linejoin",
    "stroke-linecap",
    "stroke-miterlimit",
};
// Only the count is checked here. Two entries swapped would still compile, and lookups by SvgName
// would then read the wrong attribute.
static_assert(std::size(kSvgNames) == std::size_t(SvgName::Count));

struct TagName {
  std::string_view name;
  SvgTag tag;
};

// Several element names may share one tag, as the animation elements do; the element's own name is
// still kept in SvgElement::name.
constexpr TagName kTags[] = {
    {"svg", SvgTag::Svg},
    {"g", SvgTag::G},
    {"defs", SvgTag::Defs},
    {"use", SvgTag::Use},
    {"symbol", SvgTag::Symbol},
    {"switch", SvgTag::Switch},
    {"a", SvgTag::A},
    {"path", SvgTag::Path},
    {"rect", SvgTag::Rect},
    {"circle", SvgTag::Circle},
    {"ellipse", SvgTag::Ellipse},
    {"line", SvgTag::Line},
    {"polyline", SvgTag::Polyline},
    {"polygon", SvgTag::Polygon},
    {"text", SvgTag::Text},
    {"image", SvgTag::Image},
    {"foreignObject", SvgTag::ForeignObject},
    {"marker", SvgTag::Marker},
    {"clipPath", SvgTag::ClipPath},
    {"mask", SvgTag::Mask},
    {"pattern", SvgTag::Pattern},
    {"linearGradient", SvgTag::LinearGradient},
    {"radialGradient", SvgTag::RadialGradient},
    {"stop", SvgTag::Stop},
    {"style", SvgTag::Style},
    {"animate", SvgTag::Animation},
    {"set", SvgTag::Animation},
    {"animateMotion", SvgTag::Animation},
    {"animateTransform", SvgTag::Animation},
    {"animateColor", SvgTag::Animation},
    {"tspan", SvgTag::Tspan},
    {"textPath", SvgTag::TextPath},
};

// The elements whose character data is text to draw, inside a <text>.
bool HoldsCharacters(SvgTag t) {
  return t == SvgTag::Text || t == SvgTag::Tspan || t == SvgTag::TextPath || t == SvgTag::A;
}

// The comparison is exact in case, and an unknown name is kept as Other rather than refused.
SvgTag TagOf(std::string_view name) {
  for (const TagName& t : kTags)
    if (t.name == name) return t.tag;
  return SvgTag::Other;
}

// A name as expat gives it with triplets: "uri\xFFlocal\xFFprefix", "uri\xFFlocal" or "local".
constexpr char kSeparator = '\xFF';  // never in UTF-8

struct XmlName {
  std::string_view uri, local, prefix;
};

// The views point into expat's string, which lasts only for the handler call, so what is kept has
// to be copied. A name with one separator has a namespace but no prefix, which is how a default
// namespace arrives.
XmlName Split(const char* name) {
  const std::string_view s(name);
  const std::size_t first = s.find(kSeparator);
  if (first == std::string_view::npos) return {{}, s, {}};
  const std::size_t second = s.find(kSeparator, first + 1);
  if (second == std::string_view::npos) return {s.substr(0, first), s.substr(first + 1), {}};
  return {s.substr(0, first), s.substr(first + 1, second - first - 1), s.substr(second + 1)};
}

}  // namespace

std::string_view NameText(SvgName name) { return kSvgNames[std::size_t(name)]; }

// Fills the document during a single Read. Expat calls the handlers in document order, and each
// one relies on the stack that Start and End keep.
class SvgDocument::Builder {
public:
  // The known names are interned first, into a document that has none, so each one's id equals its
  // SvgName value. Interning anything earlier would shift them all.
  explicit Builder(SvgDocument& doc) : doc_(doc) {
    for (std::string_view n : kSvgNames) Intern(std::string(n));
  }

  // Empty when read whole, else the refusal.
  std::string Read(std::string_view bytes) {
    // The values are at most about as long as the file; reserved, not touched, so nothing is
    // copied as they come.
    doc_.text_.reserve(bytes.size() + bytes.size() / 8);
    // The owning pointer frees the parser on every way out; parser_ is a plain copy for the
    // handlers and is not to be used after Read.
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreateNS(nullptr, kSeparator),
                                                                         XML_ParserFree);
    if (!parser) return "out of memory";
    parser_ = parser.get();
    bytes_ = bytes;
    Listen(parser_);
    // In pieces, as expat counts a piece's length in an int; one piece for any file read here.
    constexpr std::size_t kPiece = std::size_t(1) << 30;
    std::size_t at = 0;
    bool ok = true;
    // The body runs at least once, so even empty input reaches expat as a final piece and is
    // reported as an error.
    do {
      const std::size_t n = std::min(kPiece, bytes.size() - at);
      at += n;
      // The last argument tells expat that no more follows; without it a document cut short would
      // not be reported.
      ok = XML_Parse(parser_, bytes.data() + at - n, int(n), at == bytes.size()) == XML_STATUS_OK;
    } while (ok && at < bytes.size());
    // Looked at before ok, because stopping the parser also makes XML_Parse fail, and expat's
    // error would then hide the real reason.
    if (!refusal_.empty()) return refusal_;
    if (!ok) {
      // Expat's position and the prefixes in force are taken while the parser still exists, as the
      // refusal message is built from them.
      const XmlStop stop{int(XML_GetErrorCode(parser_)), Offset(XML_GetCurrentByteIndex(parser_)), prefixes_};
      return XmlRefusal(bytes, UnitsOf(bytes, encoding_), stop);
    }
    if (doc_.elements_.empty()) return "not an SVG document: no element";
    return {};
  }

private:
  struct Open {
    int element;  // -1: not kept (another namespace's), with all inside it
    int lastChild;
  };

  // Expat's guards against entities that expand without bound (the "billion laughs") stay at
  // their defaults. Nothing outside the file is read: an external entity is refused where it is
  // used, and the external DTD and external parameter entities are passed over unread (given no
  // context), so that the entities they would declare count as not declared, which is no error
  // after such a DTD. The internal subset's parameter entities are expanded.
  void Listen(XML_Parser p) {
    // The handlers are lambdas without captures, since expat takes plain function pointers; they
    // get the Builder back from this user data.
    XML_SetUserData(p, this);
    // Adds the prefix to the names, which RootIsSvg needs to quote the root as the file writes it.
    XML_SetReturnNSTriplet(p, XML_TRUE);
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_UNLESS_STANDALONE);
    XML_SetExternalEntityRefHandler(p, [](XML_Parser, const XML_Char* context, const XML_Char*, const XML_Char*,
                                          const XML_Char*) { return int(context ? XML_STATUS_ERROR : XML_STATUS_OK); });
    XML_SetUnknownEncodingHandler(p, OneByteEncoding, nullptr);
    XML_SetXmlDeclHandler(p, [](void* b, const XML_Char*, const XML_Char* encoding, int) {
      if (encoding) static_cast<Builder*>(b)->encoding_ = encoding;
    });
    // A default namespace is pushed as an empty prefix, so each end call has its own entry to pop.
    XML_SetNamespaceDeclHandler(
        p,
        [](void* b, const XML_Char* prefix, const XML_Char*) {
          static_cast<Builder*>(b)->prefixes_.emplace_back(prefix ? prefix : "");
        },
        [](void* b, const XML_Char*) { static_cast<Builder*>(b)->prefixes_.pop_back(); });
    XML_SetElementHandler(
        p,
        [](void* b, const XML_Char* name, const XML_Char** attributes) {
          static_cast<Builder*>(b)->Start(name, attributes);
        },
        [](void* b, const XML_Char*) { static_cast<Builder*>(b)->End(); });
    // Expat's text is not terminated by a zero, so the length has to go with it.
    XML_SetCharacterDataHandler(p, [](void* b, const XML_Char* s, int length) {
      static_cast<Builder*>(b)->Text(std::string_view(s, std::size_t(length)));
    });
  }

  // Expat gives a negative index when it has no position; that counts as the start of the file.
  static std::size_t Offset(XML_Index index) { return index < 0 ? 0 : std::size_t(index); }

  // An empty uri is let through, so files that declare no namespace at all are still read.
  static bool InSvgNamespace(std::string_view uri) { return uri.empty() || uri == kSvgNamespace; }

  // The root must be SVG's <svg>; placed after its start tag.
  bool RootIsSvg(const XmlName& n) {
    if (n.local == "svg" && InSvgNamespace(n.uri)) return true;
    const std::string name = n.prefix.empty() ? std::string(n.local)
                                              : std::string(n.prefix) + ":" + std::string(n.local);
    // The index is where the start tag begins and the count is its length, so their sum is the
    // place just after it.
    const std::size_t end = Offset(XML_GetCurrentByteIndex(parser_)) + std::size_t(XML_GetCurrentByteCount(parser_));
    refusal_ = PlaceOf(bytes_, end, UnitsOf(bytes_, encoding_)) + "not an SVG document: the root element is <" +
               Readable(name) + ">";
    // XML_FALSE makes the stop final. XML_Parse then returns an error, which ends the loop in
    // Read.
    XML_StopParser(parser_, XML_FALSE);
    return false;
  }

  // The id of a name is its position in names_; a name met before gives the id it already has.
  std::uint32_t Intern(std::string name) {
    const auto [it, added] = doc_.nameIds_.try_emplace(std::move(name), std::uint32_t(doc_.names_.size()));
    if (added) doc_.names_.push_back(it->first);
    return it->second;
  }

  // The element goes into elements_ only after its attributes and links are made, so index is the
  // place it will take.
  void Start(const XML_Char* name, const XML_Char** attributes) {
    const XmlName n = Split(name);
    // Both tests are needed: elements_ stays filled after the root, and the stack is empty only
    // outside it, so the check runs for the root alone.
    if (doc_.elements_.empty() && open_.empty() && !RootIsSvg(n)) return;
    const bool parentKept = open_.empty() || open_.back().element >= 0;
    if (!parentKept || !InSvgNamespace(n.uri)) {
      // A subtree that is not kept still takes a place on the stack, so that End pops one entry
      // for each start. Elements below it see -1 and are dropped too, even those in the SVG
      // namespace.
      open_.push_back({-1, -1});
      return;
    }
    const int index = int(doc_.elements_.size());
    SvgElement e;
    e.tag = TagOf(n.local);
    e.name = Intern(std::string(n.local));
    // The element's attributes lie side by side from here; the count is what the loop added, as
    // some attributes are dropped.
    e.firstAttribute = std::uint32_t(doc_.attributes_.size());
    // Expat gives names and values in turn, ended by a null name.
    for (const XML_Char** a = attributes; *a; a += 2) Attribute(a[0], a[1]);
    e.attributeCount = std::uint32_t(doc_.attributes_.size()) - e.firstAttribute;
    if (!open_.empty()) {
      Open& parent = open_.back();
      e.parent = parent.element;
      // The first child hangs from the parent and later ones from the sibling before, so children
      // keep their order. Remembering lastChild avoids walking the chain for each new one.
      if (parent.lastChild < 0) doc_.elements_[std::size_t(parent.element)].firstChild = index;
      else doc_.elements_[std::size_t(parent.lastChild)].nextSibling = index;
      parent.lastChild = index;
    }
    doc_.elements_.push_back(e);
    open_.push_back({index, -1});
    const std::string_view id = doc_.Attribute(index, SvgName::Id);
    // try_emplace leaves an existing entry alone, so of several elements with the same id the
    // first is found.
    if (!id.empty()) doc_.ids_.try_emplace(std::string(id), index);
    if (e.tag == SvgTag::Style) styleText_.clear();
    // A count and not a flag, so that the end of a nested text element does not end the outer one.
    if (e.tag == SvgTag::Text) ++insideText_;
  }

  void Text(std::string_view text) {
    // Drops text outside the root and text directly inside elements that are not kept.
    if (open_.empty() || open_.back().element < 0) return;
    const SvgTag t = doc_[open_.back().element].tag;
    // A sheet's text is gathered apart and joins the document's text in one piece at the end tag.
    if (t == SvgTag::Style) styleText_ += text;
    else if (insideText_ > 0 && HoldsCharacters(t)) Characters(text);
  }

  // Character data becomes a Chars child, or lengthens the one just made (the XML parser gives
  // one run in several pieces: round entities, line breaks, CDATA and comments).
  void Characters(std::string_view text) {
    Open& parent = open_.back();
    // The new piece joins on only if the last child is a Chars node and its text still ends the
    // shared string; its attribute is then the last one too. A dropped element adds nothing, so
    // the text before and after it becomes one node.
    if (parent.lastChild >= 0 && doc_[parent.lastChild].tag == SvgTag::Chars && charsEnd_ == doc_.text_.size()) {
      doc_.text_ += text;
      // The size is counted again from the node's offset: "ab" followed by "c" goes from 2 to 3.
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
    // The text is stored as the node's single attribute, so the ordinary attribute lookup reads
    // it. Its offset has to be taken before the text is appended.
    doc_.attributes_.push_back(
        {std::uint32_t(SvgName::CharacterData), std::uint32_t(doc_.text_.size()), std::uint32_t(text.size())});
    doc_.text_ += text;
    if (parent.lastChild < 0) doc_.elements_[std::size_t(parent.element)].firstChild = index;
    else doc_.elements_[std::size_t(parent.lastChild)].nextSibling = index;
    parent.lastChild = index;
    doc_.elements_.push_back(e);
    charsEnd_ = doc_.text_.size();
  }

  // The name is built from the namespace and not from the file's prefix, so href in the XLink
  // namespace becomes "xlink:href" whatever prefix the file binds to it.
  void Attribute(const XML_Char* qualified, const XML_Char* value) {
    const XmlName n = Split(qualified);
    std::string name;
    if (n.uri.empty()) name = n.local;
    else if (n.uri == kXlinkNamespace) name = "xlink:" + std::string(n.local);
    else if (n.uri == kXmlNamespace) name = "xml:" + std::string(n.local);
    else return;  // the attributes of other programs
    const std::string_view v(value);
    // Offsets are stored instead of views, as they stay right if the string moves while it grows.
    doc_.attributes_.push_back({Intern(std::move(name)), std::uint32_t(doc_.text_.size()), std::uint32_t(v.size())});
    doc_.text_ += v;
  }

  // Undoes what Start did for the same element; entries marked -1 are popped and need nothing
  // more.
  void End() {
    if (open_.empty()) return;  // the root's end after a refusal of its start
    const int element = open_.back().element;
    open_.pop_back();
    if (element < 0) return;
    if (doc_[element].tag == SvgTag::Text) --insideText_;
    if (doc_[element].tag == SvgTag::Style && StyleIsCss(element)) {
      // The offset is the string's size before the append on the next line, so the two cannot
      // change places.
      doc_.sheets_.push_back({std::uint32_t(doc_.text_.size()), std::uint32_t(styleText_.size())});
      doc_.text_ += styleText_;
    }
  }

  // A style element without a type counts as CSS; a type other than exactly "text/css" leaves its
  // sheet out.
  bool StyleIsCss(int element) const {
    const std::string_view type = doc_.Attribute(element, SvgName::Type);
    return type.empty() || type == "text/css";
  }

  SvgDocument& doc_;
  XML_Parser parser_ = nullptr;
  // A view of the caller's bytes, kept to work out the place a refusal names.
  std::string_view bytes_;
  // The path from the root to the current element, innermost last.
  std::vector<Open> open_;
  std::string styleText_;
  std::string encoding_;               // as the XML declaration names it
  std::vector<std::string> prefixes_;  // the namespace prefixes bound, innermost last
  std::string refusal_;                // the reader's own, made while parsing
  int insideText_ = 0;                 // <text> elements open
  std::size_t charsEnd_ = 0;           // where the last Chars node's text ends in the document's text
};

// Gives an empty view both for a missing attribute and for one with an empty value; Has tells the
// two apart.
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

// The span looks straight into attributes_, so it is good only until that array changes.
std::span<const SvgAttribute> SvgDocument::Attributes(int element) const {
  const SvgElement& e = elements_[std::size_t(element)];
  return {attributes_.data() + e.firstAttribute, e.attributeCount};
}

// Looks a name up without adding it. The wider signed type leaves room for -1 beside every 32-bit
// id.
std::int64_t SvgDocument::NameId(std::string_view name) const {
  const auto it = nameIds_.find(std::string(name));
  return it == nameIds_.end() ? -1 : std::int64_t(it->second);
}

int SvgDocument::ById(std::string_view id) const {
  const auto it = ids_.find(std::string(id));
  return it == ids_.end() ? -1 : it->second;
}

// The sheets come in the order in which their style elements ended; the views point into the
// document's text.
std::vector<std::string_view> SvgDocument::StyleSheets() const {
  std::vector<std::string_view> out;
  for (const auto& [offset, size] : sheets_) out.push_back(std::string_view(text_).substr(offset, size));
  return out;
}

// A refusal gives only its message; what had been read up to then is dropped with doc.
Result<SvgDocument> ReadSvgDocument(std::string_view bytes) {
  SvgDocument doc;
  const std::string refusal = SvgDocument::Builder(doc).Read(bytes);
  if (!refusal.empty()) return Result<SvgDocument>::Refused(refusal);
  return doc;
}
