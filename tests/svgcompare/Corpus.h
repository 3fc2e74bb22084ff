#pragma once
// The committed corpus of SVG files compared with librsvg, and the list of files on which the
// reader is known to differ from it, each with the reason.
#include <map>
#include <string>
#include <vector>

#include "drawing/model/Result.h"

// The corpus's files as paths relative to its folder ("debian/x.svg"), sorted.
std::vector<std::string> CorpusFiles(const std::string& folder);

// The list's lines "FILE REASON..." (a line starting with '#' is a comment); file to reason.
using KnownDifferences = std::map<std::string, std::string>;
Result<KnownDifferences> ReadKnownDifferences(const std::string& path);

Result<std::string> ReadWhole(const std::string& path);
