/*
 * Turns the text of path data and point lists into calls on an SvgPathSink. For path data a cursor
 * runs once through the text: the command letter fixes how many numbers to scan, and each full
 * group of them becomes one segment, made absolute before the sink sees it. The current point, the
 * subpath's start, the last control point and the last command carry over between segments, so
 * relative and shorthand commands depend on what came before. Drawing goes along with scanning, so
 * an error leaves the earlier segments in the sink.
 */
#include "drawing/svg/SvgPathData.h"

#include <cctype>

#include "drawing/svg/SvgNumbers.h"

namespace {

// How many numbers one group of the command takes. 0 marks a letter that is no command, which Run
// turns into an error; Z never gets here. The largest count, 7, is the size of the array in
// Groups.
int ArgumentsOf(char upper) {
  switch (upper) {
    case 'M':
    case 'L':
    case 'T': return 2;
    case 'H':
    case 'V': return 1;
    case 'C': return 6;
    case 'S':
    case 'Q': return 4;
    case 'A': return 7;
    default: return 0;
  }
}

class PathDataReader {
public:
  PathDataReader(std::string_view d, SvgPathSink& sink) : d_(d), sink_(sink) {}

  bool Run() {
    SkipSpaces(d_, pos_);
    if (pos_ >= d_.size()) return true;
    if (d_[pos_] != 'M' && d_[pos_] != 'm') return false;
    while (pos_ < d_.size()) {
      const char command = d_[pos_++];
      const char upper = char(std::toupper(static_cast<unsigned char>(command)));
      if (upper == 'Z') {
        Close();
      } else {
        const int n = ArgumentsOf(upper);
        // A number straight after a closepath also fails here, as its first character is taken for
        // a command: "Z 5" looks up '5'.
        if (n == 0) return false;
        if (!Groups(command, upper, n)) return false;
      }
      SkipSpaces(d_, pos_);
    }
    return true;
  }

private:
  // Argument groups for one command letter: at least one, then as many as follow.
  bool Groups(char command, char upper, int n) {
    const bool relative = command != upper;
    bool first = true;
    for (;;) {
      SkipSpaces(d_, pos_);
      double v[7];
      // Tested for later groups only, so a command without numbers fails in the scan below, while
      // in "L 1 2 Z" the Z ends the groups without an error.
      if (!first && !StartsNumber()) return true;
      for (int i = 0; i < n; ++i) {
        if (i > 0) SkipSeparator(d_, pos_);
        // The two flags are read as one character each: in "0150" they are 0 and 1, and the scan
        // then goes on at 50, where a number scan would take all four digits.
        const bool flag = upper == 'A' && (i == 3 || i == 4);
        if (!(flag ? Flag(v[i]) : ScanSvgNumber(d_, pos_, v[i]))) return false;
      }
      // After a moveto's first pair, further pairs are linetos.
      Segment(first || upper != 'M' ? upper : 'L', relative, v);
      first = false;
      SkipSeparator(d_, pos_);
    }
  }

  bool StartsNumber() const {
    if (pos_ >= d_.size()) return false;
    const char c = d_[pos_];
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
  }

  bool Flag(double& v) {
    if (pos_ >= d_.size() || (d_[pos_] != '0' && d_[pos_] != '1')) return false;
    v = d_[pos_++] - '0';
    return true;
  }

  PointF At(bool relative, double x, double y) const {
    return relative ? PointF{current_.x + x, current_.y + y} : PointF{x, y};
  }

  // A closepath followed by anything but a moveto starts the next subpath where it closed.
  void BeginIfClosed() {
    if (!closed_) return;
    // Close has already moved current_ to start_, so start_ holds for the new subpath as it is.
    sink_.MoveTo(current_);
    closed_ = false;
  }

