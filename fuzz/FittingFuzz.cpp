// The fitting and the plan on outlines no reader would give yet: any pieces after a first move,
// with coordinates and sweeps small, large, tiny or not finite, as the bytes choose. The outline
// is fitted or refused in one clear line; fitted strokes and their plans keep their rules.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "drawing/Fitting.h"
#include "drawing/model/Limits.h"
#include "fuzz/DrawingChecks.h"
#include "fuzz/FuzzTarget.h"

namespace {

double Number(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: return in.ConsumeIntegralInRange(-1000, 1000);
    case 1: return in.ConsumeFloatingPointInRange(-kMaxCoordinate, kMaxCoordinate);
    case 2: return in.ConsumeIntegralInRange(-3, 3) * std::ldexp(1.0, in.ConsumeIntegralInRange(-1074, 30));
    case 3: return in.ConsumeIntegralInRange(-64, 64) * (std::numbers::pi / 8);  // sweeps of whole turns and parts
    default: return in.ConsumeFloatingPoint<double>();                           // anything, the infinities and NaN too
  }
}

PointF Point(FuzzedDataProvider& in) {
  const double x = Number(in);
  return {x, Number(in)};
}

Outline OutlineOf(FuzzedDataProvider& in) {
  Outline o;
  o.MoveTo(Point(in));
  while (in.remaining_bytes() > 0 && o.Vertices() <= kMaxPoints) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0: o.MoveTo(Point(in)); break;
      case 1: o.LineTo(Point(in)); break;
      case 2: {
        const PointF c1 = Point(in), c2 = Point(in);
        o.CubicTo(c1, c2, Point(in));
        break;
      }
      default: {
        const PointF centre = Point(in);
        const double sweep = Number(in);
        o.ArcTo(centre, sweep, Point(in));
      }
    }
  }
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const Result<Strokes> fitted = FitOutline(OutlineOf(in));
  if (!fitted) return CheckMessage("refusal", fitted.reason()), 0;
  CheckStrokes(*fitted);
  CheckPlans(*fitted, StartOf(AsText(data, size)));
  return 0;
}
