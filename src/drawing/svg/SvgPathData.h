#pragma once
// Path data and point lists as SVG reads them. Every command, absolute and relative, with implicit
// repeats (pairs after a moveto are linetos), numbers packed without separators and arc flags
// packed as single digits. Data that does not begin with a moveto draws nothing. At a syntax error
// the path ends at its last good segment.
#include <string_view>

#include "drawing/svg/SvgPathSink.h"

// False when the data has an error; what came before it has been drawn.
bool DrawPathData(std::string_view d, SvgPathSink& sink);
// The points of a polyline or polygon (closed when `close`). An odd last coordinate is dropped;
// false when the list has an error or an odd count, the pairs before it drawn.
bool DrawPoints(std::string_view points, SvgPathSink& sink, bool close);
