#include "drawing/text/FaceData.h"

#include <array>

#include "hershey/JhfTexts.h"

namespace {

constexpr int kGreek = kFaceCount, kCyrillic = kFaceCount + 1;

struct FaceSource {
  const char* jhf;
  double slant;
  bool heavy;
};

// In the order of Face, then the Greek and the Cyrillic face. The italic slants are the lean of
// the capital I's stem (timesi: 6 units over 21) and of the script's downstrokes.
constexpr FaceSource kSources[kFaceCount + 2] = {
    {kJhf_futural, 0, false}, {kJhf_futuram, 0, true},    {kJhf_timesr, 0, false},    {kJhf_timesi, 0.28, false},
    {kJhf_timesrb, 0, true},  {kJhf_timesib, 0.28, true}, {kJhf_scripts, 0.3, false}, {kJhf_gothiceng, 0, true},
    {kJhf_rowmans, 0, false}, {kJhf_greeks, 0, false},    {kJhf_cyrillic, 0, false},
};

const std::array<FaceData, kFaceCount + 2>& AllFaces() {
  static const std::array<FaceData, kFaceCount + 2> faces = [] {
    std::array<FaceData, kFaceCount + 2> f;
    for (std::size_t i = 0; i < f.size(); ++i)
      f[i] = FaceData{ParseJhf(kSources[i].jhf), kSources[i].slant, kSources[i].heavy};
    return f;
  }();
  return faces;
}

}  // namespace

const FaceData& DataOf(Face face) { return AllFaces()[std::size_t(face)]; }

const FaceData& DataOf(Face face, Alphabet alphabet) {
  switch (alphabet) {
    case Alphabet::Greek: return AllFaces()[kGreek];
    case Alphabet::Cyrillic: return AllFaces()[kCyrillic];
    case Alphabet::CyrillicLatin: return DataOf(Face::Serif);
    case Alphabet::Latin: break;
  }
  return DataOf(face);
}
