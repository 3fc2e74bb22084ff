// STUB: to be replaced.
#include "platform/FormatFloat.h"

#include <cstdio>

std::string FormatFloat(std::string_view, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", value);
  return buf;
}
