/*
 * Drives ReadGcodeValue through tables of short texts and checks three results together: the
 * returned message, the value written to v and the position pos. On success the message is empty
 * and pos has moved past the value; on refusal the message carries the place and pos stays where
 * it was. Both tables share one set of parameters, while the last test reads a very long
 * expression with none set.
 */
#include "drawing/gcode/GcodeValue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Parameters as a test sets them: #1 = 2, #2 = 3, #5399 = 1 (so ##5399 is #1).
GcodeParameters SomeParameters() {
  GcodeParameters p;
  p.values[1] = 2;
  p.values[2] = 3;
  // 5399 is also the highest number the reader accepts: the refusal table has #5400 turned down.
  p.values[5399] = 1;
  return p;
}

TEST(GcodeValue, ExpressionsFollowTheLanguagesPrecedenceAndFunctions) {
  static const struct {
    const char* text;
    // Worked out by hand from the grouping: [2 ** 3 ** 2] is 8 ** 2 = 64, where grouping from the
    // right would give 2 ** 9 = 512. [-7 mod 3] is 2 because -7 = -3 * 3 + 2, while std::fmod
    // would give -1. [1 OR 0 XOR 1] is 1 XOR 1 = 0; with XOR binding tighter it would be 1.
    double value;
    const char* why;
  } cases[] = {
      {"12.5", 12.5, "a number"},
      {"-.5", -0.5, "a sign and a fraction"},
      {"#1", 2, "a parameter"},
      {"#3", 0, "a parameter never set reads 0"},
      {"##5399", 2, "a parameter named by a parameter"},
      {"#[#1 - 1]", 2, "a parameter named by an expression"},
      {"-#2", -3, "a sign before a parameter"},
      {"[1 + 2 * 3]", 7, "* before +"},
      {"[2 * 3 ** 2]", 18, "** before *"},
      {"[2.0 / 3 * 1.5 - 5.5 / 11.0]", 0.5, "left to right within a level"},
      {"[2 - 3 - 4]", -5, "- from the left"},
      {"[2 ** 3 ** 2]", 64, "** from the left too"},
      {"[-2 ** 2]", 4, "a sign belongs to its value"},
      {"[7 MOD 3]", 1, "MOD"},
      {"[-7 mod 3]", 2, "MOD is never negative, any case"},
      {"[1 + 1 EQ 2]", 1, "+ before EQ"},
      {"[1 EQ 1.00001]", 1, "EQ within 0.0001"},
      {"[1 NE 2]", 1, "NE"},
      {"[3 GT 2 AND 2 LT 1]", 0, "comparisons before AND"},
      {"[2 GE 2 OR 0]", 1, "GE, OR"},
      {"[1 LE 0 XOR 1]", 1, "LE, XOR"},
      {"[1 OR 0 XOR 1]", 0, "logic from the left"},
      {"[[1 + 2] * 3]", 9, "brackets inside"},
      {"SIN[30]", 0.5, "degrees"},
      {"cos[60]", 0.5, "lower case"},
      {"TAN[45]", 1, "TAN"},
      {"ASIN[1]", 90, "ASIN in degrees"},
      {"ACOS[0]", 90, "ACOS in degrees"},
      {"ATAN[1]/[-1]", 135, "ATAN[y]/[x] by quadrant"},
      {"ATAN[1]", 45, "ATAN of one value"},
      {"[ATAN[1]/2]", 22.5, "ATAN then a division by a number"},
      {"ABS[-3]", 3, "ABS"},
      {"FIX[-1.5]", -2, "FIX rounds down"},
      {"FUP[-1.5]", -1, "FUP rounds up"},
      {"ROUND[2.5]", 3, "ROUND: halves away from 0"},
      {"ROUND[-2.5]", -3, "ROUND below 0"},
      {"SQRT[16]", 4, "SQRT"},
      {"EXP[0]", 1, "EXP"},
      {"LN[1]", 0, "LN"},
      {"[ #1 * [ #2+1 ] ]", 8, "blanks anywhere between"},
      {"[#1003*33.375]", 0, "as pstoedit writes, with #1003 unset"},
  };
  const GcodeParameters params = SomeParameters();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string text = c.text;
    std::size_t pos = 0;
    // Starts away from 0, so the rows that expect 0 fail if the reader leaves v unwritten.
    double v = -1;
    const std::string error = ReadGcodeValue(text, text.size(), pos, params, " after 'X'", v);
    ASSERT_EQ(error, "");
    // Trigonometry in degrees passes through a rounded pi, so SIN[30] need not be exactly 0.5.
    EXPECT_NEAR(v, c.value, 1e-12);
    EXPECT_EQ(pos, text.size());
  }
}

