#include "drawing/SvgReader.h"

#include <QPainter>
#include <QSvgRenderer>

#include "drawing/RecordingEngine.h"
#include "drawing/SvgPrepass.h"

namespace {

bool Load(QSvgRenderer& renderer, const QByteArray& document) {
  return renderer.load(document) && renderer.isValid();
}

}  // namespace

ReadOutcome ReadSvg(std::string_view bytes) {
  ReadOutcome out;
  const QByteArray raw = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  QSvgRenderer renderer;
  if (!NeedsNoPrepass(raw) || !Load(renderer, raw)) {
    const SvgPrepassResult prepared = PrepareSvg(raw, out.warnings);
    if (!prepared.error.empty()) {
      out.error = prepared.error;
      return out;
    }
    if (!Load(renderer, prepared.document)) {
      out.error = "Qt's SVG renderer could not read the document";
      return out;
    }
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