  void Segment(char upper, bool relative, const double* v) {
    PointF control = current_;  // the new reflection point; the current point when none
    PointF end;
    if (upper != 'M') BeginIfClosed();
    switch (upper) {
      case 'M':
        end = At(relative, v[0], v[1]);
        sink_.MoveTo(end);
        start_ = end;
        closed_ = false;
        break;
      case 'L':
        end = At(relative, v[0], v[1]);
        sink_.LineTo(end);
        break;
      case 'H':
        end = {relative ? current_.x + v[0] : v[0], current_.y};
        sink_.LineTo(end);
        break;
      case 'V':
        end = {current_.x, relative ? current_.y + v[0] : v[0]};
        sink_.LineTo(end);
        break;
      case 'C':
      case 'S': {
        // S has no first control point in its numbers, so its second one stands at index 0 where C
        // has it at 2; the end point follows in both.
        const PointF c1 = upper == 'C' ? At(relative, v[0], v[1]) : Reflected('C');
        const int k = upper == 'C' ? 2 : 0;
        control = At(relative, v[k], v[k + 1]);
        end = At(relative, v[k + 2], v[k + 3]);
        sink_.CubicTo(c1, control, end);
        break;
      }
      case 'Q':
      case 'T': {
        // The quadratic's own control point is what lastControl_ keeps, not those of the cubic
        // sent, so that a run of T commands mirrors the right point. A T after another kind of
        // segment gets the current point and draws a straight line.
        control = upper == 'Q' ? At(relative, v[0], v[1]) : Reflected('Q');
        end = upper == 'Q' ? At(relative, v[2], v[3]) : At(relative, v[0], v[1]);
        // The quadratic as the cubic it is exactly.
        sink_.CubicTo(
            {current_.x + 2.0 / 3 * (control.x - current_.x), current_.y + 2.0 / 3 * (control.y - current_.y)},
            {end.x + 2.0 / 3 * (control.x - end.x), end.y + 2.0 / 3 * (control.y - end.y)}, end);
        break;
      }
      case 'A':
        end = At(relative, v[5], v[6]);
        DrawArc(sink_, current_, v[0], v[1], v[2], v[3] != 0, v[4] != 0, end);
        break;
    }
    // S counts as C and T as Q, so that a chain of shorthands goes on reflecting.
    last_ = upper == 'S' ? 'C' : upper == 'T' ? 'Q' : upper;
    lastControl_ = control;
    // Moved last: the relative points, the reflection and the arc's start above all need the old
    // current point.
    current_ = end;
  }

  // The first control point of S or T: the last one mirrored when the segment before was of
  // the same kind, else the current point.
  PointF Reflected(char kind) const {
    if (last_ != kind) return current_;
    // With the current point at (10, 0) and the last control point at (8, 4) this gives (12, -4).
    return {2 * current_.x - lastControl_.x, 2 * current_.y - lastControl_.y};
  }

  void Close() {
    if (closed_) return;  // a second closepath closes nothing
    sink_.Close();
    current_ = start_;
    closed_ = true;
    // Makes an S or T right after the closepath start from the current point, with no reflection
    // across it.
    last_ = 'Z';
  }

  std::string_view d_;
  SvgPathSink& sink_;
  std::size_t pos_ = 0;
  PointF current_, start_, lastControl_;
  char last_ = 0;
  // Set by Close and cleared by a moveto or by the first segment after it, which then gets its own
  // MoveTo.
  bool closed_ = false;
};

}  // namespace

bool DrawPathData(std::string_view d, SvgPathSink& sink) { return PathDataReader(d, sink).Run(); }

bool DrawPoints(std::string_view points, SvgPathSink& sink, bool close) {
  std::size_t pos = 0;
  SkipSpaces(points, pos);
  bool first = true, good = true;
  while (good && pos < points.size()) {
    double x, y;
    good = ScanSvgNumber(points, pos, x);
    SkipSeparator(points, pos);
    // Once x has failed, y is not scanned, and the pair is dropped whole.
    good = good && ScanSvgNumber(points, pos, y);
    if (!good) break;
    if (first) sink.MoveTo({x, y});
    else sink.LineTo({x, y});
    first = false;
    SkipSeparator(points, pos);
  }
  // Without a single pair there is no subpath to close. A list that broke off at an error is still
  // closed around the pairs drawn.
  if (close && !first) sink.Close();
  return good;
}
