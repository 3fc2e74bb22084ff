#pragma once
// Belt marks and pulley spokes: a pure function of the carriage position, drawn on frameMap.
#include <cstdint>
#include <iterator>

#include "platform/Canvas.h"
#include "platform/Rect.h"

class TBitmap;
struct Carriage;
struct PulleySprites;
struct Scene;

struct PulleyCentre {
  std::int32_t x, y;
};
inline constexpr PulleyCentre cornerPulleys[4] = {{40, 40}, {860, 40}, {40, 900}, {860, 900}};
// In gantryMap coordinates; in the picture the centre is (x, y + 400 + posY).
inline constexpr PulleyCentre gantryPulleys[4] = {{68, 50}, {832, 50}, {68, 119}, {832, 119}};
inline constexpr std::uint16_t beltMarks[22] = {200,  206,  600,  606,  1080, 1086, 1480, 1486, 2000, 2006, 2562,
                                                2568, 3124, 3130, 3644, 3650, 4044, 4050, 4524, 4530, 4924, 4930};

// A spoke's end relative to its pulley's centre: s = R(r sin a), c = R(r cos a) with
// a = m x pi x 0.0167, r = 16 on the corner pulleys (m = 0..29), and a = m x pi x 0.0333, r = 7 on
// the gantry pulleys (m = 0..59).
struct SpokeOffset {
  int s, c;
  friend bool operator==(const SpokeOffset&, const SpokeOffset&) = default;
};
SpokeOffset CornerSpokeOffset(int m);
SpokeOffset GantrySpokeOffset(int m);

// Top-left of the mark at distance n along the belt from the pen point, for position (posX, posY).
TPoint BeltMarkPoint(std::int16_t posX, std::int16_t posY, std::uint16_t n);

// The spokes and marks of one carriage position, worked out once so that a redraw in row blocks
// draws them block by block without taking the sines again.
struct BeltParts {
  SpokeOffset corner[2];  // the left pulleys' (turning with posX + posY), the right ones'
  SpokeOffset gantry;
  int cornerStep[2];  // the m of each corner offset, and of the gantry one (SpokeOffset above)
  int gantryStep;
  int gantryTop;  // row of gantryMap's top in the picture, posY + 400
  TPoint marks[std::size(beltMarks)];
};
BeltParts BeltPartsAt(const Carriage& c);

// Each draws what lies in rows of cv.ClipRect and skips the rest; the pen and brush are left as
// a whole drawing leaves them.
void DrawCornerSpokes(TCanvas& cv, const BeltParts& b);
void DrawGantrySpokes(TCanvas& cv, const BeltParts& b);
void DrawBeltMarks(TCanvas& cv, const TBitmap& markMap, const BeltParts& b);
// The same pixels and the same pen, brush and pen position afterwards, from the sprites (by the
// canvas where there is no sprite for an angle, or none at all). The
// pixels are written straight into the bitmap, as the gantry's runs are: cv's listener, which
// frameMap has none of, hears nothing of them.
void DrawCornerSpokes(TCanvas& cv, const BeltParts& b, const PulleySprites& sprites);
void DrawGantrySpokes(TCanvas& cv, const BeltParts& b, const PulleySprites& sprites);

// As a step draws them: from the scene's sprites when it has them.
void DrawCornerSpokes(Scene& s, const Carriage& c);
void DrawGantrySpokes(Scene& s, const Carriage& c);
void DrawBeltMarks(Scene& s, const Carriage& c);
