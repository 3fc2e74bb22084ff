/*
 * Writes through a temporary file that replaces the target only in Commit. The first failure is
 * kept in error_, and from then on Write and Commit only report it. An fd_ of -1 tells the
 * destructor that nothing is left to close or remove.
 */
#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "drawing/export/PlanExport.h"
#include "drawing/export/WholeFile.h"

namespace {

// The system's reason in English, whatever the locale.
std::string SystemReason(int error) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return c ? strerror_l(error, c) : std::strerror(error);
}

// "a/b.svg" gives "a", "b.svg" gives "." and "/b.svg" gives "/". The same folder matters because
// rename cannot cross file systems.
std::string Folder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Failed(int error) { return "cannot be written: " + SystemReason(error); }

}  // namespace

WholeFile::WholeFile(const std::string& path) : path_(path), temp_(Folder(path) + "/.gryx-export-XXXXXX") {
  fd_ = ::mkstemp(temp_.data());
  if (fd_ < 0) {
    error_ = Failed(errno);
    return;
  }
  // mkstemp makes the file for its owner alone; a written file takes the usual mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd_, 0666 & ~mask);
}

WholeFile::~WholeFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temp_.c_str());
}

bool WholeFile::Write(std::string_view text) {
  while (error_.empty() && !text.empty()) {
    const ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    // A write may take only a part, and the loop goes on with the rest. No progress counts as a
    // full disk, or the loop might not end.
    if (n <= 0) error_ = Failed(n < 0 ? errno : ENOSPC);
    else text.remove_prefix(std::size_t(n));
  }
  return error_.empty();
}

std::string WholeFile::Commit() {
  if (!error_.empty()) return error_;
  const int fd = fd_;
  // Cleared first, so that the destructor does not close the same descriptor again.
  fd_ = -1;
  // close can report a late write error, so it comes before the rename.
  if (::close(fd) != 0) error_ = Failed(errno);
  else if (::rename(temp_.c_str(), path_.c_str()) != 0) error_ = Failed(errno);
  if (!error_.empty()) ::unlink(temp_.c_str());
  return error_;
}

std::string WriteFileWhole(const std::string& path, std::string_view text) {
  WholeFile file(path);
  if (!file.Write(text)) return file.error();
  return file.Commit();
}
