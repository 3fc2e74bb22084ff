/*
 * Walks the element tree from the root and flattens it into a list of nodes to draw, with the
 * outlines and clips they refer to kept beside it. Element makes the checks common to what is
 * drawn (limits, conditions, style, transform), and Content hands over to the method for the tag,
 * which adds nodes or goes back to Element with a changed Context. A group is a node opened before
 * its content and closed after it, so its members are the nodes from there to its end. A stack of
 * active elements stops references that run in circles. Reaching a point or text limit sets full_,
 * and Run then refuses the whole drawing.
 */
#include "drawing/svg/SvgNormalise.h"

#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>

#include "drawing/model/Bounds.h"
#include "drawing/model/Limits.h"
#include "drawing/svg/SvgCascade.h"
#include "drawing/svg/SvgConditions.h"
#include "drawing/svg/SvgDashes.h"
#include "drawing/svg/SvgLength.h"
#include "drawing/svg/SvgMarkers.h"
#include "drawing/svg/SvgNumbers.h"
#include "drawing/svg/SvgPaint.h"
#include "drawing/svg/SvgPathData.h"
#include "drawing/svg/SvgPathSink.h"
#include "drawing/svg/SvgStyle.h"
#include "drawing/svg/SvgTextGather.h"
#include "drawing/svg/SvgTextLayout.h"
#include "drawing/svg/SvgTextStrokes.h"
#include "drawing/svg/SvgTransform.h"
#include "drawing/svg/SvgViewport.h"

namespace {

// The warnings, each said once.
constexpr const char* kClipText = "text in a clip path cuts everything away: single-stroke letters enclose nothing";
constexpr const char* kMissingCharacters = "text characters no face has are left out";
constexpr const char* kImages = "images are not plotted";
constexpr const char* kForeign = "foreignObject content is not plotted";
constexpr const char* kFlowedText = "Inkscape's flowed text (flowRoot) is not plotted";
constexpr const char* kSvgFonts = "the file's own SVG fonts are not read: its text is drawn in the single-stroke faces";
constexpr const char* kMasks = "masks are not plotted: the shapes are drawn without them";
constexpr const char* kFilters = "filters are not plotted: the shapes are drawn without them";
constexpr const char* kPatterns = "patterns are not plotted: the shapes they fill are drawn as outlines";
constexpr const char* kClipShapes = "clip paths given as CSS shapes are not applied: the shapes are drawn whole";
constexpr const char* kAnimation = "animations are not plotted: the drawing is taken as it stands";
constexpr const char* kOtherFiles = "references to other files are not followed";
constexpr const char* kMissing = "a <use> of an element the file does not have is skipped";
constexpr const char* kCycle = "a reference to an element that contains it is skipped";
// The number in this text is written out and does not follow kMaxSvgReferences, which the checks
// compare with; the million in the next one likewise does not follow maxInstances.
constexpr const char* kChain = "references chained more than 32 deep are skipped";
constexpr const char* kInstances = "references that make too many elements (a million): the rest are skipped";

// What an element hands down to its children. A level copies its parent's and changes the copy, so
// nothing has to be undone on the way back. The style is a pointer to one that lives in a caller's
// frame or in the style cache, so a Context must not be kept beyond the call it is passed to.
struct Context {
  Affine transform;       // user units to the root viewport's
  SvgLengthBasis basis;   // the nearest viewport's size; the font size is the style's
  const SvgStyle* style;  // the parent's computed style
  int depth = 0;
  int references = 0;
  // Passed on to everything below the referenced element, so that uses of uses, which multiply,
  // are held by one count.
  bool instance = false;  // made by a reference, and counted
  double opacity = 1;     // the groups' opacities, multiplied
};

// A viewport's size given by a <use> of a symbol or an svg.
struct UseSize {
  // Unset when the <use> gives no length that can be read; the element's own width or height then
  // applies.
  std::optional<double> width, height;
};

// The elements that draw where they stand. Symbols, markers, clip paths and gradients are missing
// here because they take effect through references alone.
bool Rendered(SvgTag t) {
  switch (t) {
    case SvgTag::Svg:
    case SvgTag::G:
    case SvgTag::A:
    case SvgTag::Switch:
    case SvgTag::Use:
    case SvgTag::Path:
    case SvgTag::Rect:
    case SvgTag::Circle:
    case SvgTag::Ellipse:
    case SvgTag::Line:
    case SvgTag::Polyline:
    case SvgTag::Polygon:
    case SvgTag::Text:
    case SvgTag::Image:
    case SvgTag::ForeignObject: return true;
    default: return false;
  }
}

bool IsShape(SvgTag t) {
  switch (t) {
    case SvgTag::Path:
    case SvgTag::Rect:
    case SvgTag::Circle:
    case SvgTag::Ellipse:
    case SvgTag::Line:
    case SvgTag::Polyline:
    case SvgTag::Polygon: return true;
    default: return false;
  }
}

bool TakesMarkers(SvgTag t) {
  return t == SvgTag::Path || t == SvgTag::Line || t == SvgTag::Polyline || t == SvgTag::Polygon;
}

// The rectangle is in the units that m maps to the root's, which need not be those of the content
// it cuts.
SvgClip RectClip(double x, double y, double w, double h, const Affine& m) {
  SvgClipShape s;
  s.shape.kind = SvgShape::Kind::Rect;
  s.shape.v[0] = x, s.shape.v[1] = y, s.shape.v[2] = w, s.shape.v[3] = h;
  s.transform = m;
  return {{s}, -1};
}

// Good for one Run, which moves the tree out. It keeps references to the document, the options and
// the warnings, so these must outlive it. It also answers the text gatherer's questions about
// paints and text paths, as its host.
class Normaliser final : private SvgTextHost {
public:
  Normaliser(const SvgDocument& doc, const SvgReadOptions& options, Warnings& warnings)
      : doc_(doc), cascade_(doc, warnings), options_(options), warnings_(warnings),
        text_(doc, cascade_, options.languages, options.maxTextPathChords, *this, warnings) {}

