#include "drawing/hpgl/HpglTokenizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawing/model/Limits.h"
#include "drawing/model/TextScan.h"

namespace {

constexpr char kEsc = '\x1b';

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What a line or a serial link may carry before a plot starts (ETX, XON, a stray BEL): the
// control characters other than ESC and the end marks.
bool StrayControl(unsigned char b) { return b > 0 && b < 0x20 && b != 0x1b && b != 0x1a && !IsBlank(char(b)); }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Upper(s[i]) != prefix[i]) return false;
  return true;
}

// The device-control escapes of the desktop plotters: those that take parameters up to ':'
// and those that take none.
constexpr std::string_view kWithParameters = "@HIMNPT";
constexpr std::string_view kWithout = "()YZBEJKLORAS";

// PCL commands whose value is a count of data bytes that follow: downloads (…W), raster planes
// (ESC*b#V) and transparent print data (ESC&p#X).
bool CarriesData(char parameterized, char group, char final) {
  const char f = Upper(final);
  return f == 'W' || (parameterized == '*' && group == 'b' && f == 'V') ||
         (parameterized == '&' && group == 'p' && f == 'X');
}

}  // namespace

void HpglTokenizer::Fault(std::size_t at, std::string reason) {
  if (fault_.empty()) {
    fault_ = std::move(reason);
    faultAt_ = at;
  }
}

void HpglTokenizer::EndAt(std::size_t i) {
  for (std::size_t j = i; j < text_.size(); ++j)
    if (!IsBlank(text_[j]) && !EndMark(j)) {
      warnings_.Add("the bytes after the end mark (Ctrl-Z or NUL) are not read");
      break;
    }
  pos_ = text_.size();
}

HpglHead HpglTokenizer::Next() {
  HpglHead head;
  while (pos_ < text_.size()) {
    switch (mode_) {
      case Mode::Prologue: Prologue(); break;
      case Mode::Pcl:
        if (Pcl()) return {HpglHead::Reset, {}, pos_};
        break;
      case Mode::Foreign: Foreign(); break;
      case Mode::Off: Off(); break;
      case Mode::Hpgl: {
        SkipSeparators();
        if (pos_ >= text_.size()) break;
        if (EndMark(pos_)) {
          EndAt(pos_);
          break;
        }
        if (text_[pos_] == kEsc) {
          if (HpglEscape(head)) return head;
          break;
        }
        if (const std::size_t n = LostEscape(pos_)) {
          warnings_.Add("PCL escapes that lost their ESC (%0B, %0A and the like) are skipped");
          if (text_[pos_ + n - 1] == 'B') hpgl2_ = true;
          pos_ += n;
          break;
        }
        const std::size_t at = pos_;
        if (!IsLetter(text_[pos_]) || pos_ + 1 >= text_.size() || !IsLetter(text_[pos_ + 1])) {
          OutOfPlace();
          break;
        }
        head = {HpglHead::Command, {Upper(text_[pos_]), Upper(text_[pos_ + 1])}, at};
        pos_ += 2;
        return head;
      }
    }
  }
  head.kind = HpglHead::End;
  head.at = text_.size();
  return head;
}

void HpglTokenizer::SkipSeparators() {
  while (pos_ < text_.size() && (IsBlank(text_[pos_]) || text_[pos_] == ';' || text_[pos_] == ',')) ++pos_;
}

// What cannot start a command, where one is expected: a plotter reports it and reads on, so
// the run up to the next command, ';' or line break is skipped, as a fault.
void HpglTokenizer::OutOfPlace() {
  const std::size_t at = pos_;
  const std::size_t shown = IsLetter(text_[pos_]) ? pos_ + 1 : pos_;
  Fault(at, "expected a two-letter HPGL command, found " +
                (shown < text_.size() ? Shown(text_[shown]) : std::string("the end of the file")));
  if (outOfPlaceRuns_++ == 0) {
    std::string where = Where(text_, at);
    where.resize(where.size() - 2);  // without its ": "
    warnings_.Add("characters that start no HPGL command are skipped up to the next one (the first at " + where + ")");
  }
  auto startsCommand = [&](std::size_t i) {
    return IsLetter(text_[i]) && i + 1 < text_.size() && IsLetter(text_[i + 1]);
  };
  for (++pos_; pos_ < text_.size(); ++pos_) {
    const char c = text_[pos_];
    if (c == ';' || c == '\n' || c == kEsc || EndMark(pos_) || startsCommand(pos_) || LostEscape(pos_)) break;
  }
}

// The length of a PCL escape that lost its ESC in transit, %#A or %#B (#: -1 to 99999), at i;
// 0 for none.
std::size_t HpglTokenizer::LostEscape(std::size_t i) const {
  if (!At(i, '%')) return 0;
  std::size_t j = i + 1;
  if (At(j, '-')) ++j;
  const std::size_t digits = j;
  while (j < text_.size() && j - digits < 5 && IsDigit(text_[j])) ++j;
  if (j == digits || !(At(j, 'A') || At(j, 'B'))) return 0;
  return j + 1 - i;
}

