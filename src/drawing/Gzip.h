#pragma once
// Gzip-compressed drawings (.svgz, or any drawing gzipped): known by their first two bytes and
// unpacked whole through zlib before a reader sees them, held to the limit of any file.
#include <cstddef>
#include <string>
#include <string_view>

// The gzip magic bytes 1f 8b.
bool IsGzip(std::string_view bytes);
// Unpacks every member of bytes into out, at most limit bytes of it; empty on success, else the
// reason ("larger than 64 MiB unpacked", "the gzip data is damaged", ...).
std::string Gunzip(std::string_view bytes, std::size_t limit, std::string& out);