  Result<SvgTree> Run() {
    // This pass over all elements comes before the walk because Text needs to know of fonts that
    // may stand after it in the file. It also finds animations in places the walk does not enter,
    // such as <defs>.
    for (const SvgElement& e : doc_.Elements()) {
      if (e.tag == SvgTag::Animation) warnings_.Add(kAnimation);
      svgFonts_ = svgFonts_ || (e.tag == SvgTag::Other && doc_.NameOf(e.name) == "font");
    }
    const SvgStyle initial;
    // The root has no parent, so the initial style and a 300 by 150 viewport stand in for one.
    Element(0, Context{Affine{}, {initial.fontSize, 300, 150}, &initial}, nullptr);
    // A drawing cut short by a limit is refused as a whole, not handed out with parts missing.
    if (full_) return Result<SvgTree>::Refused(kTooManyPoints);
    // Text reserved this slot at the first missing character; the full set is known only now that
    // the walk is over.
    if (!missing_.Empty()) warnings_.texts[missingSlot_] = missing_.Warning(kMissingCharacters);
    return std::move(tree_);
  }

private:
  std::string_view Attr(int el, SvgName n) const { return doc_.Attribute(el, n); }
  double Length(int el, SvgName n, double fallback, const SvgLengthBasis& b, SvgAxis axis) const {
    return LengthOr(Attr(el, n), fallback, b, axis);
  }
  bool Active(int el) const { return std::find(active_.begin(), active_.end(), el) != active_.end(); }
  std::vector<int> Children(int el) const {
    std::vector<int> out;
    for (int c = doc_[el].firstChild; c >= 0; c = doc_[c].nextSibling) out.push_back(c);
    return out;
  }
  // The element a "#id" names, -1 when none; a reference into another file is warned of.
  int Target(std::string_view reference) {
    // Blanks around the reference are dropped first, so " #a" still counts as one into this file.
    reference = Trimmed(reference);
    if (reference.empty()) return -1;
    if (reference[0] != '#') {
      warnings_.Add(kOtherFiles);
      return -1;
    }
    return doc_.ById(reference.substr(1));
  }
  // A transform from the style wins over the attribute. A list that does not parse counts as no
  // transform, whatever was read of it before the error.
  Affine LocalTransform(int el, const SvgStyle& style) const {
    Affine m;
    if (!ParseTransformList(Attr(el, SvgName::Transform), m)) m = {};
    return style.transform ? *style.transform : m;
  }

  // ---- The walk.

  void Element(int el, const Context& parent, const UseSize* size) {
    const SvgTag tag = doc_[el].tag;
    // This has to come before the test of Rendered, which would drop the element without a
    // warning, as its tag is Other.
    if (tag == SvgTag::Other && doc_.NameOf(doc_[el].name) == "flowRoot") {
      tree_.leftOut.flowedText = true;
      return warnings_.Add(kFlowedText);
    }
    // Only Use passes a size, so a symbol draws as the direct target of a <use> and not where it
    // stands in the tree.
    if (full_ || !(Rendered(tag) || (tag == SvgTag::Symbol && size))) return;
    // The walk is recursive, so this limit also bounds the call stack.
    if (parent.depth >= kMaxSvgDepth) return warnings_.Add(kSvgTooDeep);
    // Counted before the conditions and the style are looked at, so elements that turn out hidden
    // use up the limit too.
    if (parent.instance && ++instances_ > options_.maxInstances) return warnings_.Add(kInstances);
    if (!ConditionsHold(doc_, el, options_.languages)) return;
    const SvgStyle style = ComputeStyle(cascade_.Declared(el), *parent.style);
    // display does not apply to a symbol: one kept in a hidden place still draws through <use>.
    if ((style.displayNone && tag != SvgTag::Symbol) || !(style.opacity > 0)) {
      // Noted for any element hidden this way, whether or not there are shapes in it.
      tree_.leftOut.hiddenShapes = true;
      return;
    }
    Context ctx = parent;
    // The element's own transform acts first and the parent's after it, hence the parent's on the
    // left.
    ctx.transform = parent.transform * (tag == SvgTag::Symbol ? Affine{} : LocalTransform(el, style));
    // Content squeezed to a line or a point is not drawn. The check also guarantees the inverse
    // that ContentBounds takes of this transform.
    if (ctx.transform.Singular()) return;
    // The style is a local of this call; it stays alive while Content and the clip below use it.
    ctx.style = &style;
    ctx.basis.fontSize = style.fontSize;
    ctx.depth = parent.depth + 1;
    ctx.opacity = parent.opacity * style.opacity;
    if (style.mask) warnings_.Add(kMasks);
    if (style.filter) warnings_.Add(kFilters);
    if (style.clipPathShape) warnings_.Add(kClipShapes);
    // Pushed after the early returns, so that one pop at the end is enough. Any return added
    // between the two would leave the element marked as active.
    active_.push_back(el);
    const int clipPath = ClipPathOf(style);
    // The group has to be opened before the content adds its nodes. Without a clip path the 0 is a
    // filler that nothing reads.
    const std::size_t group = clipPath >= 0 ? OpenGroup() : 0;
    Content(el, tag, ctx, size);
    // The clip is built after the content because one in bounding box units is measured from the
    // nodes just added. The bounds are passed as a function, so other clips do not pay for them.
    if (clipPath >= 0)
      CloseGroup(group, [&](std::size_t from, std::size_t to) {
        return BuildClip(clipPath, ctx.transform, ctx.basis, [&] { return ContentBounds(from, to, ctx.transform); });
      });
    active_.pop_back();
  }

  void Content(int el, SvgTag tag, const Context& ctx, const UseSize* size) {
    switch (tag) {
      case SvgTag::G:
      case SvgTag::A: return ChildrenOf(el, ctx);
      case SvgTag::Switch: return Switch(el, ctx);
      case SvgTag::Svg:
      case SvgTag::Symbol: return Viewport(el, ctx, size);
      case SvgTag::Use: return Use(el, ctx);
      case SvgTag::Text: return Text(el, ctx);
      case SvgTag::Image: tree_.leftOut.images = true; return warnings_.Add(kImages);
      case SvgTag::ForeignObject: return warnings_.Add(kForeign);
      // Element lets through only rendered tags and symbols, so what is left here are the basic
      // shapes and paths.
      default: return Shape(el, tag, ctx);
    }
  }

  void ChildrenOf(int el, const Context& ctx) {
    for (int c = doc_[el].firstChild; c >= 0 && !full_; c = doc_[c].nextSibling) Element(c, ctx, nullptr);
  }