// Where a job starts: blank lines and @PJL lines, then what ENTER LANGUAGE chose or, without
// it, HP-GL for an escape or a letter and PCL for anything else.
void HpglTokenizer::Prologue() {
  for (;;) {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    const std::size_t from = pos_;
    while (pos_ < text_.size() && StrayControl(Byte(pos_))) ++pos_;
    if (pos_ == from) break;
    warnings_.Add("control characters before the first HPGL command are skipped");
  }
  if (pos_ >= text_.size()) return;
  if (StartsWithNoCase(text_.substr(pos_), "@PJL")) return PjlLine();
  if (afterPjl_ != Mode::Prologue) {
    mode_ = afterPjl_;
    afterPjl_ = Mode::Prologue;
  } else if (text_[pos_] == kEsc || IsLetter(text_[pos_]) || EndMark(pos_) || LostEscape(pos_)) {
    mode_ = Mode::Hpgl;
  } else {
    mode_ = Mode::Pcl;
  }
}

void HpglTokenizer::PjlLine() {
  const std::size_t nl = text_.find('\n', pos_);
  const std::size_t end = nl == std::string_view::npos ? text_.size() : nl;
  std::string line;
  for (std::size_t i = pos_; i < end; ++i) line += Upper(text_[i]);
  pos_ = nl == std::string_view::npos ? text_.size() : nl + 1;
  const std::size_t enter = line.find("ENTER");
  const std::size_t language = line.find("LANGUAGE", enter == std::string::npos ? 0 : enter);
  if (enter == std::string::npos || language == std::string::npos) return;
  const std::size_t eq = line.find('=', language);
  if (eq == std::string::npos) return;
  std::string name;
  // Only the printable part of the name goes into a message, and not much of it.
  for (std::size_t i = eq + 1; i < line.size() && name.size() < 32; ++i)
    if (!IsBlank(line[i]) && line[i] > ' ' && line[i] < 0x7f) name += line[i];
  if (name.starts_with("HPGL") || name.starts_with("HP-GL")) {
    afterPjl_ = Mode::Hpgl;
    hpgl2_ = true;
  } else if (name == "PCL") {
    afterPjl_ = Mode::Pcl;
  } else {
    pclXlMet_ = pclXlMet_ || name.starts_with("PCLXL");
    warnings_.Add("the job's " + (name.empty() ? std::string("unnamed") : name) +
                  " part is not read: skipped up to the next job");
    afterPjl_ = Mode::Foreign;
  }
}

// PCL outside HP-GL/2: text and escapes, none of them plotted. True at a reset.
bool HpglTokenizer::Pcl() {
  const void* esc = std::memchr(text_.data() + pos_, kEsc, text_.size() - pos_);
  const std::size_t end = esc ? std::size_t(static_cast<const char*>(esc) - text_.data()) : text_.size();
  for (std::size_t i = pos_; i < end; ++i)
    if (Byte(i) > ' ' && Byte(i) != 0x7f) {
      warnings_.Add("PCL text outside HP-GL/2 is not plotted");
      break;
    }
  pos_ = end;
  if (pos_ >= text_.size()) return false;
  switch (PclEscape()) {
    case Escape::Reset: return true;
    case Escape::Uel: mode_ = Mode::Prologue; break;
    case Escape::EnterHpgl:
      mode_ = Mode::Hpgl;
      hpgl2_ = true;
      break;
    default: break;
  }
  return false;
}

// A language that is not read, up to the next job.
void HpglTokenizer::Foreign() {
  const std::size_t uel = text_.find("\x1b%-12345X", pos_);
  pos_ = uel == std::string_view::npos ? text_.size() : uel + 9;
  mode_ = Mode::Prologue;
}

// The plotter reads nothing until ESC.( or ESC.Y.
void HpglTokenizer::Off() {
  for (std::size_t i = pos_; i + 2 < text_.size(); ++i) {
    if (text_[i] == kEsc && text_[i + 1] == '.' && (text_[i + 2] == '(' || text_[i + 2] == 'Y')) {
      for (std::size_t j = pos_; j < i; ++j)
        if (!IsBlank(text_[j])) {
          warnings_.Add("what is sent while the plotter is off (from ESC.) to ESC.() is skipped");
          break;
        }
      pos_ = i + 3;
      mode_ = Mode::Hpgl;
      return;
    }
  }
  pos_ = text_.size();
}

