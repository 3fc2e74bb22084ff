#pragma once
// Accents, bars and the other marks that compose a character from its base glyph (CharTable.h).
#include "drawing/text/CharTable.h"
#include "drawing/text/GlyphShape.h"

void ApplyMark(GlyphShape& glyph, Mark mark);
void AddBar(GlyphShape& glyph, const Bar& bar);
