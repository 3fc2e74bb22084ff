/*
 * Checks how PenPalette turns colours into pen numbers: a colour close to one already held shares
 * its pen, another takes the next number until the pens run out, and from then on the nearest pen
 * serves, with one warning. The result depends on the order of the PenFor calls, so the cases
 * start from a fresh palette.
 */
#include "drawing/model/PenPalette.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// $00BBGGRR from #rrggbb.
constexpr std::uint32_t Rgb(std::uint32_t rgb) { return ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >> 16); }

TEST(PenPalette, ColoursAPersonCallsOneAreOnePen) {
  struct Case {
    const char* what;
    std::uint32_t a, b;
    bool same;
  };
  const Case cases[] = {
      {"near-blacks of a converter", Rgb(0x000000), Rgb(0x231f20), true},
      {"black and a near-black", Rgb(0x000000), Rgb(0x1a1a1a), true},
      {"black and a dark grey", Rgb(0x000000), Rgb(0x262626), false},
      {"blue and violet", Rgb(0x0000ff), Rgb(0x8000ff), false},
      {"two mid greys", Rgb(0x808080), Rgb(0x999999), true},
      {"red and orange", Rgb(0xff0000), Rgb(0xff8000), false},
      {"two reds", Rgb(0xff0000), Rgb(0xf01010), true},
      {"lime and chartreuse", Rgb(0x00ff00), Rgb(0x80ff00), false},
      {"matplotlib's blue and orange", Rgb(0x1f77b4), Rgb(0xff7f0e), false},
      {"blue and navy", Rgb(0x0000ff), Rgb(0x000080), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PenPalette p;
    Warnings w;
    EXPECT_EQ(p.PenFor(c.a, w), 0);
    // The first colour gets pen 0, so a 0 here means that the second shares it. Black with
    // 0x1a1a1a and with 0x262626 hold the limit from both sides.
    EXPECT_EQ(p.PenFor(c.b, w) == 0, c.same);
    EXPECT_TRUE(w.texts.empty());
  }
}

// Lab of sRGB red is (53.24, 80.09, 67.20), of lime (87.73, -86.18, 83.18).
TEST(PenPalette, DifferencesAreDistancesInLab) {
  EXPECT_NEAR(ColourDifference(Rgb(0xffffff), Rgb(0xffffff)), 0, 1e-9);
  // Black and white have no colour part, so the whole distance is lightness, from 0 to 100.
  EXPECT_NEAR(ColourDifference(Rgb(0x000000), Rgb(0xffffff)), 100, 0.01);
  // With the Lab values above, the root of 34.49^2 + 166.27^2 + 15.98^2 is about 170.56, inside
  // the tolerance.
  EXPECT_NEAR(ColourDifference(Rgb(0xff0000), Rgb(0x00ff00)), 170.58, 0.05);
}

TEST(PenPalette, PensPastTheLimitTakeTheNearestWithOneWarning) {
  PenPalette p;
  Warnings w;
  std::vector<std::uint8_t> pens;
  // 20 colours far apart: the first 16 get a pen of their own.
  const std::uint32_t colours[] = {0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0xff00ff, 0x00ffff, 0x000000,
                                   0x808080, 0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080,
                                   0xff8000, 0x8000ff, 0x0080ff, 0xff0080, 0x80ff00, 0x00ff80};
  for (std::uint32_t c : colours) pens.push_back(p.PenFor(Rgb(c), w));
  EXPECT_EQ(p.Count(), kMaxPens);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(pens[i], i);
  // Four colours come too late, yet the text appears once.
  EXPECT_EQ(w.texts, std::vector<std::string>{"more than 16 colours: the others are drawn with the nearest pen"});
  EXPECT_EQ(p.Taken().size(), kMaxPens);
}

TEST(PenPalette, OnePenIsNoneListed) {
  PenPalette p;
  Warnings w;
  p.PenFor(Rgb(0xff0000), w);
  // This red is near enough to share the first one's pen, so one pen is in use, and Taken gives an
  // empty list rather than one entry.
  p.PenFor(Rgb(0xfe0101), w);
  EXPECT_TRUE(p.Taken().empty());
}

TEST(PenPalette, NamesAndPaper) {
  EXPECT_EQ(ColourName(Rgb(0xff0000)), "red");
  EXPECT_EQ(ColourName(Rgb(0xff8000)), "#ff8000");
  EXPECT_FALSE(ShowsOnPaper(Rgb(0xffffff)));
  // Near-white counts as paper as well; yellow, though bright, does not.
  EXPECT_FALSE(ShowsOnPaper(Rgb(0xfafafa)));
  EXPECT_TRUE(ShowsOnPaper(Rgb(0xffff00)));
  EXPECT_TRUE(ShowsOnPaper(Rgb(0xc0c0c0)));
}

}  // namespace
