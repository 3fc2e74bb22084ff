#pragma once
// A file written whole or not at all: a temporary file beside it, written in as many pieces as
// come and renamed over it at the end, so that a failure half way leaves neither a partial file
// nor a changed old one. It is not synced: that guards against a crash of the system only, and
// would cost an export of a large plot half its time.
#include <string>
#include <string_view>

class WholeFile {
public:
  // The reason the temporary file cannot be made, in error(), or none.
  explicit WholeFile(const std::string& path);
  // Removes the temporary file unless Commit() has renamed it.
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // Appends; false once anything has failed.
  bool Write(std::string_view text);
  // Renames the whole file over the path; the reason it could not, or empty.
  std::string Commit();
  const std::string& error() const { return error_; }

private:
  std::string path_, temp_, error_;
  int fd_ = -1;
};
