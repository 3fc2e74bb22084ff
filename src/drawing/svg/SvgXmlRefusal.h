#pragma once
// Where and why the XML parser stopped, in this reader's words: one line, "line L, column C:
// malformed SVG: ...". The words and the places are this program's own, kept as they were before
// expat read the files (after the token being read, where that is what a reader would look at),
// so a refusal reads the same whichever parser found it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How the file's bytes count as characters for the column: UTF-8 (UTF-16 units, as the columns
// were counted before), one byte a character, or UTF-16.
enum class XmlUnits { Utf8, Byte, Utf16Le, Utf16Be };

XmlUnits UnitsOf(std::string_view bytes, std::string_view declaredEncoding);

// "line L, column C: " of the byte offset; lines end at LF, CR LF or a lone CR, columns from 0.
std::string PlaceOf(std::string_view bytes, std::size_t offset, XmlUnits units);

// Text of the file quoted in a message: one line, control characters shown by their codes, at
// most 200 characters.
std::string Readable(std::string_view utf8);

struct XmlStop {
  int code = 0;            // expat's XML_Error
  std::size_t offset = 0;  // the byte where it stopped
  // The namespace prefixes bound where it stopped, for naming the one that is not.
  std::vector<std::string> prefixes;
};

// The refusal of an XML error, place included.
std::string XmlRefusal(std::string_view bytes, XmlUnits units, const XmlStop& stop);
