// Renders lines of text in every face into a PNG, to look at the faces, the composed accents and
// the Greek and Cyrillic letters by eye: face_sheet OUT.png [--em PIXELS] [TEXT ...] (UTF-8; each
// TEXT a line of its own in every face, instead of the sample lines; an em is 40 pixels unless
// told).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/text/Faces.h"
#include "drawing/text/Glyphs.h"

namespace {

double kSize = 40;  // pixels an em
constexpr int kMargin = 20;

const char* const kSamples[] = {
    "Hamburgefonstiv HIJ 0123456789 (a+b)*c = {x|y} @#$%&",
    "ÀÁÂÃÄÅ ÇÈÉÊË ÌÍÎÏ ÑÒÓÔÕÖØ ÙÚÛÜÝ àáâãäå çèéêë ìíîï ñòóôõöø ùúûüýÿ",
    "ĀăĄąĆĉĊčĎďĐđĚęĞġĢģĤħĨįİıĲĵĶķĹľŁłŃņŇŉŊŋŐőŒœŘśŞšŢťŦŧŮűŲŵŶŸŹżŽſ ȘșȚț",
    "“Quotes” ‘single’ „low‟ – en — em … ¡Olé! ¿Qué? 3×4÷2 ±1 45° x² ½ « » · € ¥ ¢ ß Æ æ ð þ",
    "Ελληνικά: αβγδεζηθικλμνξοπρσςτυφχψω ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ άέήίόύώ ΐΰ",
    "Русский: абвгдеёжзийклмнопрстуфхцчшщъыьэюя АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ Ўў Її Єє",
};

std::u32string Decode(const char* utf8) { return QString::fromUtf8(utf8).toStdU32String(); }

void DrawLine(QPainter& p, Face face, const std::u32string& text, double x, double baseline) {
  Outline out;
  double pen = x;
  for (const char32_t c : text) {
    AppendGlyph(face, c, Affine::Translate(pen, baseline) * Affine::Scale(kSize, kSize), out);
    pen += AdvanceEm(face, c) * kSize;
  }
  QPainterPath path;
  out.ForEachPiece([&](PieceKind k, PointF, const PointF* q) {
    if (k == PieceKind::Move) path.moveTo(q[0].x, q[0].y);
    else path.lineTo(q[0].x, q[0].y);
  });
  p.drawPath(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: face_sheet OUT.png [TEXT ...]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  std::vector<std::u32string> lines;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--em" && i + 1 < argc) {
      kSize = std::clamp(std::atof(argv[++i]), 4.0, 400.0);
      continue;
    }
    lines.push_back(Decode(argv[i]));
  }
  if (lines.empty())
    for (const char* s : kSamples) lines.push_back(Decode(s));

  double width = 0;
  for (int f = 0; f < kFaceCount; ++f)
    for (const auto& line : lines) width = std::max(width, MeasureRun(Face(f), line).widthEm * kSize);
  const double lineHeight = kSize * 1.25, faceGap = kSize * 0.6;
  const int w = int(width) + 2 * kMargin + 200;  // the face's name on the left
  const int h = int(kFaceCount * (lines.size() * lineHeight + faceGap)) + 2 * kMargin;
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  double y = kMargin;
  for (int f = 0; f < kFaceCount; ++f) {
    p.setPen(QPen(QColor(200, 0, 0), 1));
    p.drawText(QPointF(kMargin, y + kSize * 0.7),
               QString::fromUtf8(FaceName(Face(f)).data(), int(FaceName(Face(f)).size())));
    for (const auto& line : lines) {
      const double baseline = y + kSize * 0.85;
      p.setPen(QPen(QColor(170, 200, 255), 0.5));
      p.drawLine(QPointF(190, baseline), QPointF(w - kMargin, baseline));
      p.drawLine(QPointF(190, baseline - kCapHeightEm * kSize), QPointF(w - kMargin, baseline - kCapHeightEm * kSize));
      p.setPen(QPen(Qt::black, 1.2));
      DrawLine(p, Face(f), line, 200, baseline);
      y += lineHeight;
    }
    y += faceGap;
  }
  p.end();
  if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "face_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
