#pragma once
// An SVG file as a small tree: its SVG elements (those in the SVG namespace or in none) with their
// attributes, the text of its style sheets and the character data inside <text>, the values kept
// as UTF-8. Comments, other text and the elements of other namespaces with everything inside them
// are left out. Names are interned: the ones this reader asks for have fixed numbers (SvgName),
// others are numbered as they come.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drawing/model/Result.h"

enum class SvgTag : std::uint8_t {
  Other,  // an element this reader does not know: skipped with its children, as SVG says
  Svg,
  G,
  Defs,
  Use,
  Symbol,
  Switch,
  A,
  Path,
  Rect,
  Circle,
  Ellipse,
  Line,
  Polyline,
  Polygon,
  Text,
  Image,
  ForeignObject,
  Marker,
  ClipPath,
  Mask,
  Pattern,
  LinearGradient,
  RadialGradient,
  Stop,
  Style,
  Animation,
  Tspan,
  TextPath,
  Chars,  // character data inside <text>, <tspan>, <textPath> or an <a> within text: see Characters()
};

// Attribute and element names the reader asks for, in the order of kSvgNames.
enum class SvgName : std::uint32_t {
  // Attributes.
  Id,
  Class,
  Style,
  Type,
  Transform,
  X,
  Y,
  Width,
  Height,
  Rx,
  Ry,
  Cx,
  Cy,
  R,
  X1,
  Y1,
  X2,
  Y2,
  D,
  Points,
  PathLength,
  ViewBox,
  PreserveAspectRatio,
  Href,
  XlinkHref,
  ClipPathUnits,
  MarkerUnits,
  MarkerWidth,
  MarkerHeight,
  RefX,
  RefY,
  Orient,
  SystemLanguage,
  RequiredFeatures,
  RequiredExtensions,
  Offset,
  Dx,
  Dy,
  Rotate,
  TextLength,
  LengthAdjust,
  StartOffset,
  Side,
  PathAttribute,
  XmlSpace,
  CharacterData,
  // Properties, which are presentation attributes too.
  Fill,
  FillOpacity,
  Stroke,
  StrokeOpacity,
  StrokeWidth,
  StrokeDasharray,
  StrokeDashoffset,
  Opacity,
  Display,
  Visibility,
  Color,
  FontSize,
  FontFamily,
  FontWeight,
  FontStyle,
  Overflow,
  ClipPath,
  ClipRule,
  MarkerStart,
  MarkerMid,
  MarkerEnd,
  Marker,
  Mask,
  Filter,
  StopColor,
  StopOpacity,
  TextAnchor,
  LetterSpacing,
  WordSpacing,
  BaselineShift,
  TextDecoration,
  DominantBaseline,
  AlignmentBaseline,
  WritingMode,
  Font,
  FillRule,
  StrokeLinejoin,
  StrokeLinecap,
  StrokeMiterlimit,
  Count
};

// The name as written in a file ("stroke-width", "xlink:href").
std::string_view NameText(SvgName name);

struct SvgAttribute {
  std::uint32_t name;
  std::uint32_t offset, size;  // the value in the document's text
};

struct SvgElement {
  SvgTag tag = SvgTag::Other;
  std::uint32_t name = 0;  // the local name
  std::int32_t parent = -1, firstChild = -1, nextSibling = -1;
  std::uint32_t firstAttribute = 0, attributeCount = 0;
};

class SvgDocument {
public:
  // Element 0 is the root <svg>.
  const std::vector<SvgElement>& Elements() const { return elements_; }
  const SvgElement& operator[](int element) const { return elements_[std::size_t(element)]; }
  // The attribute's value; empty when absent (Has tells the two apart).
  std::string_view Attribute(int element, SvgName name) const { return Attribute(element, std::uint32_t(name)); }
  std::string_view Attribute(int element, std::uint32_t name) const;
  bool Has(int element, SvgName name) const;
  std::span<const SvgAttribute> Attributes(int element) const;
  // A Chars node's text: one run of character data as the file has it, entities expanded.
  std::string_view Characters(int element) const { return Attribute(element, SvgName::CharacterData); }
  std::string_view Value(const SvgAttribute& a) const { return std::string_view(text_).substr(a.offset, a.size); }
  // The interned number of a name, -1 when no element or attribute has it.
  std::int64_t NameId(std::string_view name) const;
  std::string_view NameOf(std::uint32_t id) const { return names_[id]; }
  // The first element with this id, -1 when none.
  int ById(std::string_view id) const;
  // The text of each <style> sheet, in document order.
  std::vector<std::string_view> StyleSheets() const;

  // Reading: used by ReadSvgDocument.
  class Builder;

private:
  std::vector<SvgElement> elements_;
  std::vector<SvgAttribute> attributes_;
  std::string text_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, std::uint32_t> nameIds_;
  std::unordered_map<std::string, int> ids_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sheets_;
};

// The tree, or why the bytes are not an SVG document: "line L, column C: malformed SVG: ..." or
// "...: not an SVG document: ...".
Result<SvgDocument> ReadSvgDocument(std::string_view bytes);
