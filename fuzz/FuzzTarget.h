#pragma once
// What the fuzz targets share. A fault that no sanitizer sees (a message that is not one clear
// line, a plan that breaks its own rules) is printed on stderr with the process then aborted,
// which libFuzzer records as a crash together with its input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "drawing/model/ReadOutcome.h"

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] void Fault(std::string_view what, std::string_view detail);
// A refusal or a warning (kind) that is not one clear line.
void CheckMessage(std::string_view kind, std::string_view text);
// The refusal of a reader, or else each of its warnings.
void CheckRead(const ReadOutcome& read);
