#include "drawing/hpgl/HpglReader.h"

#include "drawing/hpgl/HpglInterpreter.h"

ReadOutcome ReadHpgl(std::string_view text) { return HpglInterpreter(text).Read(); }

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The commands an HP-GL file opens with, so that a word of prose is not taken for one.
bool OpeningCommand(std::string_view s, std::size_t i) {
  static constexpr std::string_view known[] = {
      "IN", "DF", "SP", "PU", "PD", "PA", "PR", "CI", "AA", "AR", "LB", "IP", "IR", "SC", "IW", "VS", "BP",
      "PS", "RO", "LT", "PW", "PG", "CO", "PE", "WU", "NP", "TR", "MC", "LA", "CT", "FT", "PM", "EA", "RA",
      "ER", "RR", "EW", "WG", "AT", "RT", "UL", "AC", "PC", "SI", "DI", "DT", "FS", "QL", "MT", "PT"};
  if (i + 2 > s.size()) return false;
  const char a = char(s[i] & ~0x20), b = char(s[i + 1] & ~0x20);
  for (std::string_view k : known)
    if (k[0] == a && k[1] == b) return true;
  return false;
}

constexpr int kMostChained = 8;

// After a command: what its parameters or its end may start with.
bool EndsOrTakes(char c) {
  return (c >= '0' && c <= '9') || c == ';' || c == '+' || c == '-' || c == '.' || c == ',' || c == '"' || c == '\r' ||
         c == '\n' || c == '\x1b' || c == '\0' || c == '\x1a';
}

// A PCL escape that lost its ESC, %0B or %-1B, entering HP-GL/2: its length at i, or 0.
std::size_t LostEnterHpgl(std::string_view s, std::size_t i) {
  std::size_t j = i + 1;
  if (j < s.size() && s[j] == '-') ++j;
  const std::size_t digits = j;
  while (j < s.size() && j - digits < 5 && s[j] >= '0' && s[j] <= '9') ++j;
  return s[i] == '%' && j > digits && j < s.size() && s[j] == 'B' ? j + 1 - i : 0;
}

}  // namespace

bool OpensAsHpgl(std::string_view bytes) {
  std::size_t i = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  // Blanks, and the control characters a line can carry before a plot (ETX, XON, BEL).
  auto skippable = [](unsigned char c) { return c == ' ' || (c > 0 && c < 0x20 && c != 0x1b && c != 0x1a); };
  while (i < bytes.size() && skippable(static_cast<unsigned char>(bytes[i]))) ++i;
  if (i >= bytes.size()) return false;
  if (bytes[i] == '\x1b' || bytes.substr(i).starts_with("@PJL")) return true;
  if (const std::size_t n = LostEnterHpgl(bytes, i)) i += n;
  if (!OpeningCommand(bytes, i)) return false;
  std::size_t j = i + 2;
  // Commands run on without separators ("INSP1", "BPINPSNPPCPW.1"): each one an opening command.
  if (j < bytes.size() && IsLetter(bytes[j])) {
    for (int k = 0; k < kMostChained && j < bytes.size() && IsLetter(bytes[j]); ++k, j += 2)
      if (!OpeningCommand(bytes, j)) return false;
    return j >= bytes.size() || !IsLetter(bytes[j]);
  }
  while (j < bytes.size() && (bytes[j] == ' ' || bytes[j] == '\t')) ++j;
  if (j >= bytes.size()) return true;
  if (EndsOrTakes(bytes[j])) return true;
  return OpeningCommand(bytes, j) && (j + 2 >= bytes.size() || !IsLetter(bytes[j + 2]));
}
