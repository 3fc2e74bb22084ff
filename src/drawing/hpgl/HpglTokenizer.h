#pragma once
// The bytes of an HP-GL or HP-GL/2 file as commands and their parameters, read in place, one at
// a time, so that a large file is never copied. What wraps HP-GL is skipped here by its own
// syntax, so the interpreter sees commands only:
// - PJL: the Universal Exit Language escape ESC%-12345X and the @PJL lines after it; ENTER
//   LANGUAGE chooses what follows (HP-GL/2, PCL or a language that is not read), and without it
//   an escape or a letter opens HP-GL;
// - PCL: ESC%#B enters HP-GL/2 and ESC%#A leaves it; the PCL between is skipped escape by escape,
//   with the data that byte counts announce (ESC*b#W and the like); ESC E resets the printer;
// - the device-control escapes of desktop plotters (ESC.x, some with parameters up to ':'), and
//   between ESC.) and ESC.( the plotter is off and reads nothing;
// - in HP-GL, Ctrl-Z or NUL ends the file.
// Between parameters and commands, spaces, tabs, line breaks and commas separate; ';' ends a
// command but may be left out.
// A plotter reports a fault in what it is sent and goes on with the next command; so does the
// tokenizer. It skips what cannot start a command (a run of out-of-place characters up to the
// next command, ';' or line break), control characters before the first command and the PCL
// escapes that lost their ESC on the way (%0B, %-1B, %0A), and it keeps the first fault, so
// that content that is not HP-GL at all can still be refused where it first went wrong.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/model/Warnings.h"

struct HpglHead {
  enum Kind : std::uint8_t { Command, Reset, End } kind = End;
  char name[2] = {};  // upper case, for a Command
  std::size_t at = 0;
};

// Bad: a number beyond 1e9, which makes the command unusable (recorded as a fault).
enum class HpglParam : std::uint8_t { Number, String, Bad, End };

// One item of PE's encoded data: a flag character or a number (already with its sign).
// Bad: data that does not decode, a fault; the rest of the PE command is skipped.
struct PeItem {
  enum Kind : std::uint8_t { Flag, Number, Bad, End } kind = End;
  char flag = 0;
  std::int64_t number = 0;
  std::size_t at = 0;
};

class HpglTokenizer {
public:
  explicit HpglTokenizer(std::string_view text, Warnings& warnings) : text_(text), warnings_(warnings) {}

  // The next command; End at the end of the file.
  HpglHead Next();
  // The current command's next parameter: a number within 1e9, or a quoted string (skipped).
  // A character that cannot be a parameter ends them, as a fault; Next skips it.
  HpglParam NextParam(double& value, std::size_t& at);
  // Skips the current command's parameters, numbers or strings, up to its end.
  void SkipParams();
  // A comment's text: a quoted string, or free text up to ';' (passed) or the end of the line.
  void SkipComment();
  // Text up to the terminator, which is passed; or up to the end of the file or its end mark,
  // where terminated is false.
  std::string_view TakeText(char terminator, bool& terminated);
  void SkipText(char terminator) {
    bool terminated;
    TakeText(terminator, terminated);
  }
  // The one character after DT or SM, or 0 for none (the command then ends there).
  char TakeCharacter();
  // PE's data, item by item, up to its ';'.
  PeItem NextPe(bool& sevenBit);
  // The rest of PE's data, up to its ';'.
  void SkipPe();

  // Whether ESC%#B or BP has said the file is HP-GL/2.
  bool Hpgl2() const { return hpgl2_; }
  void SetHpgl2() { hpgl2_ = true; }

  // A fault at an offset: only the first is kept, and reading goes on.
  void Fault(std::size_t at, std::string reason);
  bool Faulted() const { return !fault_.empty(); }
  const std::string& FirstFault() const { return fault_; }
  std::size_t FirstFaultAt() const { return faultAt_; }
  // The runs of out-of-place characters skipped between commands.
  std::size_t OutOfPlaceRuns() const { return outOfPlaceRuns_; }
  std::string_view Text() const { return text_; }
  // Print data met, which is no plot: PCL raster graphics, a PCL XL job.
  bool RasterMet() const { return rasterMet_; }
  bool PclXlMet() const { return pclXlMet_; }

private:
  enum class Mode : std::uint8_t { Prologue, Hpgl, Pcl, Foreign, Off };
  enum class Escape : std::uint8_t { None, Reset, Uel, EnterHpgl, EnterPcl };

  bool At(std::size_t i, char c) const { return i < text_.size() && text_[i] == c; }
  unsigned char Byte(std::size_t i) const { return static_cast<unsigned char>(text_[i]); }
  void SkipSeparators();
  // An exponent right after a number at pos_, which it scales; pos_ moved past it.
  void ScanExponent(double& value);
  bool EndMark(std::size_t i) const { return text_[i] == '\0' || text_[i] == '\x1a'; }
  void EndAt(std::size_t i);

  void OutOfPlace();
  std::size_t LostEscape(std::size_t i) const;
  void Prologue();
  void PjlLine();
  bool Pcl();
  void Foreign();
  void Off();
  bool HpglEscape(HpglHead& head);
  void DeviceControl();
  Escape PclEscape();

  std::string_view text_;
  Warnings& warnings_;
  std::size_t pos_ = 0;
  Mode mode_ = Mode::Prologue;
  Mode afterPjl_ = Mode::Prologue;  // what ENTER LANGUAGE chose
  bool hpgl2_ = false;
  bool rasterMet_ = false, pclXlMet_ = false;
  std::string fault_;
  std::size_t faultAt_ = 0;
  std::size_t outOfPlaceRuns_ = 0;
};
