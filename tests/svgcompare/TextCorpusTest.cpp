// Every text of the text corpus (tests/fixtures/svgtext) read by our reader and drawn by
// librsvg: each must sit where librsvg's does (TextComparison.h), except the texts listed in
// known-text-differences.txt, which must still differ.
#include <gtest/gtest.h>

#include <algorithm>

#include "Corpus.h"
#include "CorpusTestSupport.h"
#include "TextComparison.h"
#include "TextVariants.h"

namespace {

const KnownDifferences& Known() {
  static const KnownDifferences list = KnownOrNone(GRYX_SVG_KNOWN_TEXT_DIFFERENCES);
  return list;
}

class LibrsvgTextCorpus : public ::testing::TestWithParam<std::string> {};

TEST_P(LibrsvgTextCorpus, TextsSitWhereLibrsvgPutsThem) {
  const std::string& file = GetParam();
  const Result<std::string> bytes = ReadWhole(std::string(GRYX_SVG_TEXT_CORPUS) + "/" + file);
  ASSERT_TRUE(bytes.ok()) << bytes.reason();
  const TextComparison c = CompareTextWithLibrsvg(*bytes);
  ASSERT_TRUE(c.failure.empty()) << file << ": " << c.failure;
  for (const TextFigures& t : c.texts) {
    const auto known = Known().find(file + "#" + t.name);
    if (known == Known().end())
      EXPECT_TRUE(t.Agree()) << file << ": " << TextSummary(t) << " (svgcompare_figures --text FILE shows all)";
    else
      EXPECT_FALSE(t.Agree()) << file << ": " << TextSummary(t)
                              << " now agrees: remove it from known-text-differences.txt";
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, LibrsvgTextCorpus, ::testing::ValuesIn(CorpusFiles(GRYX_SVG_TEXT_CORPUS)),
                         CorpusTestName);

TEST(LibrsvgTextCorpusList, NamesOnlyTextsOfTheCorpus) {
  const Result<KnownDifferences> list = ReadKnownDifferences(GRYX_SVG_KNOWN_TEXT_DIFFERENCES);
  ASSERT_TRUE(list.ok()) << list.reason();
  for (const auto& [entry, reason] : *list) {
    const std::size_t hash = entry.find('#');
    ASSERT_NE(hash, std::string::npos) << entry << " is not FILE#ID";
    const Result<std::string> bytes = ReadWhole(std::string(GRYX_SVG_TEXT_CORPUS) + "/" + entry.substr(0, hash));
    ASSERT_TRUE(bytes.ok()) << entry << " is not in the corpus";
    const TextSource source = ReadTextSource(QString::fromStdString(*bytes));
    EXPECT_TRUE(std::any_of(source.texts.begin(), source.texts.end(),
                            [&](const TextElement& t) { return t.id == entry.substr(hash + 1); }))
        << entry << ": the file has no such text";
  }
}

}  // namespace
