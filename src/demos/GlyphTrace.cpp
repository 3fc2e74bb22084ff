// STUB: to be replaced.
#include "demos/GlyphTrace.h"

#include "app/Machine.h"

const Tdemotext demotexts[5] = {{-150, -300, 40, "Quarvilo simulator"},
                                {-150, -240, 40, "Velnora Software"},
                                {-150, -180, 30, "august 2023"},
                                {-150, 40, 30, "www.velnora.example"},
                                {0, 300, 30, " "}};

void CreateGlyphMap(Machine& m) { m.demo.glyphMap = std::make_unique<TBitmap>(60, 60); }
void FreeGlyphMap(Machine& m) { m.demo.glyphMap.reset(); }
void WriteLine(Machine&, std::uint8_t) {}
void RenderGlyph(TBitmap&, char) {}
bool FindStart(TBitmap&, GlyphPoint&) { return false; }
bool FollowPixel(TBitmap&, GlyphPoint&, std::uint8_t&) { return false; }
void TraceGlyph(Machine&, std::int16_t, std::int16_t) {}
