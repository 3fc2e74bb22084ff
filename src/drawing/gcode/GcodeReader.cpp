#include "drawing/gcode/GcodeReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "drawing/gcode/GcodeArc.h"
#include "drawing/gcode/GcodeLine.h"
#include "drawing/gcode/GcodePen.h"
#include "drawing/model/Limits.h"
#include "drawing/model/PenPalette.h"
#include "drawing/model/TextScan.h"

namespace {

// What a G or M code does here.
enum class Does {
  Motion,
  Dwell,
  Plane,
  Units,
  Distance,
  ArcDistance,
  Home,
  SetPosition,
  Nothing,    // no effect on paper: path modes, cancels, coolant, pauses, drives, line numbers
  Setting,    // no effect on paper, and the block's axis words are its own, no move: speeds,
              // accelerations, motor currents, temperatures, fans, progress and display
  TakesAxes,  // not supported, and the block's axis words are no move: G10, G53 ...
  Spindle,    // M3, M4, M5: laser, pen or spindle by the pen rule
  Servo,
  End,
  Subroutine,
};

struct CodeEntry {
  int tenths;  // the code's number times ten: 901 for G90.1
  Does does;
};

constexpr CodeEntry kGCodes[] = {
    {0, Does::Motion},        {10, Does::Motion},      {20, Does::Motion},       {30, Does::Motion},
    {40, Does::Dwell},        {100, Does::TakesAxes},  {170, Does::Plane},       {180, Does::Plane},
    {190, Does::Plane},       {200, Does::Units},      {210, Does::Units},       {280, Does::Home},
    {300, Does::TakesAxes},   {400, Does::Nothing},    {430, Does::Nothing},     {490, Does::Nothing},
    {520, Does::TakesAxes},   {530, Does::TakesAxes},  {610, Does::Nothing},     {611, Does::Nothing},
    {640, Does::Nothing},     {650, Does::Subroutine}, {800, Does::Nothing},     {900, Does::Distance},
    {901, Does::ArcDistance}, {910, Does::Distance},   {911, Does::ArcDistance}, {920, Does::SetPosition},
    {921, Does::TakesAxes},   {922, Does::TakesAxes},  {923, Does::TakesAxes},   {930, Does::Nothing},
    {940, Does::Nothing},     {1300, Does::Setting},
};

constexpr CodeEntry kMCodes[] = {
    {0, Does::Nothing},
    {10, Does::Nothing},
    {20, Does::End},
    {30, Does::Spindle},
    {40, Does::Spindle},
    {50, Does::Spindle},
    {70, Does::Nothing},
    {80, Does::Nothing},
    {90, Does::Nothing},
    {170, Does::Nothing},
    {180, Does::Nothing},
    {300, Does::End},
    {600, Does::Nothing},
    {840, Does::Nothing},
    {980, Does::Subroutine},
    {990, Does::Subroutine},
    {1100, Does::Nothing},
    {1170, Does::Nothing},
    {1180, Does::Nothing},
    {2800, Does::Servo},
    {3000, Does::Servo},
    {4000, Does::Nothing},
    // 3D printers' and MakerBot's: temperatures, fans, progress, display, tones, speeds,
    // accelerations, motor currents, extrusion modes, stored settings and reports.
    {700, Does::Setting},
    {720, Does::Setting},
    {730, Does::Setting},
    {750, Does::Setting},
    {760, Does::Setting},
    {770, Does::Setting},
    {820, Does::Setting},
    {830, Does::Setting},
    {850, Does::Setting},
    {920, Does::Setting},
    {1040, Does::Setting},
    {1050, Does::Setting},
    {1060, Does::Setting},
    {1070, Does::Setting},
    {1090, Does::Setting},
    {1110, Does::Setting},
    {1140, Does::Setting},
    {1150, Does::Setting},
    {1160, Does::Setting},
    {1190, Does::Setting},
    {1260, Does::Setting},
    {1270, Does::Setting},
    {1330, Does::Setting},
    {1340, Does::Setting},
    {1360, Does::Setting},
    {1370, Does::Setting},
    {1400, Does::Setting},
    {1410, Does::Setting},
    {1550, Does::Setting},
    {1900, Does::Setting},
    {1910, Does::Setting},
    {2010, Does::Setting},
    {2020, Does::Setting},
    {2030, Does::Setting},
    {2040, Does::Setting},
    {2050, Does::Setting},
    {2200, Does::Setting},
    {2210, Does::Setting},
    {3200, Does::Setting},
    {3210, Does::Setting},
    {3220, Does::Setting},
    {3550, Does::Setting},
    {5000, Does::Setting},
    {5010, Does::Setting},
    {5020, Does::Setting},
    {5030, Does::Setting},
    {5660, Does::Setting},
    {7100, Does::Setting},
    {9000, Does::Setting},
    {9060, Does::Setting},
    {9070, Does::Setting},
};

std::optional<Does> Lookup(std::span<const CodeEntry> table, double code) {
  const double tenths = std::round(code * 10);
  if (std::abs(code * 10 - tenths) > 1e-6) return std::nullopt;
  for (const CodeEntry& e : table)
    if (e.tenths == tenths) return e.does;
  return std::nullopt;
}

// The code of a G or M word as its name: G1 for G01, G38.2 for G38.2.
std::string CodeName(char letter, double v) {
  char b[32];
  const auto r = std::to_chars(b, b + sizeof b, v);  // shortest form, no locale
  return letter + std::string(b, r.ptr);
}

std::string Unsupported(const GcodeWord& w) {
  return "G-code " + CodeName(w.letter, w.value) + " is not supported: ignored";
}

// Codes named in warnings before the rest are summed up in one, so that a file of a million
// different codes neither makes a million warnings nor takes the time of comparing them.
constexpr int kMaxNamedCodes = 20;

// The numbers of a block that place its move, in the file's units.
struct Axes {
  std::optional<double> x, y, z, i, j, r;
  std::size_t rAt = 0;
};

// A block's words other than its codes.
struct BlockWords {
  Axes axes;
  std::optional<double> s, p, t;
  std::string extras;  // the letters of P, Q, H, L, D: words of the code they come with
  std::string others;  // letters read by no code here (A, B, E ...), unless a code takes them
  bool bareX = false, bareY = false, bareZ = false;  // axis letters without a number
};

// What a block's codes ask beyond the modes they set.
struct Requests {
  bool home = false, setPosition = false, noMove = false, end = false;
  bool ownWords = false;  // a code that is ignored, or a setting, takes the block's other words
};

// Where the machine is and the modes in force, in mm with y up.
struct GcodeState {
  PointF at, offset;        // the position, and what G92 adds to the file's coordinates
  std::optional<double> z;  // unknown until a move gives it
  double offsetZ = 0;
  double unit = 1;  // mm per file unit
  bool absolute = true, absoluteCentres = false;
  int motion = 0, plane = 17;
  std::optional<double> power;  // the S in force
  bool laserOn = false, penDown = false, ended = false;
};

// Reads the file once; without a pen choice it only surveys what the pen rules need.
class GcodeInterpreter {
public:
  // toolFirst: the first tool an M6 changes to, and whether the tools change (the survey's).
  GcodeInterpreter(std::string_view text, std::optional<PenChoice> pen, int toolFirst = 0, bool toolChanges = false)
      : text_(text), pen_(std::move(pen)), toolChanges_(toolChanges) {
    // The pen before the first change is the one it changes to.
    if (toolChanges_) palette_.PenFor(DefaultPenColour(toolFirst), out_.warnings);
  }

