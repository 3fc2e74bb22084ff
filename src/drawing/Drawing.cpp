#include "drawing/Drawing.h"

#include <cerrno>
#include <cstdio>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <locale.h>
#include <memory>

#include "drawing/Fitting.h"
#include "drawing/Gzip.h"
#include "drawing/model/Limits.h"
#include "drawing/model/PenSettle.h"
#include "drawing/svg/SvgReader.h"

namespace {

Result<Drawing> Refused(const std::string& path, const std::string& reason) {
  return Result<Drawing>::Refused(path + ": " + reason);
}

// The system's reason in English, as the program's other words are, whatever the locale.
std::string SystemReason(int error) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return c ? strerror_l(error, c) : std::strerror(error);
}

// The whole file, or the reason it cannot be had.
std::string ReadWhole(const std::string& path, std::string& bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return "no such file";
  if (ec) return "cannot be read: " + SystemReason(ec.value());
  if (st.type() == fs::file_type::directory) return "is a directory, not a drawing file";
  if (st.type() != fs::file_type::regular) return "is not a regular file";
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!f) return "cannot be read: " + SystemReason(errno);
  // Read up to one byte past the limit, so that a file that grew since is still caught.
  bytes.resize(std::min<std::uintmax_t>(fs::file_size(path, ec), kMaxFileBytes) + 1);
  std::size_t got = 0;
  for (std::size_t n; got < bytes.size() && (n = std::fread(bytes.data() + got, 1, bytes.size() - got, f.get())) > 0;)
    got += n;
  if (std::ferror(f.get())) return "cannot be read: " + SystemReason(errno);
  if (got > kMaxFileBytes) return "larger than 64 MiB";
  bytes.resize(got);
  if (bytes.empty()) return "the file is empty";
  return {};
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The reader's outline, or the refusal; unitMm is set to the reader's unit. Gzipped content is
// unpacked first, and read as its suffix says or as the unpacked content shows.
ReadOutcome ReadContent(const std::string& path, std::string_view bytes, DrawingFormat format,
                        const HidingOptions& hiding, double& unitMm) {
  if (bytes.empty()) return ReadOutcome::Refused(path + ": the file is empty");
  if (bytes.size() > kMaxFileBytes) return ReadOutcome::Refused(path + ": larger than 64 MiB");
  if (IsGzip(bytes)) {
    std::string unpacked;
    const std::string error = Gunzip(bytes, kMaxFileBytes, unpacked);
    if (!error.empty()) return ReadOutcome::Refused(path + ": " + error);
    if (IsGzip(unpacked)) return ReadOutcome::Refused(path + ": gzipped twice");
    return ReadContent(path, unpacked, format, hiding, unitMm);
  }
  const FormatEntry* entry = FindFormat(format == DrawingFormat::Unknown ? FormatByContent(bytes) : format);
  if (!entry) return ReadOutcome::Refused(path + ": not a drawing this program reads (" + FormatNames() + ")");
  unitMm = entry->unitMm;
  ReadOutcome read = entry->format == DrawingFormat::Svg ? ReadSvg(bytes, hiding) : entry->read(bytes);
  if (!read) return ReadOutcome::Refused(path + ": " + read.reason());
  if (read->outline.Full()) return ReadOutcome::Refused(path + ": " + kTooManyPoints);
  return read;
}

// The outline fitted; it is let go of before the drawing is returned, so that it and the plan
// made next are not held at once.
Result<Drawing> Fitted(const std::string& path, ReadOutcome read, double unitMm) {
  if (!read) return Result<Drawing>::Refused(read.reason());
  if (read->outline.Empty() && !read->nothingDrawn.empty()) return Refused(path, read->nothingDrawn);
  Fit fit;
  Result<Strokes> strokes = FitOutline(read->outline, fit);
  if (!strokes) return Refused(path, strokes.reason());
  SettlePens(*strokes, read->pens, read->warnings);
  return Drawing{
      BaseName(path), std::move(*strokes), std::move(read->warnings.texts), std::move(read->pens), unitMm, fit,
      read->hiding};
}

}  // namespace

Result<Drawing> ParseDrawing(const std::string& path, std::string_view bytes, DrawingFormat format,
                             const HidingOptions& hiding) {
  double unitMm = 1;
  ReadOutcome read = ReadContent(path, bytes, format, hiding, unitMm);
  return Fitted(path, std::move(read), unitMm);
}

Result<Drawing> LoadDrawing(const std::string& path, const HidingOptions& hiding) {
  std::string bytes;
  const std::string error = ReadWhole(path, bytes);
  if (!error.empty()) return Refused(path, error);
  double unitMm = 1;
  ReadOutcome read = ReadContent(path, bytes, FormatBySuffix(path), hiding, unitMm);
  // The file's bytes are not needed for the fit.
  std::string().swap(bytes);
  return Fitted(path, std::move(read), unitMm);
}
