#pragma once
// librsvg's rsvg-convert (Debian's librsvg2-bin, needed by the tests alone), run as a child
// process with a fixed argument list and the document on its standard input. Its fonts are the
// Liberation faces alone (Debian's fonts-liberation2), with sans-serif, serif and monospace,
// Arial, Helvetica, Times and Courier (and their "New" names) set to them and any other family
// falling back to Liberation Sans.
#include <QByteArray>
#include <QImage>

#include "drawing/model/Result.h"

// The document as librsvg draws it at 96 dpi, written back as SVG by cairo: every shape resolved
// into paths with their own paint, in page pixels, the page of the document's intrinsic size.
Result<QByteArray> LibrsvgResolved(const QByteArray& svg);
// The document drawn as a picture, scaled by zoom (transparent where nothing is drawn).
Result<QImage> LibrsvgPicture(const QByteArray& svg, double zoom);