  // The first child whose conditions hold is drawn, the others not.
  void Switch(int el, const Context& ctx) {
    // The choice rests on the conditions alone: when the chosen child is hidden by its style,
    // nothing is drawn and no later child is tried.
    for (int c = doc_[el].firstChild; c >= 0; c = doc_[c].nextSibling)
      if (Rendered(doc_[c].tag) && ConditionsHold(doc_, c, options_.languages)) return Element(c, ctx, nullptr);
  }

  // The root <svg>, a nested one, or a symbol drawn through <use>: a new viewport, into which a
  // view box is fitted, cut at its edges unless overflow is visible.
  void Viewport(int el, const Context& ctx, const UseSize* size) {
    SvgViewBox box;
    const bool hasBox = ParseViewBox(Attr(el, SvgName::ViewBox), box);
    SvgAspectRatio ratio;
    ParseAspectRatio(Attr(el, SvgName::PreserveAspectRatio), ratio);
    double x = 0, y = 0, w = 0, h = 0;
    bool bounded = true;
    // The root's x and y are not read, so its viewport starts at the origin.
    if (el == 0) {
      RootSize(hasBox, box, ctx.basis, w, h, bounded);
    } else {
      x = Length(el, SvgName::X, 0, ctx.basis, SvgAxis::X);
      y = Length(el, SvgName::Y, 0, ctx.basis, SvgAxis::Y);
      // A size from the <use> wins over the element's own; with neither, the viewport fills the
      // one around it.
      w = size && size->width ? *size->width : Length(el, SvgName::Width, ctx.basis.width, ctx.basis, SvgAxis::X);
      h = size && size->height ? *size->height : Length(el, SvgName::Height, ctx.basis.height, ctx.basis, SvgAxis::Y);
    }
    // Written as "not above 0" so that a NaN is turned away too. Nothing inside a viewport or view
    // box of no size is drawn.
    if (bounded && (!(w > 0) || !(h > 0))) return;
    if (hasBox && (!(box.width > 0) || !(box.height > 0))) return;
    Context inner = ctx;
    // Read from the right: the view box is fitted to the size, then moved to x and y, then mapped
    // by the outer transform. With a box of 0 0 10 10 in a viewport of 100 by 100 at x = 20, a
    // point at 5 goes to 50 and then to 70.
    inner.transform = ctx.transform * Affine::Translate(x, y) *
                      (hasBox ? ViewBoxTransform(box, ratio, w, h) : Affine{});
    if (inner.transform.Singular()) return;
    // Inside, a user unit is one of the view box's, so percentages must be of the box and not of
    // the viewport's outer size.
    inner.basis.width = hasBox ? box.width : w;
    inner.basis.height = hasBox ? box.height : h;
    const bool cut = bounded && !ctx.style->overflowVisible;
    const std::size_t group = cut ? OpenGroup() : 0;
    ChildrenOf(el, inner);
    if (cut)
      CloseGroup(group, [&](std::size_t, std::size_t) {
        // x, y, w and h are in the units outside the view box, hence the outer transform here and
        // not the inner one.
        SvgClip clip = RectClip(x, y, w, h, ctx.transform);
        clip.page = el == 0;
        return AddClip(std::move(clip));
      });
  }

  // The root's viewport: its width and height (percentages count as not given); one missing is
  // made from the view box's aspect, both missing are the view box's size. With neither a view box
  // nor both sizes the page is unbounded: nothing is cut, and percentages are of 300 x 150, CSS's
  // size for a picture of no size of its own.
  void RootSize(bool hasBox, const SvgViewBox& box, const SvgLengthBasis& basis, double& w, double& h, bool& bounded) {
    SvgLength lw, lh;
    const bool hasW = ParseLength(Attr(0, SvgName::Width), lw) && lw.unit != SvgUnit::Percent;
    const bool hasH = ParseLength(Attr(0, SvgName::Height), lh) && lh.unit != SvgUnit::Percent;
    w = hasW ? Resolve(lw, basis, SvgAxis::X) : 0;
    h = hasH ? Resolve(lh, basis, SvgAxis::Y) : 0;
    if (hasW && hasH) return;
    if (hasBox && box.width > 0 && box.height > 0) {
      // The missing side keeps the box's proportions: a width of 200 with a box of 100 by 50 gives
      // a height of 200 * 50 / 100 = 100.
      if (hasW) h = w * box.height / box.width;
      else if (hasH) w = h * box.width / box.height;
      else w = box.width, h = box.height;
      return;
    }
    // One size may still be given here; only the missing one is taken from the basis.
    bounded = false;
    if (!hasW) w = basis.width;
    if (!hasH) h = basis.height;
  }

  void Use(int el, const Context& ctx) {
    // An href that is present wins even when it is empty, in which case xlink:href is not looked
    // at and nothing is drawn.
    const std::string_view href = doc_.Has(el, SvgName::Href) ? Attr(el, SvgName::Href) : Attr(el, SvgName::XlinkHref);
    if (Trimmed(href).empty()) return;
    const int target = Target(href);
    // Target has already warned of a reference to another file, so only a "#id" that is not found
    // gets this warning. The void() gives both branches the same type.
    if (target < 0) return Trimmed(href)[0] == '#' ? warnings_.Add(kMissing) : void();
    // Active elements include the ancestors of this <use> and the targets being drawn through
    // others, so a circle is caught however many steps it takes.
    if (Active(target)) return warnings_.Add(kCycle);
    // This limits how deep references nest; how many there are in all is what Element counts.
    if (ctx.references >= kMaxSvgReferences) return warnings_.Add(kChain);
    // x and y move the instance after the use's own transform.
    Context inner = ctx;
    inner.transform = ctx.transform * Affine::Translate(Length(el, SvgName::X, 0, ctx.basis, SvgAxis::X),
                                                        Length(el, SvgName::Y, 0, ctx.basis, SvgAxis::Y));
    inner.references = ctx.references + 1;
    inner.instance = true;
    UseSize size;
    SvgLength l;
    // Resolved in the units of the <use>, before the target changes the viewport. Only Viewport
    // looks at the size, so it has no effect on a target that is a shape or a plain group.
    if (ParseLength(Attr(el, SvgName::Width), l)) size.width = Resolve(l, ctx.basis, SvgAxis::X);
    if (ParseLength(Attr(el, SvgName::Height), l)) size.height = Resolve(l, ctx.basis, SvgAxis::Y);
    // The context still carries the style of the <use>, so the target inherits from there and not
    // from its place in the document.
    Element(target, inner, &size);
  }

  // ---- Text.

