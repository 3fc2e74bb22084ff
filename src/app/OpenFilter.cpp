#include "app/OpenFilter.h"

#include "drawing/Format.h"

namespace {

// pattern added to the first filter's list after after, unless the list holds it already.
std::string WithPattern(std::string filter, const std::string& pattern, const std::string& after) {
  const std::size_t end = filter.find(')');
  const std::string first = filter.substr(0, end);
  if ((first + " ").find(" " + pattern + " ") != std::string::npos ||
      (first + " ").find("(" + pattern + " ") != std::string::npos)
    return filter;
  const std::size_t at = (first + " ").find(after + " ");
  filter.insert(at == std::string::npos ? end : at + after.size(), " " + pattern);
  return filter;
}

}  // namespace

std::string OpenDialogFilter() { return WithPattern(DialogFilter(), "*.svgz", "*.svg"); }
