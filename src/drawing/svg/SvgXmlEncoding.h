#pragma once
// The encodings that expat does not know itself (it knows UTF-8, UTF-16, ISO-8859-1 and
// US-ASCII): any one-byte encoding that the C library's iconv converts, such as windows-1252 or
// KOI8-R, through expat's table of 256 characters. Others stay unknown and the file is refused.
#include <expat.h>

// An XML_UnknownEncodingHandler.
int OneByteEncoding(void* data, const XML_Char* name, XML_Encoding* info);