  // The text's glyphs and lines as one outline in its user units. Its characters count against the
  // point limit, so that a file of endless text (or of many uses of one) stops early.
  void Text(int el, const Context& ctx) {
    // The text is still drawn after this warning, in the faces the reader has.
    if (svgFonts_) {
      tree_.leftOut.svgFontText = true;
      warnings_.Add(kSvgFonts);
    }
    // The last argument is what remains of the depth limit at this point.
    const SvgTextInput text = text_.Gather(el, *ctx.style, ctx.basis, kMaxSvgDepth - ctx.depth);
    // The count runs over all texts and their instances, and is checked before the layout so that
    // the work on the text that exceeds it is not done.
    textCharacters_ += text.chars.codes.size();
    if (textCharacters_ > options_.maxTextCharacters) {
      full_ = true;
      return;
    }
    // Has to be read before the pen runs, as the pen adds to missing_.
    const bool noneMissing = missing_.Empty();
    // Nodes keep a pointer to their outline, so the container must leave its elements where they
    // are when it grows and when the tree is moved out.
    Outline& strokes = tree_.outlines.emplace_back();
    SvgTextPen pen(strokes, missing_);
    LayOutText(text, [&](const SvgPlacedChar& c) { pen.Character(c); });
    pen.Finish();
    if (noneMissing && !missing_.Empty()) {  // the warning's place, where first met; its text comes at the end
      // An empty text holds the place. Run finds it again by index, so until then warnings may
      // only be added behind it.
      missingSlot_ = warnings_.texts.size();
      warnings_.texts.emplace_back();
    }
    // The running total of points in text and dash outlines; passing the limit ends the walk.
    explicitVertices_ += strokes.Vertices();
    if (strokes.Full() || explicitVertices_ > kMaxPoints) full_ = true;
    // Nothing else has been added to the outlines since, so the last one is this one, and no node
    // points to it yet.
    if (strokes.Empty()) return tree_.outlines.pop_back();
    SvgNode n;
    n.transform = ctx.transform;
    n.shape.kind = SvgShape::Kind::Outline;
    n.shape.outline = &strokes;
    // The letters are open lines with no inside, so they are stroked, in the colour of the text's
    // fill.
    n.paint.lines = true;
    n.paint.stroke = true;
    n.paint.strokeRgb = PaintRgb(ctx.style->fill, *ctx.style);
    tree_.nodes.push_back(n);
  }

  bool Painted(const SvgStyle& s) override {
    // Whatever its unit, a width above 0 is some width.
    return Shows(s.fill, s, s.fillOpacity) || (s.strokeWidth.value > 0 && Shows(s.stroke, s, s.strokeOpacity));
  }

  // SVG 2's path attribute, else the path or shape that href names, with its own transform.
  bool TextPathShape(int textPath, const SvgLengthBasis& basis, Outline& out, double& pathLength) override {
    // Returns false when there is no shape to follow. A shape that is found but has no size gives
    // true with an empty outline.
    OutlineSink sink(out);
    if (doc_.Has(textPath, SvgName::PathAttribute)) {
      DrawPathData(Attr(textPath, SvgName::PathAttribute), sink);
      return true;
    }
    const std::string_view href = doc_.Has(textPath, SvgName::Href) ? Attr(textPath, SvgName::Href)
                                                                    : Attr(textPath, SvgName::XlinkHref);
    const int target = Target(href);
    if (target < 0 || !IsShape(doc_[target].tag)) return false;
    SvgShape shape;
    // The shape is taken by its place in the document: its font size counts for em lengths, and
    // its own transform is applied, but not those of its ancestors.
    const SvgStyle& style = DocumentStyle(target);
    SvgLengthBasis b = basis;
    b.fontSize = style.fontSize;
    if (!ShapeOf(target, doc_[target].tag, b, shape)) return true;  // of no size: a path of no length
    MapSink map(LocalTransform(target, style), sink);
    DrawShape(shape, map);
    ParseSvgNumber(Attr(target, SvgName::PathLength), pathLength);
    return true;
  }

  // ---- Shapes.

  // The shape's numbers in user units; false when it is not rendered (a size or radius of 0).
  bool ShapeOf(int el, SvgTag tag, const SvgLengthBasis& b, SvgShape& s) const {
    double* v = s.v;
    // The axis says what a percentage is of: across for x values, down for y values, the diagonal
    // for a radius that belongs to neither.
    auto len = [&](SvgName n, double fallback, SvgAxis a) { return Length(el, n, fallback, b, a); };
    switch (tag) {
      case SvgTag::Rect:
        s.kind = SvgShape::Kind::Rect;
        v[0] = len(SvgName::X, 0, SvgAxis::X), v[1] = len(SvgName::Y, 0, SvgAxis::Y);
        v[2] = len(SvgName::Width, 0, SvgAxis::X), v[3] = len(SvgName::Height, 0, SvgAxis::Y);
        // The -1 marks a radius that is not given; RectRadii is called to settle the pair, and
        // only after the size is known to be above 0.
        v[4] = len(SvgName::Rx, -1, SvgAxis::X), v[5] = len(SvgName::Ry, -1, SvgAxis::Y);
        if (!(v[2] > 0) || !(v[3] > 0)) return false;
        RectRadii(v[2], v[3], v[4], v[5]);
        return true;
      case SvgTag::Circle:
        s.kind = SvgShape::Kind::Circle;
        v[0] = len(SvgName::Cx, 0, SvgAxis::X), v[1] = len(SvgName::Cy, 0, SvgAxis::Y);
        v[2] = len(SvgName::R, 0, SvgAxis::Diagonal);
        return v[2] > 0;
      case SvgTag::Ellipse: {
        s.kind = SvgShape::Kind::Ellipse;
        v[0] = len(SvgName::Cx, 0, SvgAxis::X), v[1] = len(SvgName::Cy, 0, SvgAxis::Y);
        double rx = len(SvgName::Rx, -1, SvgAxis::X), ry = len(SvgName::Ry, -1, SvgAxis::Y);
        // One missing radius takes the other's value: with ry = 5 alone, rx goes from -1 to 5.
        // With both missing they stay at -1 and the ellipse is not rendered.
        if (rx < 0) rx = ry;
        if (ry < 0) ry = rx;
        v[2] = rx, v[3] = ry;
        return rx > 0 && ry > 0;
      }
      case SvgTag::Line:
        s.kind = SvgShape::Kind::Line;
        v[0] = len(SvgName::X1, 0, SvgAxis::X), v[1] = len(SvgName::Y1, 0, SvgAxis::Y);
        v[2] = len(SvgName::X2, 0, SvgAxis::X), v[3] = len(SvgName::Y2, 0, SvgAxis::Y);
        // A line of no length still counts as a shape, since its ends can carry markers.
        return true;
      case SvgTag::Polyline:
      case SvgTag::Polygon:
        s.kind = tag == SvgTag::Polygon ? SvgShape::Kind::Polygon : SvgShape::Kind::Polyline;
        // Points and path data stay as text here, so errors in them do not show in the result;
        // DrawShape reports them.
        s.text = Attr(el, SvgName::Points);
        return true;
      case SvgTag::Path:
        s.kind = SvgShape::Kind::Path;
        s.text = Attr(el, SvgName::D);
        return true;
      // ClipChild relies on this: it calls with tags such as G or Image, which thereby add nothing
      // to a clip.
      default: return false;
    }
  }

