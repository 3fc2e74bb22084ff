#pragma once
// A character's glyph in a face, composed through the character table; nothing when no face has
// the character.
#include <optional>

#include "drawing/text/Faces.h"
#include "drawing/text/GlyphShape.h"

std::optional<GlyphShape> ComposeGlyph(Face face, char32_t code);