// Columns count from 1. An operator's fault is placed at the operator, a function's at its name:
// the division in [1 / 0] is at column 4. Signs and # use up nesting levels just as brackets do,
// so the 65th is refused at column 65 even with 100000 of them.
TEST(GcodeValue, BadValuesAreRefusedWithTheirPlace) {
  static const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"", "line 1, column 1: expected a number after 'X'"},
      {"Y1", "line 1, column 1: expected a number after 'X'"},
      {"[1 + ]", "line 1, column 6: expected a number, found ']'"},
      {"[1 + 2", "line 1, column 7: expected ']' to close the expression"},
      {"[1 2]", "line 1, column 4: expected an operator or ']', found '2'"},
      {"[1 / 0]", "line 1, column 4: division by zero"},
      {"[1 MOD 0]", "line 1, column 4: division by zero"},
      {"SQRT[-4]", "line 1, column 1: SQRT of a negative number"},
      {"[2 * LN[0]]", "line 1, column 6: LN of a number not above 0"},
      {"ACOS[2]", "line 1, column 1: ACOS of a number outside -1 to 1"},
      {"ASIN[-2]", "line 1, column 1: ASIN of a number outside -1 to 1"},
      {"[-8 ** 0.5]", "line 1, column 5: a negative number to a power that is not whole"},
      {"[10 ** 400]", "line 1, column 5: the result is too large"},
      {"EXP[1000]", "line 1, column 1: the result is too large"},
      {"FOO[1]", "line 1, column 1: unknown function FOO"},
      {"SIN 30", "line 1, column 5: expected '[' after SIN, found '3'"},
      {"#<size>", "line 1, column 1: named parameters are not read"},
      {"#0", "line 1, column 1: parameter numbers run from 1 to 5399"},
      {"#5400", "line 1, column 1: parameter numbers run from 1 to 5399"},
      {"#1.5", "line 1, column 1: a parameter number must be whole"},
      {std::string(65, '[') + "1" + std::string(65, ']'),
       "line 1, column 65: expressions nested deeper than 64 levels"},
      {std::string(100000, '-') + "1", "line 1, column 65: expressions nested deeper than 64 levels"},
      {std::string(100000, '#') + "1", "line 1, column 65: expressions nested deeper than 64 levels"},
  };
  const GcodeParameters params = SomeParameters();
  for (const auto& c : cases) {
    // Two rows are over 100000 characters long; the cut keeps a failure's trace readable.
    SCOPED_TRACE(c.text.substr(0, 40));
    std::size_t pos = 0;
    double v;
    EXPECT_EQ(ReadGcodeValue(c.text, c.text.size(), pos, params, " after 'X'", v), c.error);
    // Holds even when the fault lies further on: [1 + 2 fails at column 7, yet pos is still 0.
    EXPECT_EQ(pos, 0u);
  }
}

// A long flat expression is read in one pass, however many terms it has.
TEST(GcodeValue, LongFlatExpressionsNeedNoDepth) {
  std::string text = "[0";
  for (int i = 0; i < 100000; ++i) text += "+1";
  text += "]";
  std::size_t pos = 0;
  double v;
  ASSERT_EQ(ReadGcodeValue(text, text.size(), pos, GcodeParameters{}, "", v), "");
  // Exact comparison is fine here, as a double holds every whole number of this size and each
  // partial sum.
  EXPECT_EQ(v, 100000);
}

}  // namespace
