#include "platform/qt/ScreenImage.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::uint32_t ToScreen(std::uint32_t c) {
  return 0xFF000000u | (c & 0x00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
}

std::uint32_t* ScreenRow(QImage& screen, int y) { return reinterpret_cast<std::uint32_t*>(screen.scanLine(y)); }

// Converts n pixels where any of them differs, and tells whether one did. The comparison only
// reads: most of a redrawn rectangle is what the screen already holds, and its lines stay clean.
// Both loops are branch-free, so that the compiler vectorises them.
bool ConvertSpan(const TColor* __restrict src, std::uint32_t* __restrict dst, int n) {
  std::uint32_t diff = 0;
  for (int x = 0; x < n; ++x) diff |= ToScreen(src[x]) ^ dst[x];
  if (diff == 0) return false;
  for (int x = 0; x < n; ++x) dst[x] = ToScreen(src[x]);
  return true;
}

// Tiles in one row of tiles: a surface is at most 32767 pixels wide.
constexpr std::size_t kMaxTileRow = 32767 / kChangeTileColumns + 1;

}  // namespace

void ToScreenFormat(const TBitmap& surface, const QRect& r, QImage& screen) {
  // The bounds in locals: read through r, they would be read again after every store.
  const int left = r.left(), width = r.width(), top = r.top(), bottom = r.bottom();
  for (int y = top; y <= bottom; ++y) {
    const TColor* __restrict src = surface.scanline(y) + left;
    std::uint32_t* __restrict dst = ScreenRow(screen, y) + left;
    for (int x = 0; x < width; ++x) dst[x] = ToScreen(src[x]);
  }
}

__attribute__((target_clones("avx2", "default"))) void ChangedParts(const TBitmap& surface, const TRect& r,
                                                                    QImage& screen, QRegion& changed) {
  const TRect c = Intersect(r, TRect{0, 0, surface.Width(), surface.Height()});
  if (c.IsEmpty()) return;
  // Row by row through a row of tiles, each row whole, so that the reads run on in memory order;
  // a tile at a time would jump to the next row every few cache lines.
  const int firstTile = c.Left / kChangeTileColumns;
  const int tiles = (c.Right - 1) / kChangeTileColumns + 1 - firstTile;
  for (int top = c.Top - c.Top % kChangeTileRows; top < c.Bottom; top += kChangeTileRows) {
    const int y0 = std::max(top, c.Top), y1 = std::min(top + kChangeTileRows, c.Bottom);
    std::bitset<kMaxTileRow> differs;  // a bit for each tile of the row
    for (int y = y0; y < y1; ++y) {
      const TColor* src = surface.scanline(y);
      std::uint32_t* dst = ScreenRow(screen, y);
      for (int t = 0; t < tiles; ++t) {
        const int x0 = std::max((firstTile + t) * kChangeTileColumns, c.Left);
        const int x1 = std::min((firstTile + t + 1) * kChangeTileColumns, c.Right);
        if (ConvertSpan(src + x0, dst + x0, x1 - x0)) differs.set(std::size_t(t));
      }
    }
    // Changed tiles next to each other become one rectangle.
    for (int t = 0; t < tiles;) {
      if (!differs.test(std::size_t(t))) {
        ++t;
        continue;
      }
      const int first = t;
      while (t < tiles && differs.test(std::size_t(t))) ++t;
      const int x0 = std::max((firstTile + first) * kChangeTileColumns, c.Left);
      const int x1 = std::min((firstTile + t) * kChangeTileColumns, c.Right);
      changed += QRect(x0, y0, x1 - x0, y1 - y0);
    }
  }
}
