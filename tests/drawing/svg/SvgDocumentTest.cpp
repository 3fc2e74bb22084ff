#include "drawing/svg/SvgDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(SvgDocument, SvgElementsWithTheirAttributesAndNothingElse) {
  const Result<SvgDocument> r = ReadSvgDocument(R"(<?xml version="1.0"?>
<!DOCTYPE svg [ <!ENTITY w "12"> ]>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" width="&w;">
  <!-- a comment -->
  <inkscape:grid><rect id="inside-foreign"/></inkscape:grid>
  <g id="g" inkscape:label="layer" class="a b"><rect id="r" width="5"/>text<use xlink:href="#r"/></g>
  <style><![CDATA[ rect { fill: red } ]]></style>
  <svg:circle xmlns:svg="http://www.w3.org/2000/svg" id="r" r="1"/>
</svg>)");
  ASSERT_TRUE(r.ok()) << r.reason();
  const SvgDocument& d = *r;
  ASSERT_EQ(d.Elements().size(), 6u);  // svg, g, rect, use, style, svg:circle: no foreign element
  EXPECT_EQ(d[0].tag, SvgTag::Svg);
  EXPECT_EQ(d.Attribute(0, SvgName::Width), "12");  // the entity expanded
  const int g = d.ById("g");
  ASSERT_GE(g, 0);
  EXPECT_EQ(d[g].tag, SvgTag::G);
  EXPECT_EQ(d.Attributes(g).size(), 2u);  // id and class: the other program's attribute is left out
  EXPECT_EQ(d.Attribute(g, SvgName::Class), "a b");
  const int rect = d[g].firstChild;
  EXPECT_EQ(d[rect].tag, SvgTag::Rect);
  EXPECT_EQ(d.ById("r"), rect);  // the first of two with the same id
  EXPECT_EQ(d[d[rect].nextSibling].tag, SvgTag::Use);
  EXPECT_EQ(d.Attribute(d[rect].nextSibling, SvgName::XlinkHref), "#r");
  EXPECT_EQ(d.ById("inside-foreign"), -1);
  EXPECT_EQ(d[5].tag, SvgTag::Circle);  // a prefix bound to SVG's namespace is SVG
  ASSERT_EQ(d.StyleSheets().size(), 1u);
  EXPECT_EQ(d.StyleSheets()[0], " rect { fill: red } ");
  EXPECT_FALSE(d.Has(rect, SvgName::Height));
  EXPECT_EQ(d.NameOf(d[rect].name), "rect");
}

TEST(SvgDocument, UnicodeValuesAreKeptAsUtf8) {
  const Result<SvgDocument> r =
      ReadSvgDocument("<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"caf\xC3\xA9\" class=\"&#x263A;\"/>");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->Attribute(0, SvgName::Id), "caf\xC3\xA9");
  EXPECT_EQ(r->Attribute(0, SvgName::Class), "\xE2\x98\xBA");
}

// Beyond the encodings of XML itself, those of one byte a character that the C library converts.
TEST(SvgDocument, OneByteEncodingsAreRead) {
  const Result<SvgDocument> r =
      ReadSvgDocument("<?xml version=\"1.0\" encoding=\"windows-1252\"?><svg id=\"caf\xE9 \x80\"/>");
  ASSERT_TRUE(r.ok()) << r.reason();
  EXPECT_EQ(r->Attribute(0, SvgName::Id), "caf\xC3\xA9 \xE2\x82\xAC");
  for (const char* encoding : {"klingon", "Shift_JIS"}) {
    const Result<SvgDocument> no =
        ReadSvgDocument("<?xml version=\"1.0\" encoding=\"" + std::string(encoding) + "\"?><svg/>");
    ASSERT_FALSE(no.ok());
    EXPECT_EQ(no.reason(), "line 1, column " + std::to_string(33 + std::string(encoding).size()) +
                               ": malformed SVG: Encoding " + encoding + " is unsupported");
  }
}