  void Shape(int el, SvgTag tag, const Context& ctx) {
    const SvgStyle& s = *ctx.style;
    SvgShape shape;
    if (!ShapeOf(el, tag, ctx.basis, shape)) return;
    const double width = Resolve(s.strokeWidth, ctx.basis, SvgAxis::Diagonal);
    const bool stroked = width > 0 && Shows(s.stroke, s, s.strokeOpacity);
    // A line has no inside to fill, nor has a path along a line: a dashed stroke is its dashes.
    const bool filled = tag != SvgTag::Line && Shows(s.fill, s, s.fillOpacity) &&
                        !(stroked && !s.dashArray.empty() && !HasArea(shape));
    // Once set, the flag stays set for the whole drawing.
    tree_.leftOut.hiddenShapes = tree_.leftOut.hiddenShapes || !s.visible || !(filled || stroked);
    if (s.visible && (filled || stroked)) {
      SvgNode n;
      n.transform = ctx.transform;
      // Dashes replace the shape only when it is a stroke alone: a node has one shape, and a fill
      // needs the whole outline.
      n.shape = stroked && !filled ? Dashed(el, shape, ctx) : shape;
      n.paint = PaintOf(s, filled, stroked, width, ctx.opacity);
      n.filled = filled;
      tree_.nodes.push_back(n);
    }
    // Markers do not depend on the shape's own paint, so a path without fill or stroke still
    // carries them. They come after the shape's node and so lie above it.
    if (s.visible && TakesMarkers(tag)) Markers(shape, ctx, width);
  }

  SvgNodePaint PaintOf(const SvgStyle& s, bool filled, bool stroked, double width, double opacity) {
    // Only a plain colour can count as opaque, and every factor has to be full: a solid fill
    // inside a group of opacity 0.5 gives 1 * 1 * 0.5 and is not.
    auto opaque = [&](const SvgPaint& p, double o) {
      return p.kind == SvgPaint::Kind::Color && PaintAlpha(p, s) * o * opacity >= 1;
    };
    SvgNodePaint p;
    p.fill = filled, p.stroke = stroked;
    p.fillOpaque = filled && opaque(s.fill, s.fillOpacity);
    p.strokeOpaque = stroked && opaque(s.stroke, s.strokeOpacity);
    p.fillRgb = ColourOf(s.fill, s), p.strokeRgb = ColourOf(s.stroke, s);
    p.evenOdd = s.fillEvenOdd;
    p.width = width;
    p.join = std::uint8_t(s.lineJoin), p.cap = std::uint8_t(s.lineCap);
    p.miterLimit = s.miterLimit;
    return p;
  }

  // Whether the shape's fill covers anything: some subpath, closed as a fill closes it, encloses
  // an area (by its points and control points, which is enough to tell none from some).
  static bool HasArea(const SvgShape& shape) {
    // Sums cross products along the outline, which gives twice the enclosed area: for (0,0),
    // (4,0), (4,3) they are 0, 12 and 0, twice the triangle's 6.
    Outline o;
    OutlineSink sink(o);
    DrawShape(shape, sink);
    double total = 0, area = 0, extent = 0;
    PointF first, last;
    // Adds the edge back to the start, then takes the absolute value for this subpath alone, so
    // that two subpaths running opposite ways do not cancel out.
    auto close = [&] {
      area += last.x * first.y - first.x * last.y;
      total += std::abs(area);
      area = 0;
    };
    o.ForEachPiece([&](PieceKind k, PointF from, const PointF* q) {
      if (k == PieceKind::Move) {
        close();
        first = q[0];
      } else {
        PointF at = from;
        for (int i = 0; i < PointsOf(k); ++i) area += at.x * q[i].y - q[i].x * at.y, at = q[i];
      }
      last = q[PointsOf(k) - 1];
      for (int i = 0; i < PointsOf(k); ++i) extent = std::max({extent, std::abs(q[i].x), std::abs(q[i].y)});
    });
    // A subpath is otherwise closed by the move that starts the next one, and the last has none
    // after it.
    close();
    // Rounding leaves a little area even along a straight slanted line, so the bound grows with
    // the square of the largest coordinate: at 1000 it is 0.000001. An empty outline gives 0 > 0,
    // false.
    return total > 1e-12 * extent * extent;
  }

  // Whether a paint shows: some colour, a paint server (a gradient with stops, a pattern), or a
  // fallback that does; with an alpha and an opacity above 0.
  bool Shows(const SvgPaint& paint, const SvgStyle& s, double opacity) {
    if (!(opacity > 0)) return false;
    if (paint.kind != SvgPaint::Kind::Server) return PaintAlpha(paint, s) > 0;
    const int server = Target(paint.reference);
    // A server that is not found, or is some other element, counts as Other and so ends at the
    // fallback.
    const SvgTag tag = server >= 0 ? doc_[server].tag : SvgTag::Other;
    if (tag == SvgTag::LinearGradient || tag == SvgTag::RadialGradient) return StopsShow(server);
    if (tag == SvgTag::Pattern) {
      // Warned of here, where a shape is known to use the pattern; one that merely stands in the
      // file gives no warning.
      warnings_.Add(kPatterns);
      return true;
    }
    // The fallback is tested as a paint of its own, by the same rule as a plain colour.
    SvgPaint fallback;
    fallback.kind = paint.fallback;
    fallback.color = paint.fallbackColor;
    return PaintAlpha(fallback, s) > 0;
  }

