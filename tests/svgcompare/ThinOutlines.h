#pragma once
// The restyled copy that librsvg draws for the comparison. Its input is librsvg's own drawing of
// the document written back as SVG by cairo (see LibrsvgResolved): there the cascade, the
// references, the viewports, the markers and what is hidden have been settled by librsvg, and
// what is left is paths with their own paint. Each path that paints anything visible (a fill or
// stroke other than none with an opacity above 0, a stroke wider than 0) becomes a black outline
// one pixel wide at the comparison's zoom, whatever its transform; a path that paints nothing is
// dropped, so nothing hidden is made visible. A path that is stroked but not filled keeps its
// dashes. Group opacity, masks and filters are dropped (the shapes are plotted without them);
// clip paths stay. A filled path under no clip path gets the page's edge, one pixel inside the
// page where the fill covers it: the region the page cuts ends there, and the reader plots that
// edge as its outline.
#include <QByteArray>
#include <QSizeF>

#include "drawing/model/Result.h"

// The page of the resolved document, in pixels at 96 dpi.
Result<QSizeF> ResolvedPage(const QByteArray& resolved);
Result<QByteArray> ThinOutlines(const QByteArray& resolved, double zoom);
