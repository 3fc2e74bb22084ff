/*
 * Fills the XML parser's table for an encoding it does not know itself, by having iconv decode
 * each byte value alone. An encoding in which some byte only begins a character is refused.
 */
#include "drawing/svg/SvgXmlEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

int OneByteEncoding(void*, const XML_Char* name, XML_Encoding* info) {
  // Naming the byte order keeps iconv from putting a byte order mark before the character.
  const iconv_t cd = iconv_open("UTF-32LE", name);
  if (cd == iconv_t(-1)) return XML_STATUS_ERROR;
  bool oneByte = true;
  for (int b = 0; b < 256 && oneByte; ++b) {
    char in = char(b);
    unsigned char out[8] = {};
    char* inp = &in;
    char* outp = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh state for each byte
    const std::size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    if (done == std::size_t(-1) && inLeft == 1) oneByte = errno == EILSEQ;  // EINVAL: a lead byte
    // A byte without a character is marked -1, malformed to the parser, and does not rule out the
    // encoding.
    if (done == std::size_t(-1) || inLeft != 0) info->map[b] = -1;
    else if (sizeof out - outLeft != 4) oneByte = false;  // one byte, several characters
    else
      info->map[b] = int(std::uint32_t(out[0]) | std::uint32_t(out[1]) << 8 | std::uint32_t(out[2]) << 16 |
                         std::uint32_t(out[3]) << 24);
  }
  iconv_close(cd);
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return oneByte ? XML_STATUS_OK : XML_STATUS_ERROR;
}