  // The colour a paint draws in (0xRRGGBB): a gradient's first stop that shows, a missing
  // server's fallback colour; black for a pattern and a marker's context paint.
  std::uint32_t ColourOf(const SvgPaint& paint, const SvgStyle& s) {
    if (paint.kind != SvgPaint::Kind::Server) return PaintRgb(paint, s);
    const int server = Target(paint.reference);
    const SvgTag tag = server >= 0 ? doc_[server].tag : SvgTag::Other;
    if (tag == SvgTag::LinearGradient || tag == SvgTag::RadialGradient) {
      const int stop = FirstStopShown(server);
      if (stop < 0) return 0;
      // A stop's currentColor is the colour property at the stop's own place in the document, not
      // that of the shape being painted.
      const SvgStyle& st = DocumentStyle(stop);
      return st.stopColor.current ? st.colorRgb : st.stopColor.rgb;
    }
    if (tag == SvgTag::Pattern || paint.fallback != SvgPaint::Kind::Color) return 0;
    // Here currentColor does mean the painted element's colour, since the fallback is part of its
    // own paint.
    return paint.fallbackColor.current ? s.colorRgb : paint.fallbackColor.rgb;
  }

  // A gradient's stops, or those of the gradient it refers to, until one shows: that one, or -1.
  int FirstStopShown(int gradient) {
    // The hop limit also ends gradients that refer to each other in a circle.
    for (int hops = 0; gradient >= 0 && hops < kMaxSvgReferences; ++hops) {
      bool stops = false;
      for (int c = doc_[gradient].firstChild; c >= 0; c = doc_[c].nextSibling) {
        if (doc_[c].tag != SvgTag::Stop) continue;
        stops = true;
        const SvgStyle& s = DocumentStyle(c);
        if (s.stopOpacity * (s.stopColor.current ? s.colorAlpha : s.stopColor.alpha) > 0) return c;
      }
      // A gradient with stops of its own never borrows: if all of them are transparent, the search
      // ends without following the reference.
      if (stops) return -1;
      const std::string_view href = doc_.Has(gradient, SvgName::Href) ? Attr(gradient, SvgName::Href)
                                                                      : Attr(gradient, SvgName::XlinkHref);
      const std::string_view ref = Trimmed(href);
      // Asks ById directly and not Target, so a reference to another file ends the search without
      // a further warning.
      gradient = ref.starts_with("#") ? doc_.ById(ref.substr(1)) : -1;
    }
    return -1;
  }

  // A gradient paints nothing without stops or when every stop is transparent; its stops may
  // come from the gradient it refers to.
  bool StopsShow(int gradient) { return FirstStopShown(gradient) >= 0; }

  // A stroke only, with a dash array: its dashes, made here as they depend on its length.
  SvgShape Dashed(int el, const SvgShape& shape, const Context& ctx) {
    const SvgStyle& s = *ctx.style;
    std::vector<double> pattern;
    double sum = 0;
    for (const SvgLength& l : s.dashArray) {
      pattern.push_back(Resolve(l, ctx.basis, SvgAxis::Diagonal));
      sum += pattern.back();
    }
    // A pattern that sums to 0 would never advance along the line, so the stroke stays solid; so
    // it does when the sum is not finite.
    if (!(sum > 0) || !std::isfinite(sum)) return shape;
    if (pattern.size() % 2) pattern.insert(pattern.end(), pattern.begin(), pattern.end());
    double offset = Resolve(s.dashOffset, ctx.basis, SvgAxis::Diagonal);
    Outline whole;
    OutlineSink sink(whole);
    // Data with an error is warned of, and what was drawn of it is still dashed.
    if (!DrawShape(shape, sink)) warnings_.Add(kSvgDataError);
    double pathLength;
    if (ParseSvgNumber(Attr(el, SvgName::PathLength), pathLength) && pathLength > 0) {
      // The dashes are given in the author's measure of the path. If the outline is 200 long and
      // pathLength says 100, k is 2 and a dash of 5 becomes 10; the offset must scale alike to
      // keep its phase.
      const double k = OutlineLength(whole) / pathLength;
      for (double& d : pattern) d *= k;
      offset *= k;
    }
    // The node will point to this outline, so it has to stay in place as more are added.
    Outline& dashes = tree_.outlines.emplace_back();
    DrawDashes(whole, pattern, offset, dashes);
    explicitVertices_ += dashes.Vertices();
    if (dashes.Full() || explicitVertices_ > kMaxPoints) full_ = true;
    SvgShape out;
    out.kind = SvgShape::Kind::Outline;
    out.outline = &dashes;
    return out;
  }

  // ---- Markers.

  void Markers(const SvgShape& shape, const Context& ctx, double strokeWidth) {
    const SvgStyle& s = *ctx.style;
    // Saves working out the vertices for the shapes that have no markers.
    if (s.markerStart.empty() && s.markerMid.empty() && s.markerEnd.empty()) return;
    for (const SvgMarkerVertex& v : MarkerVertices(shape)) {
      // A path of a single vertex is both first and last there, and gets the start and the end
      // marker but no mid one.
      if (v.first) Marker(s.markerStart, v, true, ctx, strokeWidth);
      if (!v.first && !v.last) Marker(s.markerMid, v, false, ctx, strokeWidth);
      if (v.last) Marker(s.markerEnd, v, false, ctx, strokeWidth);
      if (full_) return;
    }
  }

