#pragma once
// A <text> element gathered for layout (SvgTextLayout.h): its tspans, textPaths and links with
// their computed styles as spans, their lists of x, y, dx, dy and rotate in user units, their
// character data with xml:space applied, and the paths that textPaths follow. What is not drawn
// is left out as for other elements: a span under display:none or whose conditions do not hold
// has no characters; one hidden or unpainted keeps its characters' room.
#include <cstddef>
#include <span>
#include <string>

#include "drawing/model/Outline.h"
#include "drawing/svg/SvgCascade.h"
#include "drawing/svg/SvgDocument.h"
#include "drawing/svg/SvgLength.h"
#include "drawing/svg/SvgStyle.h"
#include "drawing/svg/SvgTextLayout.h"
#include "drawing/model/Warnings.h"

// What gathering asks of the rest of the reader.
class SvgTextHost {
public:
  virtual ~SvgTextHost() = default;
  // Whether text of this style is painted: a fill, or a stroke of some width, that shows.
  virtual bool Painted(const SvgStyle& style) = 0;
  // The shape a textPath follows, in the text's user units with the shape's own transform
  // applied, and the shape's pathLength (0 when it has none); false when there is none.
  virtual bool TextPathShape(int textPath, const SvgLengthBasis& basis, Outline& shape, double& pathLength) = 0;
};

class SvgTextGatherer {
public:
  // Paths are followed up to maxChords of them in all.
  SvgTextGatherer(const SvgDocument& doc, const SvgCascade& cascade, std::span<const std::string> languages,
                  std::size_t maxChords, SvgTextHost& host, Warnings& warnings)
      : doc_(doc), cascade_(cascade), languages_(languages), host_(host), warnings_(warnings), chordsLeft_(maxChords) {}

  // `style` is the text element's computed style; elements may nest `depth` more levels.
  SvgTextInput Gather(int text, const SvgStyle& style, const SvgLengthBasis& basis, int depth);

private:
  struct Walk;

  const SvgDocument& doc_;
  const SvgCascade& cascade_;
  std::span<const std::string> languages_;
  SvgTextHost& host_;
  Warnings& warnings_;
  std::size_t chordsLeft_;  // of the whole file's paths
};
