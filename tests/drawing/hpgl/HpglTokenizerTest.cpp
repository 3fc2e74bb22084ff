/*
 * Feeds HP-GL text, bare or wrapped in printer job language, to an HpglTokenizer and compares what
 * comes out. Next gives a command, a reset or the end; after a command the caller consumes what
 * follows it, with SkipParams, SkipComment or NextPe, before asking for the next one. A fault does
 * not stop the reading, so the command tables check the commands and the first fault together.
 */
#include "drawing/hpgl/HpglTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The commands a tokenizer gives, each skipped with its parameters: "IN PD", "*" for a reset.
std::string Commands(std::string_view text, Warnings& w) {
  HpglTokenizer t(text, w);
  std::string s;
  for (HpglHead h = t.Next(); h.kind != HpglHead::End; h = t.Next()) {
    if (!s.empty()) s += ' ';
    if (h.kind == HpglHead::Reset) {
      s += '*';
      // A reset is taken as complete in itself: neither a name nor parameters are read for it.
      continue;
    }
    s += std::string(h.name, 2);
    t.SkipParams();
  }
  // The fault goes into the result, so a case whose expected text has no '!' also asserts that
  // nothing faulted.
  return t.Faulted() ? s + " !" + t.FirstFault() : s;
}

// Content, the commands it gives as Commands shows them, and why.
struct CommandsCase {
  std::string text;
  const char* commands;
  const char* why;
};

void ExpectCommands(const std::vector<CommandsCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Warnings w;
    EXPECT_EQ(Commands(c.text, w), c.commands);
  }
}

TEST(HpglTokenizer, WrappersAreSkippedByTheirSyntax) {
  // Some literals break between \x1b and E because a hex escape takes in every hex digit after it.
  // In the PCL row *b5W announces five bytes, and those are "IN;PD": commands by their look, but
  // data that must not appear in the result.
  ExpectCommands({
      {"IN;SP1;PD1,2;", "IN SP PD", "plain HP-GL"},
      {"\x1b%-12345X@PJL JOB\r\n@PJL ENTER LANGUAGE=PCL\r\n\x1b"
       "E\x1b%1BIN;\x1b%0A\x1b"
       "E\x1b%-12345X",
       "* IN *", "PJL, then PCL: resets around the HP-GL/2"},
      {"\x1b"
       "E\x1b*b5WIN;PD\x1b(s0p16.67h8.5v0s0b0T\x1b(10U\x1b%0BPU;",
       "* PU", "a byte count's data and combined PCL parameters, all before ESC%0B"},
      {"\x1b"
       "E\x1b&p3XPD;\x1b*b2V;;\x1b%1BPU;",
       "* PU", "transparent data and a raster plane"},
      {"\x1b.(\x1b.I81;;17:\x1b.N;19:\x1b.@:\x1b.MIN;", "IN",
       "device control, parameters up to ':'; ESC.M's left open"},
      {"\x1b.)IN;PD;\x1b.(PU;", "PU", "nothing is read while the plotter is off"},
      {"IN;PU;\x1a"
       "PD;",
       "IN PU", "Ctrl-Z ends HP-GL"},
      {"IN\r\n5,5;", "IN", "a line break does not end the parameters"},
      {"BP\"a\";CO\"b;c\"PU", "BP CO PU", "quoted strings are parameters"},
      {"IN;PD0,0;P", "IN PD !expected a two-letter HPGL command, found the end of the file", "a lone letter"},
  });
}

// A plotter reports what cannot start a command and reads on; the first fault is kept.
TEST(HpglTokenizer, WhatCannotStartACommandIsSkipped) {
  // X0 faults at its second character, which is why the message names '0' and not 'X'; Y0 faults
  // too but leaves that message standing. MaxY then gives MA and XY, since letters pair up
  // whatever their case.
  ExpectCommands({
      {"IN;X0=0;Y0=0;MaxY=1729;\r\nPU;", "IN MA XY PU !expected a two-letter HPGL command, found '0'",
       "each run up to ';', a line break or the next command"},
      {"PD:\nBZ1,2", "PD BZ !expected a number, found ':'", "a character that ends the parameters, then skipped"},
      {"SP1;r, the", "SP TH !expected a two-letter HPGL command, found ','", "a run up to a pair of letters"},
      {"%0BIN;%-1BPU;%0APD;%2X", "IN PU PD !expected a two-letter HPGL command, found '%'",
       "PCL escapes that lost their ESC, and a '%' that is none"},
      {"\x03\x11 \x07IN;", "IN", "control characters before the first command"},
      {"IN;\x03PU;", "IN PU !expected a two-letter HPGL command, found character 0x03", "but not between commands"},
  });
}

// A comment's text is free up to ';' or the end of its line, or quoted.
TEST(HpglTokenizer, CommentsAreFreeText) {
  static const struct {
    std::string text;
    const char* next;
  } cases[] = {
      {"CO Concentric circles drawn with different linewidths;PU", "PU"},
      {"COThis is a comment which should not print!#;PU", "PU"},
      {"CO 1st quadrant\nPU", "PU"},
      {"CO\"drawn; by hand\"PU", "PU"},
      {"CO;PU", "PU"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Warnings w;
    HpglTokenizer t(c.text, w);
    ASSERT_EQ(t.Next().kind, HpglHead::Command);
    // Unquoted words would otherwise come back as commands, as "the" gives TH in the table above.
    t.SkipComment();
    const HpglHead h = t.Next();
    EXPECT_EQ(std::string(h.name, 2), c.next);
    EXPECT_FALSE(t.Faulted()) << t.FirstFault();
  }
}

// PE's numbers: base 64 with the sign in the lowest bit, least significant digit first.
TEST(HpglTokenizer, EncodedNumbersDecode) {
  // In the first row 'o' is 48 and \xD1 is 18 and ends the number: 48 + 18 * 64 = 1200, whose low
  // bit 0 means plus, so 600. With sevenBit the digits are base 32: O, D and ` are 16, 5 and 1,
  // and 16 + 5 * 32 + 1 * 1024 is 1200 again.
  static const struct {
    std::string data;
    bool sevenBit;
    std::vector<std::int64_t> numbers;
  } cases[] = {
      {"\xBF\xC0\xC1?\xC0o\xD1;", false, {0, -0, 1, 32, 600}},
      {"_`a?`OD`;", true, {0, -0, 1, 16, 600}},
      {"\xBF \r\n\x7f\xC1", false, {0, 1}},  // blanks and control characters are ignored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    Warnings w;
    const std::string text = "PE" + c.data;
    HpglTokenizer t(text, w);
    ASSERT_EQ(t.Next().kind, HpglHead::Command);
    bool seven = c.sevenBit;
    std::vector<std::int64_t> got;
    // The last row has no ';', so the end of the text must end the list too.
    for (PeItem i = t.NextPe(seven); i.kind != PeItem::End; i = t.NextPe(seven)) got.push_back(i.number);
    EXPECT_FALSE(t.Faulted()) << t.FirstFault();
    EXPECT_EQ(got, c.numbers);
  }
}

}  // namespace
