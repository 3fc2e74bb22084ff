#include "drawing/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

bool IsGzip(std::string_view bytes) { return bytes.size() >= 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b'; }

namespace {

struct Inflater {
  z_stream z{};
  bool open = false;
  Inflater() { open = inflateInit2(&z, 16 + MAX_WBITS) == Z_OK; }  // 16: a gzip header and trailer
  ~Inflater() {
    if (open) inflateEnd(&z);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
};

constexpr std::size_t kChunk = 1 << 16;

}  // namespace

std::string Gunzip(std::string_view bytes, std::size_t limit, std::string& out) {
  out.clear();
  Inflater in;
  if (!in.open) return "cannot be unpacked: out of memory";
  in.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  in.z.avail_in = uInt(bytes.size());  // the file is at most 64 MiB
  for (;;) {
    // One byte past the limit tells a file that is too large from one that just fits.
    const std::size_t room = std::min(kChunk, limit + 1 - out.size());
    const std::size_t had = out.size();
    out.resize(had + room);
    in.z.next_out = reinterpret_cast<Bytef*>(out.data() + had);
    in.z.avail_out = uInt(room);
    const int r = inflate(&in.z, Z_NO_FLUSH);
    out.resize(had + room - in.z.avail_out);
    if (out.size() > limit) {
      std::string().swap(out);
      return "larger than 64 MiB unpacked";
    }
    if (r == Z_STREAM_END) {
      // Members one after the other unpack as one; what follows the last may be padding.
      if (in.z.avail_in == 0 || in.z.next_in[0] != 0x1f) return {};
      if (inflateReset(&in.z) != Z_OK) return "the gzip data is damaged";
      continue;
    }
    if (r == Z_BUF_ERROR && in.z.avail_in == 0) return "the gzip data is cut short";
    if (r != Z_OK) return std::string("the gzip data is damaged") + (in.z.msg ? std::string(": ") + in.z.msg : "");
  }
}
