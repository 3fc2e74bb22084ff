// The hiding stage on scenes no reader would give: fills, strokes and lines with coordinates,
// widths and miter limits small, huge, tiny or not finite, clips of clips, hatching at any angle,
// as the bytes choose. It must end with finite lines inside the scene's reach, never loop, and
// never meet the polygon library's range.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

#include "drawing/occlude/Occlusion.h"
#include "fuzz/FuzzTarget.h"

namespace {

double Number(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return in.ConsumeIntegralInRange(-100, 100);
    case 1: return in.ConsumeFloatingPointInRange(-1e15, 1e15);
    case 2: return in.ConsumeIntegralInRange(-3, 3) * std::ldexp(1.0, in.ConsumeIntegralInRange(-1074, 60));
    default: return in.ConsumeFloatingPoint<double>();
  }
}

std::vector<OcclusionPath> Paths(FuzzedDataProvider& in) {
  std::vector<OcclusionPath> out(in.ConsumeIntegralInRange(0, 3));
  for (OcclusionPath& p : out) {
    const int n = in.ConsumeIntegralInRange(1, 12);
    for (int i = 0; i < n; ++i) {
      const double x = Number(in);
      p.points.push_back({x, Number(in)});
    }
    p.closed = in.ConsumeBool();
    if (p.closed) p.points.push_back(p.points.front());
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  OcclusionScene scene;
  scene.tolerance = std::abs(Number(in));
  const int clips = in.ConsumeIntegralInRange(0, 3);
  for (int c = 0; c < clips; ++c) {
    OcclusionClip clip;
    clip.shapes.push_back({Paths(in), in.ConsumeBool(), in.ConsumeIntegralInRange(-1, c - 1)});
    clip.within = in.ConsumeIntegralInRange(-1, c - 1);
    scene.clips.push_back(std::move(clip));
    scene.chains.push_back({c, in.ConsumeIntegralInRange(-1, c - 1)});
  }
  while (in.remaining_bytes() > 0 && scene.items.size() < 40) {
    OcclusionItem& item = scene.items.emplace_back();
    item.kind = OcclusionItem::Kind(in.ConsumeIntegralInRange(0, 2));
    item.area = Paths(in);
    item.lines = in.ConsumeBool() ? item.area : Paths(in);
    item.rgb = in.ConsumeBool() ? 0xFFFFFF : in.ConsumeIntegralInRange(0, 3);
    item.opaque = in.ConsumeBool();
    item.evenOdd = in.ConsumeBool();
    item.width = Number(in);
    item.join = OcclusionJoin(in.ConsumeIntegralInRange(0, 2));
    item.cap = OcclusionCap(in.ConsumeIntegralInRange(0, 2));
    item.miterLimit = Number(in);
    item.clip = in.ConsumeIntegralInRange(-1, clips - 1);
  }
  HidingOptions options;
  options.hatch = in.ConsumeBool();
  options.hatchSpacing = in.ConsumeFloatingPointInRange(0.5, 100.0);
  options.hatchAngle = in.ConsumeFloatingPointInRange(-360.0, 360.0);
  const OcclusionResult r = Occlude(scene, options);
  for (const OccludedLine& l : r.lines)
    for (const PointF& p : l.points)
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) Fault("a line's point is not finite", "");
  if (!std::isfinite(r.plottedLength) || !std::isfinite(r.hiddenLength)) Fault("the lengths are not finite", "");
  return 0;
}