// An escape met among HP-GL commands. True when it gives the interpreter a head (a reset).
bool HpglTokenizer::HpglEscape(HpglHead& head) {
  if (At(pos_ + 1, '.')) {
    DeviceControl();
    return false;
  }
  const std::size_t at = pos_;
  const bool known = At(pos_ + 1, '%') || At(pos_ + 1, 'E');
  switch (PclEscape()) {
    case Escape::Reset:
      mode_ = Mode::Pcl;
      head = {HpglHead::Reset, {}, at};
      return true;
    case Escape::Uel: mode_ = Mode::Prologue; return false;
    case Escape::EnterPcl: mode_ = Mode::Pcl; return false;
    case Escape::EnterHpgl: hpgl2_ = true; return false;
    case Escape::None:
      if (!known) warnings_.Add("PCL escapes among HP-GL commands are skipped");
      return false;
  }
  return false;
}

void HpglTokenizer::DeviceControl() {
  pos_ += 2;
  if (pos_ >= text_.size()) return;
  const char c = text_[pos_++];
  if (kWithParameters.find(c) != std::string_view::npos) {
    while (pos_ < text_.size() && ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == ';' ||
                                   text_[pos_] == ' ' || text_[pos_] == '+' || text_[pos_] == '-'))
      ++pos_;
    if (At(pos_, ':')) ++pos_;
  } else if (kWithout.find(c) == std::string_view::npos) {
    const bool printable = c > ' ' && c < 0x7f;
    warnings_.Add(printable ? std::string("device-control escape ESC.") + c + " is not known: skipped"
                            : "device-control escape ESC. with " + Shown(c) + " is not known: skipped");
  }
  if (c == ')' || c == 'Z') mode_ = Mode::Off;
}

// One PCL escape at pos: ESC and a character from '0' to '~', or a parameterized one: ESC, a
// character from '!' to '/', an optional group character from '`' to '~', then values each
// ended by a parameter character, lower case to go on, upper case to end.
HpglTokenizer::Escape HpglTokenizer::PclEscape() {
  ++pos_;
  if (pos_ >= text_.size()) return Escape::None;
  const unsigned char c = Byte(pos_);
  if (c >= '0' && c <= '~') {
    ++pos_;
    return c == 'E' ? Escape::Reset : Escape::None;
  }
  if (c < '!' || c > '/') return Escape::None;
  const char parameterized = char(c);
  ++pos_;
  char group = 0;
  if (pos_ < text_.size() && Byte(pos_) >= '`' && Byte(pos_) <= '~') group = text_[pos_++];
  Escape result = Escape::None;
  while (pos_ < text_.size()) {
    double value = 0;
    std::size_t p = pos_;
    if (!ScanNumber(text_, p, value)) {
      value = 0;
      p = pos_ + ((At(pos_, '+') || At(pos_, '-')) ? 1 : 0);
    }
    if (p >= text_.size() || Byte(p) < '@' || Byte(p) > '~') {
      pos_ = p;
      return result;
    }
    const char final = text_[p];
    pos_ = p + 1;
    if (CarriesData(parameterized, group, final) && value > 0) {
      if (parameterized == '*' && group == 'b') {
        warnings_.Add("PCL raster graphics are not plotted");
        rasterMet_ = true;
      }
      pos_ += std::size_t(std::min(value, double(text_.size() - pos_)));
    }
    if (parameterized == '%') {
      if (Upper(final) == 'X' && value == -12345) result = Escape::Uel;
      if (final == 'B') result = Escape::EnterHpgl;
      if (final == 'A') result = Escape::EnterPcl;
    }
    if (final >= '@' && final <= '^') return result;
  }
  return result;
}

HpglParam HpglTokenizer::NextParam(double& value, std::size_t& at) {
  while (pos_ < text_.size() && (IsBlank(text_[pos_]) || text_[pos_] == ',')) ++pos_;
  at = pos_;
  if (pos_ >= text_.size()) return HpglParam::End;
  const char c = text_[pos_];
  if (c == ';') {
    ++pos_;
    return HpglParam::End;
  }
  if (IsLetter(c) || c == kEsc || EndMark(pos_) || LostEscape(pos_)) return HpglParam::End;
  if (c == '"') {
    const std::size_t close = text_.find('"', pos_ + 1);
    pos_ = close == std::string_view::npos ? text_.size() : close + 1;
    return HpglParam::String;
  }
  if (!ScanNumber(text_, pos_, value)) {
    Fault(at, "expected a number, found " + Shown(c));
    return HpglParam::End;
  }
  ScanExponent(value);
  if (!(std::abs(value) <= kMaxCoordinate)) {
    Fault(at, "a number beyond 1e9 units");
    return HpglParam::Bad;
  }
  return HpglParam::Number;
}

