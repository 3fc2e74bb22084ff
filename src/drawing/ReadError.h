#pragma once
// Why a drawing file was refused.
#include <string>

struct ReadError {
  std::string file;    // as the user named it
  std::string reason;  // with "line L, column C: " in front for malformed content

  std::string Message() const { return file + ": " + reason; }
};
