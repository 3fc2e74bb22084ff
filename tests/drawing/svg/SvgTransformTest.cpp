#include "drawing/svg/SvgTransform.h"

#include <gtest/gtest.h>

#include "drawing/svg/SvgTestSupport.h"
#include "drawing/svg/SvgViewport.h"

namespace {

// Where the transform list puts (10, 0); "-" when the text is not a transform list.
std::string Mapped(const char* text) {
  Affine m;
  if (!ParseTransformList(text, m)) return "-";
  return PointText(m.Map({10, 0}));
}

TEST(SvgTransform, EveryFormAndListSyntax) {
  static const struct {
    const char* text;
    const char* mapped;
  } cases[] = {
      {"translate(5)", "15,0"},
      {"translate(5,7)", "15,7"},
      {"translate(5 7)", "15,7"},
      {"scale(2)", "20,0"},
      {"scale(2,3)", "20,0"},
      {"rotate(90)", "0,10"},  // clockwise on the screen
      {"rotate(90 10 10)", "20,10"},
      {"skewY(45)", "10,10"},
      {"skewX(45)", "10,0"},
      {"matrix(0 1 -1 0 3 4)", "3,14"},
      {"translate(1,0)scale(2)", "21,0"},     // no blank between them
      {"translate(1,0) , scale(2)", "21,0"},  // a comma between them
      {"scale(2) translate(1,0)", "22,0"},    // the last applies first
      {"  rotate( 90 ) ", "0,10"},
      {"translate(1e1 -1e1)", "20,-10"},
      // The CSS property's syntax.
      {"translate(5px, 7px)", "15,7"},
      {"rotate(0.25turn)", "0,10"},
      {"translateX(5px)", "15,0"},
      {"scaleY(3)", "10,0"},
      {"skew(0deg, 45deg)", "10,10"},
      {"none", "10,0"},
      // Not a list: the attribute is as if not given.
      {"", "-"},
      {"rotate(90", "-"},
      {"rotate(1 2)", "-"},
      {"scale()", "-"},
      {"spin(90)", "-"},
      {"translate(5%)", "-"},
      {"matrix(1 0 0 1 0)", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(Mapped(c.text), c.mapped) << c.text;
}

TEST(SvgViewport, ViewBoxesFitByEveryAlignment) {
  const SvgViewBox box{0, 0, 10, 20};  // into a 100 x 100 viewport: fits by height, scale 5 (meet) or 10 (slice)
  static const struct {
    const char* ratio;
    const char* corner;  // where the view box's (10, 20) goes
    const char* origin;  // where its (0, 0) goes
  } cases[] = {
      {"", "75,100", "25,0"},
      {"xMidYMid meet", "75,100", "25,0"},
      {"xMinYMin", "50,100", "0,0"},
      {"xMaxYMax", "100,100", "50,0"},
      {"none", "100,100", "0,0"},
      {"xMidYMid slice", "100,150", "0,-50"},
      {"xMinYMin slice", "100,200", "0,0"},
      {"xMaxYMax slice", "100,100", "0,-100"},
      {"defer xMinYMax meet", "50,100", "0,0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    SvgAspectRatio r;
    if (*c.ratio) {
      ASSERT_TRUE(ParseAspectRatio(c.ratio, r));
    }
    const Affine m = ViewBoxTransform(box, r, 100, 100);
    EXPECT_EQ(PointText(m.Map({10, 20})), c.corner);
    EXPECT_EQ(PointText(m.Map({0, 0})), c.origin);
  }
  SvgAspectRatio r;
  EXPECT_FALSE(ParseAspectRatio("xMidYmid", r));
  EXPECT_FALSE(ParseAspectRatio("none meet slice", r));
  SvgViewBox b;
  EXPECT_TRUE(ParseViewBox("0,0 , 10 20", b));
  EXPECT_FALSE(ParseViewBox("0 0 -10 20", b));
  EXPECT_FALSE(ParseViewBox("0 0 10", b));
}

}  // namespace
