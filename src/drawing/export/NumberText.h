#pragma once
// Numbers as plotter files write them: fixed point with a point, whatever the locale, trailing
// zeros dropped, and no "-0".
#include <string>

// v with at most decimals digits after the point.
void AppendNumber(std::string& out, double v, int decimals);
// The same into a buffer of kNumberChars at least; the end of what was written.
inline constexpr int kNumberChars = 400;
char* WriteNumber(char* to, double v, int decimals);
std::string NumberText(double v, int decimals = 3);
// The fewest decimals, from least on, that write a value of unit units within a quarter of the
// distance between two points stepSize units apart.
int DecimalsFor(double stepSize, int least);
