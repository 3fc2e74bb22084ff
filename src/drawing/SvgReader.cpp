#include "drawing/SvgReader.h"

#include <QPainter>
#include <QSvgRenderer>

#include "drawing/RecordingEngine.h"
#include "drawing/SvgPrepass.h"

ReadOutcome ReadSvg(std::string_view bytes) {
  ReadOutcome out;
  const SvgPrepassResult prepared =
      PrepareSvg(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())), out.warnings);
  if (!prepared.error.empty()) {
    out.error = prepared.error;
    return out;
  }
  QSvgRenderer renderer;
  if (!renderer.load(prepared.document) || !renderer.isValid()) {
    out.error = "Qt's SVG renderer could not read the document";
    return out;
  }
  RecordingEngine engine(out.outline, out.warnings);
  RecordingDevice device(engine);
  QPainter painter(&device);
  // Onto the view box itself, so that the points keep the document's own units.
  renderer.render(&painter, renderer.viewBoxF());
  painter.end();
  if (engine.overflowed) out.error = "more than 4 million points";
  return out;
}