TEST(SvgDocument, WhatIsNotAnSvgDocumentIsRefusedWithItsPlace) {
  static const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"<!-- only a comment -->", "line 1, column 23: malformed SVG: Premature end of document."},
      {"<html/>", "line 1, column 7: not an SVG document: the root element is <html>"},
      {"<x:svg xmlns:x=\"urn:other\"/>", "line 1, column 28: not an SVG document: the root element is <x:svg>"},
      {"<svg><g></svg>", "line 1, column 14: malformed SVG: Opening and ending tag mismatch."},
      {"<svg>&nope;</svg>", "line 1, column 11: malformed SVG: Entity 'nope' not declared."},
      // The XML reader's words quote the file: shown as one line, by codes, cut short.
      {std::string("<svg x\x02\0:y=\"1\"/>", 16),
       "line 1, column 16: malformed SVG: Namespace prefix 'x\\x02\\x00' not declared"},
      {"<svg><" + std::string(300, 'a') + ":b/></svg>",
       "line 1, column 310: malformed SVG: Namespace prefix '" + std::string(182, 'a') + "..."},
      // An entity's text that is not well-formed where it is used.
      {"<!DOCTYPE svg [<!ENTITY r \"<rect width=&quot;5&quot;/>\">]><svg>&r;</svg>",
       "line 1, column 66: malformed SVG: Invalid entity value."},
      // The element is the entity's, the quote left open the file's (the fuzzer's).
      {"<!DOCTYPE svg [<!ENTITY s \"<p:rect/>\">]><svg>&s;'</svg>",
       "line 1, column 48: malformed SVG: Namespace prefix not declared in entity 's'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<SvgDocument> r = ReadSvgDocument(c.text);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.reason(), c.reason);
  }
}

// Character data is kept inside text, as Chars nodes among the elements, and nowhere else.
TEST(SvgDocument, TheCharactersOfTextAreKept) {
  const Result<SvgDocument> r = ReadSvgDocument(R"(<svg xmlns="http://www.w3.org/2000/svg" xml:space="preserve">
  not text<g>nor this</g><text id="t">a &amp; <tspan id="s">b<!-- c --><![CDATA[<d>]]></tspan><title>not this</title>e</text></svg>)");
  ASSERT_TRUE(r.ok()) << r.reason();
  const SvgDocument& d = *r;
  EXPECT_EQ(d.Attribute(0, SvgName::XmlSpace), "preserve");
  std::vector<std::string> chars;
  for (std::size_t e = 0; e < d.Elements().size(); ++e)
    if (d[int(e)].tag == SvgTag::Chars) chars.emplace_back(d.Characters(int(e)));
  // Entities, CDATA and the pieces round a comment joined into one run; an element parts runs.
  EXPECT_EQ(chars, (std::vector<std::string>{"a & ", "b<d>", "e"}));
  const int t = d.ById("t"), s = d.ById("s");
  EXPECT_EQ(d[d[t].firstChild].tag, SvgTag::Chars);
  EXPECT_EQ(d[d[t].firstChild].nextSibling, s);
  EXPECT_EQ(d[s].tag, SvgTag::Tspan);
  EXPECT_EQ(d[d[s].firstChild].parent, s);
}

// Entities are expanded as viewers expand them, markup included; none makes the reader read
// another file, and none expands without bound.
TEST(SvgDocument, EntitiesAreTheFilesOwn) {
  const Result<SvgDocument> r = ReadSvgDocument(R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN"
  "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd" [<!ENTITY R "<rect id='r' width='5'/>">]>
<svg xmlns="http://www.w3.org/2000/svg">&R;<g>&R;</g></svg>)");
  ASSERT_TRUE(r.ok()) << r.reason();
  const SvgDocument& d = *r;
  ASSERT_EQ(d.Elements().size(), 4u);  // svg, rect, g, rect
  EXPECT_EQ(d.ById("r"), 1);
  EXPECT_EQ(d[d[2].firstChild].tag, SvgTag::Rect);
  EXPECT_EQ(d.Attribute(3, SvgName::Width), "5");

  std::string laughs = "<!DOCTYPE svg [<!ENTITY a0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    laughs += "<!ENTITY a" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) laughs += "&a" + std::to_string(i - 1) + ";";
    laughs += "\">";
  }
  laughs += "]><svg><text>&a9;</text></svg>";
  static const struct {
    std::string text;
    std::string reason;
  } refused[] = {
      {"<!DOCTYPE svg [<!ENTITY x SYSTEM \"/etc/hostname\">]><svg><text>&x;</text></svg>",
       "line 1, column 65: malformed SVG: External entity 'x' is not read."},
      {"<!DOCTYPE svg [<!ENTITY x SYSTEM \"/etc/hostname\">]><svg width=\"&x;\"/>",
       "line 1, column 66: malformed SVG: Reference to external entity 'x' in attribute value."},
      {laughs, "line 1, column 545: malformed SVG: Entity expands to more characters than the entity expansion limit."},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.text);
    const Result<SvgDocument> no = ReadSvgDocument(c.text);
    ASSERT_FALSE(no.ok());
    EXPECT_EQ(no.reason(), c.reason);
  }
}

}  // namespace
