#pragma once
// SVG's conditional processing attributes, on any element and for <switch>'s choice among its
// children: systemLanguage holds when one of its languages is one of the user's or begins with one
// and a '-'; requiredFeatures only when every feature it names is one that is plotted;
// requiredExtensions never, as this reader knows none. An empty list holds for none of them.
#include <span>
#include <string>
#include <vector>

#include "drawing/svg/SvgDocument.h"

bool ConditionsHold(const SvgDocument& doc, int element, std::span<const std::string> languages);

// The user's languages, most wanted first, as the C library's message catalogues take them from
// the environment (env names a variable's value, nullptr when unset): LANGUAGE's list, unless the
// locale is C or POSIX, and then the language of the first set of LC_ALL, LC_MESSAGES and LANG.
// Each is the language code of an entry ("de" of "de_AT.UTF-8@euro"), once.
std::vector<std::string> UserLanguages(const char* (*env)(const char*));
