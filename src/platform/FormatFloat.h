#pragma once
// Number formatting by picture: "0" a digit always shown, "#" a digit shown when significant,
// "." the decimal point, written as '.' whatever the system locale says.
// Examples: FormatFloat("0.0##", -0.025) == "-0.025", FormatFloat("##0.###", 57) == "57".
#include <string>
#include <string_view>

std::string FormatFloat(std::string_view picture, double value);
