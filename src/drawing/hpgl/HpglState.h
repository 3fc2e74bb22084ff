#pragma once
// What an HP-GL interpreter holds between commands, as one plain struct that a test can build
// fresh. Positions are in plotter units (0.025 mm) of the turned frame that RO sets up, y up;
// user units exist only between SC and the commands that take coordinates.
#include <array>
#include <cstdint>
#include <vector>

#include "drawing/hpgl/HpglLabelState.h"
#include "drawing/model/Outline.h"

// The default frame: an A4 sheet in landscape on the HP 7475A, whose plotting area is
// 0..11040 x 0..7721 and whose P1 and P2 are (603, 521) and (10603, 7721).
inline constexpr PointF kA4Area{11040, 7721};
inline constexpr PointF kA4P1{603, 521};
inline constexpr PointF kA4P2{10603, 7721};
inline constexpr double kUnitsPerMm = 40;

struct HpglScaling {
  bool on = false;
  int type = 0;  // 0 anisotropic, 1 isotropic, 2 point factor
  double xmin = 0, xmax = 1, ymin = 0, ymax = 1, left = 50, bottom = 50;
  // Plotter units from user units: p = offset + factor * u, both worked out from P1 and P2.
  PointF factor{1, 1}, offset{0, 0};
};

struct HpglWindow {
  bool on = false;
  PointF lo, hi;
};

// A line pattern: alternate pen-down and pen-up lengths in percent of the pattern's length.
struct HpglPattern {
  std::array<double, 20> gaps{};
  int count = 0;
};

struct HpglLineType {
  bool solid = true;
  int type = 0;           // 0 dots at the points, 1..8 fixed, -1..-8 adaptive
  double length = 4;      // percent of the P1-P2 diagonal, or mm
  bool absolute = false;  // length in mm
};

struct HpglFill {
  int type = 1;        // 1, 2 solid; 3 hatch; 4 cross-hatch; 10 shading
  double level = 100;  // FT 10's shading, percent
  // Hatch spacing (current units, 0 for 1 % of the P1-P2 diagonal) and angle, for FT 3 and 4.
  std::array<double, 2> spacing{0, 0}, angle{0, 0};
};

// The polygon buffer: rings of vertices; each vertex says whether the edge to it is drawn.
struct HpglVertex {
  PointF p;
  bool down = false;
};

struct HpglPolygon {
  std::vector<HpglVertex> vertices;
  std::vector<std::uint32_t> starts;
  bool ringDone = false;  // the last ring was closed: the next move starts another
  bool overflowed = false;
};

inline constexpr std::size_t kMaxPolygonPoints = 100'000;
inline constexpr int kPens = 256;

struct HpglState {
  // The pen.
  PointF pen;
  bool penDown = false;
  bool relative = false;
  int penNumber = 1;                             // 0: none, nothing drawn
  std::array<std::uint32_t, kPens> penColour{};  // $00BBGGRR; PC sets them, IN restores them
  std::array<double, kPens> penWidth{};          // plotter units; filled by the defaults
  bool widthRelative = false;                    // WU1: widths in percent of the P1-P2 diagonal

  // The frame.
  PointF area = kA4Area;   // the plot size, unturned
  bool plotSized = false;  // PS gave the size: IW without parameters cuts at the plot's edges
  PointF p1 = kA4P1, p2 = kA4P2;
  int quarterTurns = 0;  // RO / 90
  HpglScaling scaling;
  HpglWindow window;

  // Arcs, lines and fills.
  bool chordDeviation = false;  // CT1
  HpglLineType line, previousLine;
  double residue = 0;  // of a fixed pattern, in pattern lengths
  std::array<HpglPattern, 8> patterns{};
  HpglFill fill;
  PointF anchor;
  bool polygonMode = false;
  HpglPolygon polygon;

  HpglLabelState label;
};

// The fixed pattern of line type 1..8 before UL changes it.
HpglPattern DefaultPattern(int type);
// Everything IN restores: the whole state but the position and the plot size.
void InitializeHpgl(HpglState& s);
// What DF restores: everything but P1 and P2, the rotation, the scaling and the window.
void DefaultHpgl(HpglState& s);