  ReadOutcome Run() {
    GcodeLine line;
    bool opened = false, wordsMet = false;
    for (std::size_t begin = 0; begin < text_.size() && !state_.ended && error_.empty();) {
      std::size_t end = text_.find('\n', begin);
      if (end == std::string_view::npos) end = text_.size();
      error_ = ScanGcodeLine(text_, begin, end, params_, line);
      begin = end + 1;
      if (!error_.empty()) break;
      if (line.percent) {
        // A '%' line before the program opens it; the next one ends it.
        if (opened) break;
        opened = !wordsMet;
        continue;
      }
      if (line.grbl) Warn("GRBL commands and settings ($) are skipped");
      if (line.blockDelete && !line.words.empty())
        Warn("G-code lines with block delete (/) are plotted, as with the switch off");
      wordsMet = wordsMet || !line.words.empty() || !line.settings.empty();
      Block(line.words);
      for (const auto& [number, value] : line.settings) params_.values[number] = value;
      if (out_.outline.Full() && error_.empty()) error_ = kTooManyPoints;
    }
    if (!error_.empty()) return ReadOutcome::Refused(error_);
    out_.pens = palette_.Taken();
    return std::move(out_);
  }

  PenSurvey survey;

private:
  void Warn(const std::string& text) { out_.warnings.Add(text); }
  void WarnUnsupported(const GcodeWord& w) {
    const std::string text = Unsupported(w);
    const std::vector<std::string>& texts = out_.warnings.texts;
    if (std::find(texts.begin(), texts.end(), text) != texts.end()) return;
    if (namedCodes_ == kMaxNamedCodes) return Warn("G-code: other codes are not supported either: ignored");
    ++namedCodes_;
    Warn(text);
  }
  void Fail(std::size_t at, const std::string& reason) {
    if (error_.empty()) error_ = Where(text_, at) + reason;
  }
  // A code that is not read is ignored with its words: they are no move in the current mode.
  void Ignored(const GcodeWord& w, Requests& asked) {
    WarnUnsupported(w);
    asked.noMove = asked.ownWords = true;
  }
  bool Rule(PenRule rule) const { return pen_ && pen_->rule == rule; }

