#pragma once
// Transform lists: SVG's attribute syntax (matrix, translate, scale, rotate with or without a
// centre, skewX, skewY; blanks and commas between) and CSS's property syntax (the same functions
// with units, translateX/Y, scaleX/Y, skew, "none"). Applied left to right, as SVG composes them.
#include <string_view>

#include "drawing/model/Affine.h"

// False when the text is not a transform list; out is then untouched.
bool ParseTransformList(std::string_view text, Affine& out);
