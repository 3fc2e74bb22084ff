/*
 * Checks how the strokes of an SVG drawing are shared out among pens by colour. Svg() wraps each
 * row's shapes in a document, and ExpectPens takes the table: the document, a pen number for each
 * stroke, the pens' colours and the reason for the row. The numbers index the colour list from 0,
 * and both lists stay empty when one pen draws everything.
 */
#include <gtest/gtest.h>

#include "drawing/support/PenReadings.h"

namespace {

// The body is pasted in as it is, so it must be well-formed markup. Single-quoted attributes need
// no escapes in the rows' string literals.
std::string Svg(const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>" + body + "</svg>";
}

TEST(SvgPens, AShapesPenIsItsStrokeElseItsFill) {
  // Pen numbers follow the strokes as returned, not the file: the blue rect stands between two red
  // paths, yet its row reads {0, 0, 1}. The letter A gives three strokes, hence three zeros before
  // the black path's 1.
  ExpectPens(
      {
          {Svg("<path d='M0 0H100' stroke='red'/><path d='M0 50H100' stroke='#ff0000'/>"),
           {},
           {},
           "one colour: one pen"},
          {Svg("<path d='M0 0H100' stroke='red'/><rect x='10' y='10' width='20' height='20' fill='blue'/>"
               "<path d='M0 90H100' stroke='rgb(255,0,0)'/>"),
           {0, 0, 1},
           {"red", "blue"},
           "stroke colour; fill colour of a shape only filled (strokes come first once hidden)"},
          {Svg("<rect width='50' height='50' fill='blue' stroke='green'/><path d='M0 90H100' stroke='black'/>"),
           {0, 1},
           {"green", "black"},
           "filled and stroked: the stroke's colour"},
          {Svg("<defs><linearGradient id='g'><stop offset='0' stop-color='red' stop-opacity='0'/>"
               "<stop offset='1' stop-color='#ff8000'/></linearGradient></defs>"
               "<rect width='50' height='50' fill='url(#g)'/><path d='M0 90H100' stroke='black'/>"),
           {0, 1},
           {"#ff8000", "black"},
           "a gradient: its first stop that shows"},
          {Svg("<g color='hsl(240, 100%, 50%)'><path d='M0 0H100' stroke='currentColor'/></g>"
               "<path d='M0 90H100' stroke='black'/>"),
           {0, 1},
           {"blue", "black"},
           "currentColor resolved"},
          {Svg("<path d='M0 0H100' stroke='black'/><path d='M0 50H100' stroke='#231f20'/>"
               "<path d='M0 90H100' stroke='#1a1a1a'/>"),
           {},
           {},
           "a converter's near-blacks: one pen"},
          {Svg("<rect width='100' height='100' fill='white'/><path d='M0 0H100' stroke='black'/>"
               "<path d='M0 90H100' stroke='#1f77b4'/>"),
           {0, 1},
           {"black", "#1f77b4"},
           "a white background is not plotted",
           {"white is not plotted: the paper would not show it"}},
          {Svg("<text x='10' y='50' font-size='20' fill='red'>A</text><path d='M0 90H100' stroke='black'/>"),
           {0, 0, 0, 1},
           {"red", "black"},
           "text as shapes"},
      },
      DrawingFormat::Svg);
}

}  // namespace
