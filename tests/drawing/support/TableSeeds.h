#pragma once
// With GRYX_TABLE_SEEDS naming a folder, every small content the reader tables parse is also
// written there, one file per content in a folder per format (svg, hpgl, gcode; by-content when
// the content chooses), so that the fuzzers start from the cases the tables hold (`make fuzz`).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "drawing/Format.h"

inline void KeepAsSeed(std::string_view content, DrawingFormat format) {
  static const char* const dir = std::getenv("GRYX_TABLE_SEEDS");
  if (!dir || content.size() > 64 * 1024) return;
  const char* folder = format == DrawingFormat::Svg     ? "svg"
                       : format == DrawingFormat::Hpgl  ? "hpgl"
                       : format == DrawingFormat::Gcode ? "gcode"
                                                        : "by-content";
  std::uint64_t h = 14695981039346656037u;  // FNV-1a: the same content, the same file
  for (const char c : content) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
  const std::filesystem::path path = std::filesystem::path(dir) / folder;
  std::filesystem::create_directories(path);
  std::ofstream(path / name, std::ios::binary).write(content.data(), std::streamsize(content.size()));
}
