#pragma once
// How much of what the reader plots, with covered lines hidden, lies where a viewer shows a line:
// on an edge of librsvg's picture of the file, a colour change between neighbouring pixels. The
// picture is drawn at the comparison's page (its longer side kComparedSide pixels) on white
// paper, so a white background shows no edge, and the paper round the page is white too: a fill
// cut by the page has its edge there.
#include <QImage>
#include <string>
#include <string_view>

#include "InkMap.h"

inline constexpr int kEdgeContrast = 24;  // the largest channel difference that is no edge (of 255)
inline constexpr double kEdgeNear = 2;    // pixels from an edge that are on it

// The pixels of the picture, composited on white, whose colour differs from one of their four
// neighbours' by more than kEdgeContrast in a channel; the margin round it is white paper.
InkMap EdgesOfPicture(const QImage& page, int margin);

struct EdgeShare {
  std::string failure;  // the reader refused the file, or librsvg failed
  int pixels = 0;       // our ink pixels
  int offEdges = 0;     // of them, farther than kEdgeNear from librsvg's edges
  int onFrame = 0;      // of them, within a pixel of the page's border
  double Share() const { return pixels > 0 ? double(offEdges) / pixels : 0; }
};

// The reader's outline of the file, read with its default options, against librsvg's edges.
EdgeShare InkOffEdges(std::string_view svg);
