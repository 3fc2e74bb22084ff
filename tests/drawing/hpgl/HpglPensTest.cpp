#include <gtest/gtest.h>

#include "drawing/support/PenReadings.h"

namespace {

const std::string kOutOfRange = "HPGL: a pen number beyond 0 to 255 is ignored";

TEST(HpglPens, SpSelectsAPenAndPcItsColour) {
  ExpectPens(
      {
          {"IN;SP1;PA0,0;PD600,0;PU;PA0,600;PD600,600;", {}, {}, "one pen: none listed"},
          {"IN;SP1;PA0,0;PD600,0;SP2;PD600,600;SP1;PU0,0;PD0,600;",
           {0, 1, 0},
           {"black", "red"},
           "a change of pen ends the stroke; pens in the order of first use"},
          {"IN;SP3;PA0,0;PD600,0;SP5;PD600,600;SP8;PD0,600;",
           {0, 1, 2},
           {"green", "blue", "orange"},
           "default colours"},
          {"IN;PC2,255,128,0;SP2;PA0,0;PD600,0;SP1;PD600,600;PC1,0,0,255;PD0,600;",
           {0, 1, 2},
           {"#ff8000", "black", "blue"},
           "PC sets a pen's colour, the one in the holder too"},
          {"IN;PC2,0,0,0;SP1;PA0,0;PD600,0;SP2;PD600,600;", {}, {}, "two pens of one colour are one pen"},
          {"IN;PC2,30,30,30;SP1;PA0,0;PD600,0;SP2;PD600,600;", {}, {}, "a near-black is black"},
          {"IN;SP1;PA0,0;PD600,0;SP0;PD600,600;PU;SP2;PD0,600;",
           {0, 1},
           {"black", "red"},
           "SP0: no pen, nothing drawn until the next SP"},
          {"IN;SP1;PA0,0;PD600,0;SP;PD600,600;PU;SP2;PD0,600;", {0, 1}, {"black", "red"}, "SP alone is SP0"},
          {"IN;SP2;PA0,0;PD600,0;SP-1;PD600,600;SP300;PD0,600;SP1;PD0,0;",
           {0, 1},
           {"red", "black"},
           "pen numbers out of range leave the pen as it was",
           {kOutOfRange}},
          {"IN;PC2,300,0,-5;SP2;PA0,0;PD600,0;SP1;PD600,600;",
           {0, 1},
           {"red", "black"},
           "a colour out of range",
           {"HPGL PC: a colour beyond 0 to 255 is taken as the nearest within"}},
          {"IN;SP1;PA0,0;PD600,0;SP2;PD600,600;PC3,255,255,255;SP3;PD0,600;",
           {0, 1},
           {"black", "red"},
           "a white pen is not plotted",
           {"white is not plotted: the paper would not show it"}},
      },
      DrawingFormat::Hpgl);
}

}  // namespace
