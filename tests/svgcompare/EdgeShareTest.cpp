// Our ink, with covered lines hidden, against the edges of librsvg's picture over both corpora:
// one line of figures a file. The corpus as a whole is not held to a share; what is held is that
// a white background's outline is gone and that a line hidden under a square is not plotted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "Corpus.h"
#include "EdgeShare.h"

namespace {

constexpr double kHiddenLineShare = 0.05;

// A Graphviz diagram: a white polygon as its background, covering the page.
bool HasWhiteBackground(const std::string& svg) { return svg.find("<polygon fill=\"white\"") != std::string::npos; }

TEST(InkOffEdges, EachFileOfBothCorpora) {
  for (const std::string folder : {GRYX_SVG_CORPUS, GRYX_SVG_TEXT_CORPUS}) {
    for (const std::string& name : CorpusFiles(folder)) {
      // Named with the corpus's folder: both corpora have debian/ and own/.
      const std::string file = folder.substr(folder.rfind('/') + 1) + "/" + name;
      const Result<std::string> bytes = ReadWhole(folder + "/" + name);
      ASSERT_TRUE(bytes.ok()) << bytes.reason();
      const EdgeShare s = InkOffEdges(*bytes);
      if (!s.failure.empty()) {
        std::printf("share of ink off librsvg's edges: none (%s) %s\n", s.failure.c_str(), file.c_str());
        continue;
      }
      // In tenths of a percent by hand: the program's locale may write a decimal comma.
      const long tenths = std::lround(1000 * s.Share());
      std::printf("share of ink off librsvg's edges: %ld.%ld %% %s\n", tenths / 10, tenths % 10, file.c_str());
      if (HasWhiteBackground(*bytes)) {
        EXPECT_EQ(s.onFrame, 0) << file << ": ink along the page's border";
      }
    }
  }
}

TEST(InkOffEdges, ALineUnderAnOpaqueSquareIsHidden) {
  const EdgeShare s = InkOffEdges(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
    <line x1="0" y1="50" x2="100" y2="50" stroke="black" stroke-width="0.5"/>
    <rect x="25" y="25" width="50" height="50" fill="#808080"/></svg>)");
  ASSERT_TRUE(s.failure.empty()) << s.failure;
  EXPECT_GT(s.pixels, 0);
  EXPECT_LT(s.Share(), kHiddenLineShare);
}

TEST(EdgesOfPicture, ColourChangesAreEdgesAndNoiseIsNot) {
  QImage page(8, 8, QImage::Format_ARGB32);
  page.fill(Qt::transparent);  // white paper
  for (int y = 0; y < 8; ++y)
    for (int x = 4; x < 8; ++x) page.setPixel(x, y, qRgb(0, 0, 0));
  page.setPixel(1, 1, qRgb(245, 245, 245));  // below the contrast
  // The page's 8 x 8 pixels sit at (2, 2) in the map; the paper round them is white.
  const char* expected[] = {
      "............", "......####..", ".....######.", ".....##..##.", ".....##..##.", ".....##..##.",
      ".....##..##.", ".....##..##.", ".....##..##.", ".....######.", "......####..", "............",
  };
  const InkMap edges = EdgesOfPicture(page, 2);
  ASSERT_EQ(edges.width, 12);
  for (int y = 0; y < edges.height; ++y) {
    std::string row;
    for (int x = 0; x < edges.width; ++x) row += edges.At(x, y) ? '#' : '.';
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }
}

}  // namespace