  void Block(const std::vector<GcodeWord>& words) {
    BlockWords b;
    SortWords(words, b);
    bool servo = false, dwell = false, otherCode = !ms_.empty();
    for (const GcodeWord* m : ms_) servo = servo || Lookup(kMCodes, m->value) == Does::Servo;
    for (const GcodeWord* g : gs_) {
      const std::optional<Does> d = Lookup(kGCodes, g->value);
      dwell = dwell || d == Does::Dwell;
      otherCode = otherCode || d != Does::Motion;
    }
    if (!otherCode)
      for (const char letter : b.extras) Warn(std::string("G-code word ") + letter + " is ignored");
    // S is the power or the spindle's speed, unless it is a servo's angle or a dwell's time.
    if (b.s && !servo && !dwell) state_.power = *b.s;
    if (b.t) SelectTool(*b.t);
    Requests asked;
    for (const GcodeWord* m : ms_) MCode(*m, b.s, b.p, asked);
    for (const GcodeWord* g : gs_) GCode(*g, asked);
    if (!error_.empty()) return;
    if (!asked.ownWords)
      for (const char letter : b.others) Warn(std::string("G-code word ") + letter + " is ignored");
    if (asked.setPosition) {
      SetPosition(b.axes);
    } else if (asked.home) {
      Home(b);
    } else if (!asked.noMove && (b.axes.x || b.axes.y || b.axes.z)) {
      Move(b.axes);
    }
    state_.ended = asked.end;
  }

  // The codes into gs_ and ms_ (kept, so that a block allocates nothing), the numbers into b.
  void SortWords(const std::vector<GcodeWord>& words, BlockWords& b) {
    gs_.clear();
    ms_.clear();
    for (const GcodeWord& w : words) {
      if (w.bare) {
        // Read by G28 alone, which homes the axes named; other codes ignore them.
        b.bareX = b.bareX || w.letter == 'X';
        b.bareY = b.bareY || w.letter == 'Y';
        b.bareZ = b.bareZ || w.letter == 'Z';
        continue;
      }
      switch (w.letter) {
        case 'G': gs_.push_back(&w); break;
        case 'M': ms_.push_back(&w); break;
        case 'X': b.axes.x = w.value; break;
        case 'Y': b.axes.y = w.value; break;
        case 'Z': b.axes.z = w.value; break;
        case 'I': b.axes.i = w.value; break;
        case 'J': b.axes.j = w.value; break;
        case 'R': b.axes.r = w.value, b.axes.rAt = w.at; break;
        case 'S': b.s = w.value; break;
        case 'P': b.p = w.value, b.extras += 'P'; break;
        case 'Q':
        case 'H':
        case 'L':
        case 'D': b.extras += w.letter; break;
        case 'T': b.t = w.value; break;
        case 'N':
        case 'F':
        case 'K': break;
        case 'E': break;  // a 3D printer's extrusion, along the path the pen takes as it is
        default: b.others += w.letter;
      }
    }
  }

