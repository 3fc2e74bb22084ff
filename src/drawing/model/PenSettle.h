#pragma once
// The pens of fitted strokes put in order: only those a stroke uses, numbered in the order of
// their first use; the strokes of a colour the paper would not show (white) left out with one
// warning each, unless nothing else would be left; and a drawing left with one pen shown, or none,
// listing none: it is plotted as one pen.
#include "drawing/model/Pens.h"
#include "drawing/model/Strokes.h"
#include "drawing/model/Warnings.h"

void SettlePens(Strokes& strokes, Pens& pens, Warnings& warnings);