// HP-GL numbers have no exponent, but converters write them (pstoedit: 4.48966e-09). No command
// starts with E and a digit or a sign, so an E so followed is taken as the number's exponent.
void HpglTokenizer::ScanExponent(double& value) {
  std::size_t p = pos_;
  if (p >= text_.size() || Upper(text_[p]) != 'E') return;
  ++p;
  const bool negative = At(p, '-');
  if (negative || At(p, '+')) ++p;
  int exponent = 0;
  const std::size_t digits = p;
  for (; p < text_.size() && text_[p] >= '0' && text_[p] <= '9'; ++p)
    exponent = std::min(exponent * 10 + (text_[p] - '0'), 9999);
  if (p == digits) return;
  value *= std::pow(10.0, negative ? -exponent : exponent);
  warnings_.Add("numbers with an exponent (1e5) are not HP-GL: read as written");
  pos_ = p;
}

void HpglTokenizer::SkipParams() {
  double v;
  std::size_t at;
  while (NextParam(v, at) != HpglParam::End) {}
}

void HpglTokenizer::SkipComment() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  if (At(pos_, '"')) {
    const std::size_t close = text_.find('"', pos_ + 1);
    pos_ = close == std::string_view::npos ? text_.size() : close + 1;
    return;
  }
  static constexpr char kEnds[] = {';', '\n', kEsc, '\0', '\x1a'};
  const std::size_t stop = text_.find_first_of(std::string_view(kEnds, sizeof kEnds), pos_);
  pos_ = stop == std::string_view::npos ? text_.size() : stop + (text_[stop] == ';' ? 1 : 0);
}

std::string_view HpglTokenizer::TakeText(char terminator, bool& terminated) {
  const std::size_t start = pos_;
  const std::size_t end = text_.find(terminator, pos_);
  const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
  terminated = false;
  for (std::size_t i = pos_; i < stop; ++i)
    if (EndMark(i)) {
      pos_ = i;
      return text_.substr(start, i - start);
    }
  terminated = end != std::string_view::npos;
  pos_ = terminated ? end + 1 : text_.size();
  return text_.substr(start, stop - start);
}

char HpglTokenizer::TakeCharacter() {
  if (pos_ >= text_.size()) return 0;
  const char c = text_[pos_];
  if (c == ';') {
    ++pos_;
    return 0;
  }
  if (c == '\n' || c == kEsc || EndMark(pos_)) return 0;
  ++pos_;
  return c;
}

// Flags are ':', '<', '>', '=' and '7', with or without the eighth bit. Numbers are written
// least significant digit first: in 8-bit mode base 64, digits 63..126 going on and 191..254
// ending the number; in 7-bit mode base 32, 63..94 going on and 95..126 ending it. The ending
// number's lowest bit is its sign. Spaces, control characters and the like are ignored.
PeItem HpglTokenizer::NextPe(bool& sevenBit) {
  PeItem item;
  std::uint64_t n = 0;
  int shift = 0;
  for (; pos_ < text_.size(); ++pos_) {
    const unsigned char b = Byte(pos_);
    if (b == ';') {
      ++pos_;
      break;
    }
    if (b == kEsc || EndMark(pos_)) break;
    const unsigned char low = b & 0x7f;
    if (shift == 0) item.at = pos_;
    if (low == ':' || low == '<' || low == '>' || low == '=' || low == '7') {
      if (shift != 0) {
        Fault(pos_, "a PE flag inside an encoded number");
        SkipPe();
        item.kind = PeItem::Bad;
        return item;
      }
      ++pos_;
      item.kind = PeItem::Flag;
      item.flag = char(low);
      if (low == '7') sevenBit = true;
      return item;
    }
    int digit = -1;
    bool last = false;
    if (sevenBit) {
      if (low >= 63 && low <= 94) digit = low - 63;
      else if (low >= 95 && low <= 126) digit = low - 95, last = true;
    } else {
      if (b >= 63 && b <= 126) digit = b - 63;
      else if (b >= 191 && b <= 254) digit = b - 191, last = true;
    }
    if (digit < 0) continue;
    if (shift > 54) {
      Fault(item.at, "an encoded PE number of too many digits");
      SkipPe();
      item.kind = PeItem::Bad;
      return item;
    }
    n |= std::uint64_t(digit) << shift;
    shift += sevenBit ? 5 : 6;
    if (last) {
      ++pos_;
      item.kind = PeItem::Number;
      item.number = (n & 1) ? -std::int64_t(n >> 1) : std::int64_t(n >> 1);
      return item;
    }
  }
  if (shift != 0) {
    Fault(item.at, "PE ends inside an encoded number");
    item.kind = PeItem::Bad;
    return item;
  }
  item.kind = PeItem::End;
  return item;
}

void HpglTokenizer::SkipPe() {
  for (; pos_ < text_.size(); ++pos_) {
    if (text_[pos_] == ';') {
      ++pos_;
      return;
    }
    if (text_[pos_] == kEsc || EndMark(pos_)) return;
  }
}