  // T n: the tool the next M6 changes to. Other codes take T for other things (a printer's
  // extruder), so it is judged only by M6.
  void SelectTool(double t) { toolWord_ = t; }

  // M6 with a tool selected, pens 1 to kMostTools: the pen changed, where the file changes
  // between tools.
  bool ChangeTool() {
    if (!toolWord_) return false;
    const double t = *toolWord_;
    if (!(t >= 1 && t <= kMostTools && t == std::floor(t))) {
      if (!toolChanges_) return false;
      Warn("G-code: a tool number beyond 1 to " + std::to_string(kMostTools) + " is ignored");
      return true;
    }
    selectedTool_ = int(t);
    survey.AddTool(selectedTool_);
    if (!pen_ || !toolChanges_) return toolChanges_;
    const std::uint8_t pen = palette_.PenFor(DefaultPenColour(selectedTool_), out_.warnings);
    if (pen != out_.outline.CurrentPen()) {
      out_.outline.SetPen(pen);
      // A stroke under way goes on with the new pen from where it stands, once it draws.
      restart_ = state_.penDown;
    }
    return true;
  }

  void MCode(const GcodeWord& m, std::optional<double> s, std::optional<double> p, Requests& asked) {
    if (m.value == 6 && ChangeTool()) return;
    const std::optional<Does> d = Lookup(kMCodes, m.value);
    if (!d) return Ignored(m, asked);
    switch (*d) {
      case Does::End: asked.end = true; break;
      case Does::Spindle:
        state_.laserOn = m.value != 5;
        survey.laser = survey.laser || state_.laserOn;
        break;
      case Does::Servo: Servo(m.value, s, p); break;
      case Does::Setting: asked.noMove = asked.ownWords = true; break;
      case Does::Subroutine: Fail(m.at, "subroutines are not read"); break;
      default: break;
    }
  }

  void Servo(double code, std::optional<double> s, std::optional<double> p) {
    if (code == 300 && (p || !s)) return;  // a tone
    if (!s) return;                        // M280 without S asks for the angle
    survey.AddServo(*s);
    if (*s >= 255 || !pen_) return;  // the servo switched off stays where it is
    if (pen_->rule == PenRule::Servo) return SetPen(*s == pen_->downAt);
    if (!pen_->warning.empty()) Warn(pen_->warning);
  }

  void GCode(const GcodeWord& g, Requests& asked) {
    const std::optional<Does> d = Lookup(kGCodes, g.value);
    if (!d) return Ignored(g, asked);
    switch (*d) {
      case Does::Motion: state_.motion = int(g.value); break;
      case Does::Plane: state_.plane = int(g.value); break;
      case Does::Units: state_.unit = g.value == 20 ? 25.4 : 1.0; break;
      case Does::Distance: state_.absolute = g.value == 90; break;
      case Does::ArcDistance: state_.absoluteCentres = std::round(g.value * 10) == 901; break;
      case Does::Home: asked.home = true; break;
      case Does::SetPosition: asked.setPosition = asked.ownWords = true; break;  // G92 E0 too
      case Does::TakesAxes:
        WarnUnsupported(g);
        asked.noMove = true;
        break;
      case Does::Setting: asked.noMove = asked.ownWords = true; break;
      case Does::Subroutine: Fail(g.at, "subroutines are not read"); break;
      default: break;
    }
  }

  double Target(double current, std::optional<double> word, double offset) const {
    if (!word) return current;
    return state_.absolute ? *word * state_.unit + offset : current + *word * state_.unit;
  }

  void SetPosition(const Axes& a) {
    if (a.x) state_.offset.x = state_.at.x - *a.x * state_.unit;
    if (a.y) state_.offset.y = state_.at.y - *a.y * state_.unit;
    if (a.z) state_.offsetZ = state_.z.value_or(0) - *a.z * state_.unit;
  }

