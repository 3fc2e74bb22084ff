#pragma once
// SVG's conditional processing attributes, on any element and for <switch>'s choice among its
// children: systemLanguage holds when one of its languages is one of the user's or begins with one
// and a '-'; requiredFeatures only when every feature it names is one that is plotted;
// requiredExtensions never, as this reader knows none. An empty list holds for none of them.
#include <span>
#include <string>

#include "drawing/svg/SvgDocument.h"

bool ConditionsHold(const SvgDocument& doc, int element, std::span<const std::string> languages);