  // Draws one marker at one vertex, as a small viewport with its reference point on the vertex.
  // References that name no marker are passed over in silence.
  void Marker(std::string_view reference, const SvgMarkerVertex& v, bool start, const Context& ctx,
              double strokeWidth) {
    if (reference.empty()) return;
    const int m = Target(reference);
    if (m < 0 || doc_[m].tag != SvgTag::Marker) return;
    if (Active(m)) return warnings_.Add(kCycle);
    if (ctx.references >= kMaxSvgReferences) return warnings_.Add(kChain);
    // A marker counts as an instance itself, and its content counts too, through the flag set in
    // the inner context.
    if (++instances_ > options_.maxInstances) return warnings_.Add(kInstances);
    const SvgStyle& style = DocumentStyle(m);
    const double mw = Length(m, SvgName::MarkerWidth, 3, ctx.basis, SvgAxis::X);
    const double mh = Length(m, SvgName::MarkerHeight, 3, ctx.basis, SvgAxis::Y);
    if (!(mw > 0) || !(mh > 0)) return;
    SvgViewBox box;
    const bool hasBox = ParseViewBox(Attr(m, SvgName::ViewBox), box);
    if (hasBox && (!(box.width > 0) || !(box.height > 0))) return;
    SvgAspectRatio ratio;
    ParseAspectRatio(Attr(m, SvgName::PreserveAspectRatio), ratio);
    const Affine view = hasBox ? ViewBoxTransform(box, ratio, mw, mh) : Affine{};
    // The reference point is given in view box units but taken off outside the view box transform,
    // so it is mapped first: with a box of 0 0 10 10 and a marker 5 wide and high, a refX of 10
    // becomes 5.
    const PointF ref =
        view.Map({RefCoordinate(m, SvgName::RefX, hasBox ? box.x : 0, hasBox ? box.width : mw, ctx.basis),
                  RefCoordinate(m, SvgName::RefY, hasBox ? box.y : 0, hasBox ? box.height : mh, ctx.basis)});
    // A stroke width of 0 makes the scale 0, and the marker then ends at the check for a singular
    // transform.
    const double scale = Trimmed(Attr(m, SvgName::MarkerUnits)) == "userSpaceOnUse" ? 1 : strokeWidth;
    // Read from the right: the reference point goes to the origin, then scaling and turning happen
    // about it, and last it moves to the vertex. Another order would swing the marker away from
    // its vertex.
    const Affine space = ctx.transform * Affine::Translate(v.at.x, v.at.y) * Affine::Rotate(Orientation(m, v, start)) *
                         Affine::Scale(scale, scale) * Affine::Translate(-ref.x, -ref.y);
    // The values follow the order of Context's fields, so a field added or moved there has to be
    // matched here.
    Context inner{space * view,
                  {style.fontSize, hasBox ? box.width : mw, hasBox ? box.height : mh},
                  &style,
                  ctx.depth + 1,
                  ctx.references + 1,
                  true,
                  ctx.opacity};
    if (inner.transform.Singular()) return;
    active_.push_back(m);
    const std::size_t group = style.overflowVisible ? 0 : OpenGroup();
    ChildrenOf(m, inner);
    // The cut is the marker's own width and height, so it uses the transform without the view box.
    if (!style.overflowVisible)
      CloseGroup(group, [&](std::size_t, std::size_t) { return AddClip(RectClip(0, 0, mw, mh, space)); });
    active_.pop_back();
  }

  double Orientation(int m, const SvgMarkerVertex& v, bool start) const {
    const std::string_view orient = Trimmed(Attr(m, SvgName::Orient));
    if (orient == "auto") return v.angle;
    // At the start the marker is turned round: a path leaving at 30 degrees gives 210, so one
    // arrowhead design points outwards at both ends.
    if (orient == "auto-start-reverse") return start ? v.angle + 180 : v.angle;
    double degrees = 0;
    return ParseAngle(orient, degrees) ? degrees : 0;
  }

  // refX or refY: a length in the marker's units or one of left/center/right (top/bottom).
  double RefCoordinate(int m, SvgName n, double origin, double size, const SvgLengthBasis& basis) const {
    const std::string_view t = Trimmed(Attr(m, n));
    // The keywords are places within the view box, so its origin counts: for a box from -5 that is
    // 10 wide, center is -5 + 5 = 0.
    if (t == "left" || t == "top") return origin;
    if (t == "center") return origin + size / 2;
    if (t == "right" || t == "bottom") return origin + size;
    return Length(m, n, 0, basis, n == SvgName::RefX ? SvgAxis::X : SvgAxis::Y);
  }

  // The computed style of an element by its place in the document: what a marker's and a clip
  // path's content inherit from.
  const SvgStyle& DocumentStyle(int el) {
    static const SvgStyle initial;
    std::vector<int> chain;
    // Climbs until an ancestor has its style in the cache or the root is passed, collecting what
    // still has to be computed.
    for (int e = el; e >= 0 && !documentStyles_.count(e); e = doc_[e].parent) chain.push_back(e);
    // Works from the outermost element inwards, so a parent's style is in the map before its child
    // asks for it.
    for (std::size_t i = chain.size(); i-- > 0;) {
      const int e = chain[i], p = doc_[e].parent;
      documentStyles_.emplace(e, ComputeStyle(cascade_.Declared(e), p >= 0 ? documentStyles_.at(p) : initial));
    }
    // The reference stays valid while further styles are added, since an unordered_map does not
    // move its elements; Marker holds one during its whole content.
    return documentStyles_.at(el);
  }

  // ---- Clips.

  std::size_t OpenGroup() {
    SvgNode g;
    g.kind = SvgNode::Kind::Group;
    tree_.nodes.push_back(g);
    // An index and not a reference, because the nodes added to the group may move the vector.
    return tree_.nodes.size() - 1;
  }

  // Ends a group: dropped when it holds nothing, else given the clip that clip(from, to) makes.
  template <typename MakeClip>
  void CloseGroup(std::size_t group, MakeClip&& clip) {
    const std::size_t end = tree_.nodes.size();
    // Groups must be closed in the reverse order of opening; only then is the last node of an
    // empty group the group itself.
    if (end == group + 1) {
      tree_.nodes.pop_back();
      return;
    }
    // The clip is made while the group's nodes are final and must not add any, as the end was
    // taken before. That end is one past the last member.
    const int c = clip(group + 1, end);
    tree_.nodes[group].end = std::uint32_t(end);
    tree_.nodes[group].clip = c;
  }

  int AddClip(SvgClip clip) {
    tree_.clips.push_back(std::move(clip));
    return int(tree_.clips.size() - 1);
  }

  int ClipPathOf(const SvgStyle& style) {
    if (style.clipPath.empty()) return -1;
    const int c = Target(style.clipPath);
    // A reference to anything but a clipPath gives -1, and the content is drawn uncut.
    return c >= 0 && doc_[c].tag == SvgTag::ClipPath ? c : -1;
  }

  // The bounding box of nodes from..to in the user units that `m` maps to the root's.
  std::optional<BoundingBox> ContentBounds(std::size_t from, std::size_t to, const Affine& m) const {
    std::optional<BoundingBox> box;
    const Affine inverse = m.Inverse();
    for (std::size_t i = from; i < to; ++i) {
      const SvgNode& n = tree_.nodes[i];
      // The list is flat, so the members of inner groups are reached by the same loop and the
      // group nodes can be skipped.
      if (n.kind != SvgNode::Kind::Path) continue;
      box = Union(box, ShapeBounds(n.shape, inverse * n.transform));
    }
    return box;
  }

