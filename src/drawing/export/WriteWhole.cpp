// A file written whole or not at all: a temporary file beside it, renamed over it once written
// and flushed, so that a failure half way leaves neither a partial file nor a changed old one.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "drawing/export/PlanExport.h"

namespace {

// The system's reason in English, whatever the locale.
std::string SystemReason(int error) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return c ? strerror_l(error, c) : std::strerror(error);
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Failed(int error) { return "cannot be written: " + SystemReason(error); }

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(std::size_t(n));
  }
  return true;
}

}  // namespace

std::string WriteFileWhole(const std::string& path, std::string_view text) {
  std::string temp = Folder(path) + "/.gryx-export-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Failed(errno);
  // mkstemp makes the file for its owner alone; a written file takes the usual mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    const int error = written ? errno : writeError;
    ::unlink(temp.c_str());
    return Failed(error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Failed(error);
  }
  return {};
}