  // The axes named, with a number or without, or all of them; the pen is lifted first.
  void Home(const BlockWords& b) {
    const bool x = b.axes.x || b.bareX, y = b.axes.y || b.bareY, z = b.axes.z || b.bareZ;
    const bool all = !x && !y && !z;
    SetPen(false);
    if (all || x) state_.at.x = 0;
    if (all || y) state_.at.y = 0;
    if (all || z) state_.z.reset();
  }

  void Move(const Axes& a) {
    if (a.z) {
      state_.z = Target(state_.z.value_or(0), a.z, state_.offsetZ);
      survey.AddZ(*state_.z);
      if (Rule(PenRule::ZLevel)) SetPen(*state_.z <= pen_->downAt + kSameZ);
    }
    if (Rule(PenRule::Laser)) SetPen(state_.laserOn && state_.power != 0.0 && state_.motion != 0);
    if (Rule(PenRule::Motion)) SetPen(state_.motion != 0);
    const PointF to{Target(state_.at.x, a.x, state_.offset.x), Target(state_.at.y, a.y, state_.offset.y)};
    if (state_.motion == 2 || state_.motion == 3) return Arc(to, a);
    LineTo(to);
  }

  static PointF Flipped(PointF p) { return {p.x, -p.y}; }

  void SetPen(bool down) {
    if (!pen_) return;
    if (down && !state_.penDown) {
      out_.outline.MoveTo(Flipped(state_.at));
      restart_ = false;
    }
    state_.penDown = down;
  }

  // After a change of tool with the pen down, the next piece begins a stroke of its own.
  void Restart() {
    if (!restart_ || !state_.penDown) return;
    out_.outline.MoveTo(Flipped(state_.at));
    restart_ = false;
  }

  void LineTo(PointF to) {
    Restart();
    state_.at = to;
    if (state_.penDown) out_.outline.LineTo(Flipped(to));
  }

  void Arc(PointF to, const Axes& a) {
    const bool counterClockwise = state_.motion == 3;
    if (state_.plane != 17) {
      Warn("G-code arcs in G18 and G19 are drawn as lines to their end");
      return LineTo(to);
    }
    PointF centre;
    if (a.r) {
      if (a.i || a.j) Warn("G-code arcs with both R and I or J are drawn by R");
      // RS274/NGC's tolerance for a radius that just falls short of the chord.
      const double tolerance = state_.unit == 1 ? 0.005 : 0.0005 * state_.unit;
      const Result<PointF> c = ArcCentreByRadius(state_.at, to, *a.r * state_.unit, counterClockwise, tolerance);
      if (!c) return Fail(a.rAt, c.reason());
      centre = *c;
    } else if (a.i || a.j) {
      const PointF by{a.i.value_or(0) * state_.unit, a.j.value_or(0) * state_.unit};
      const PointF from = state_.absoluteCentres ? state_.offset : state_.at;
      centre = {from.x + by.x, from.y + by.y};
    } else {
      Warn("G-code arcs without I, J or R are drawn as lines to their end");
      return LineTo(to);
    }
    const double sweep = ArcSweep(state_.at, to, centre, counterClockwise);
    Restart();
    state_.at = to;
    // The flip turns the sense: counter-clockwise with y up is a falling angle with y down.
    if (state_.penDown) out_.outline.ArcTo(Flipped(centre), -sweep, Flipped(to));
  }

  std::string_view text_;
  std::optional<PenChoice> pen_;
  OutlineRead out_;
  std::string error_;
  GcodeParameters params_;
  std::vector<const GcodeWord*> gs_, ms_;
  GcodeState state_;
  int namedCodes_ = 0;
  static constexpr int kMostTools = 255;
  std::optional<double> toolWord_;  // the last T
  int selectedTool_ = 0;
  bool toolChanges_ = false;
  bool restart_ = false;
  PenPalette palette_;
};

}  // namespace

ReadOutcome ReadGcode(std::string_view text) {
  // The first pass finds which pen rule the file follows; the second draws by it.
  GcodeInterpreter survey(text, std::nullopt);
  ReadOutcome first = survey.Run();
  if (!first) return first;
  return GcodeInterpreter(text, ChoosePenRule(survey.survey), survey.survey.firstTool, survey.survey.toolsDiffer).Run();
}