  static std::optional<BoundingBox> ShapeBounds(const SvgShape& shape, const Affine& m) {
    // The outline is mapped before it is measured; mapping a finished box would give too large a
    // one under a rotation.
    Outline o;
    OutlineSink sink(o);
    MapSink map(m, sink);
    DrawShape(shape, map);
    if (o.Empty()) return std::nullopt;
    return OutlineBounds(o);
  }

  static std::optional<BoundingBox> Union(std::optional<BoundingBox> a, std::optional<BoundingBox> b) {
    if (!a) return b;
    if (!b) return a;
    return BoundingBox{std::min(a->x0, b->x0), std::min(a->y0, b->y0), std::max(a->x1, b->x1), std::max(a->y1, b->y1)};
  }

  using Bounds = std::function<std::optional<BoundingBox>()>;

  // The clip a <clipPath> makes for content in the user units that `m` maps to the root's:
  // its shapes (and those its <use> children draw) with their clip-rule, in those units or in the
  // content's bounding box, its own transform applied; cut by its own clip-path.
  int BuildClip(int clipPath, const Affine& m, const SvgLengthBasis& basis, const Bounds& bounds) {
    // A clip path that leads back to itself gives a clip without shapes. Returning -1 instead
    // would mean no clip at all.
    if (Active(clipPath)) {
      warnings_.Add(kCycle);
      return AddClip({});
    }
    const SvgStyle& style = DocumentStyle(clipPath);
    Affine base = m * LocalTransform(clipPath, style);
    SvgLengthBasis b = basis;
    b.fontSize = style.fontSize;
    if (Trimmed(Attr(clipPath, SvgName::ClipPathUnits)) == "objectBoundingBox") {
      const std::optional<BoundingBox> box = bounds();
      if (!box || !(box->x1 > box->x0) || !(box->y1 > box->y0)) return AddClip({});
      // Maps the unit square onto the box: with x from 10 to 30, a clip x of 0.5 lands at 10 + 0.5
      // * 20 = 20. The basis becomes 1 by 1 to match, so 50% is 0.5. A box without width or height
      // cannot be scaled to, hence the empty clip above.
      base = base * Affine::Translate(box->x0, box->y0) * Affine::Scale(box->x1 - box->x0, box->y1 - box->y0);
      b.width = b.height = 1;
    }
    active_.push_back(clipPath);
    SvgClip clip;
    for (int c : Children(clipPath)) ClipChild(c, base, b, style, clip);
    const int within = ClipPathOf(style);
    // Built while this clip path is still on the stack, so that one cutting itself is noticed.
    if (within >= 0) clip.within = BuildClip(within, base, b, bounds);
    active_.pop_back();
    return AddClip(std::move(clip));
  }

  void ClipChild(int c, const Affine& base, const SvgLengthBasis& basis, const SvgStyle& parent, SvgClip& clip) {
    const SvgTag tag = doc_[c].tag;
    if (!Rendered(tag) || !ConditionsHold(doc_, c, options_.languages)) return;
    const SvgStyle style = ComputeStyle(cascade_.Declared(c), parent);
    // Hidden children take no part in the clip; fill, stroke and opacity are not looked at, since
    // only the geometry cuts.
    if (style.displayNone || !style.visible) return;
    const Affine m = base * LocalTransform(c, style);
    if (m.Singular()) return;
    if (tag == SvgTag::Text) return warnings_.Add(kClipText);
    if (tag == SvgTag::Use) return ClipUse(c, m, basis, style, clip);
    SvgShape shape;
    SvgLengthBasis b = basis;
    b.fontSize = style.fontSize;
    if (!ShapeOf(c, tag, b, shape)) return;
    const int own = ClipPathOf(style);
    // The child's own clip path is measured against the child in its own units, hence the bounds
    // under no transform.
    const int cut = own < 0 ? -1 : BuildClip(own, m, b, [&] { return ShapeBounds(shape, Affine{}); });
    clip.shapes.push_back({shape, m, style.clipEvenOdd, cut});
  }

  // A <use> in a clip path draws a shape or text directly.
  void ClipUse(int use, const Affine& m, const SvgLengthBasis& basis, const SvgStyle& style, SvgClip& clip) {
    const std::string_view href = doc_.Has(use, SvgName::Href) ? Attr(use, SvgName::Href)
                                                               : Attr(use, SvgName::XlinkHref);
    const int target = Target(href);
    // A <use> of another <use> adds nothing, so references go one step deep here and need no chain
    // limit.
    if (target < 0 || Active(target) || doc_[target].tag == SvgTag::Use) return;
    const Affine moved = m * Affine::Translate(Length(use, SvgName::X, 0, basis, SvgAxis::X),
                                               Length(use, SvgName::Y, 0, basis, SvgAxis::Y));
    active_.push_back(use);
    // The target inherits from the <use>, as it does in the drawing itself.
    ClipChild(target, moved, basis, style, clip);
    active_.pop_back();
  }

  const SvgDocument& doc_;
  // Declared before text_, which is constructed with it: members are initialised in the order of
  // their declaration.
  SvgCascade cascade_;
  const SvgReadOptions& options_;
  Warnings& warnings_;
  SvgTree tree_;
  std::vector<int> active_;  // the elements being drawn, outermost first, references included
  // Holds styles by place in the document only. An element drawn through <use> inherits
  // differently, so Element computes its style afresh.
  std::unordered_map<int, SvgStyle> documentStyles_;
  std::size_t instances_ = 0;
  // Covers the outlines made here, for text and dashes; shapes that are still numbers or path text
  // are not in it.
  std::size_t explicitVertices_ = 0;
  bool full_ = false;
  SvgTextGatherer text_;
  std::size_t textCharacters_ = 0;
  MissingCharacters missing_;
  // Has a meaning only once missing_ holds something.
  std::size_t missingSlot_ = 0;
  bool svgFonts_ = false;  // the file has <font> elements
};

}  // namespace

Result<SvgTree> NormaliseSvg(const SvgDocument& doc, const SvgReadOptions& options, Warnings& warnings) {
  // A new Normaliser for each call, since its counts, caches and tree belong to a single document.
  return Normaliser(doc, options, warnings).Run();
}
