#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/ClearLine.h"

namespace {

// Bytes as a terminal can show them: printable ASCII as it is, the rest as \xNN, cut at 300.
std::string Escaped(std::string_view s) {
  std::string out;
  for (const char c : s.substr(0, 300)) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f && u != '\\') {
      out += c;
    } else {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02X", u);
      out += b;
    }
  }
  if (s.size() > 300) out += "... (" + std::to_string(s.size()) + " bytes)";
  return out;
}

}  // namespace

void Fault(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "gryx-fuzz: %.*s: %s\n", int(what.size()), what.data(), Escaped(detail).c_str());
  std::abort();
}

void CheckMessage(std::string_view kind, std::string_view text) {
  const std::string why = WhyNotOneClearLine(text);
  if (!why.empty()) Fault(std::string(kind) + " is not one clear line (" + why + ")", text);
}

void CheckRead(const ReadOutcome& read) {
  if (!read) return CheckMessage("refusal", read.reason());
  for (const std::string& w : read->warnings.texts) CheckMessage("warning", w);
}
