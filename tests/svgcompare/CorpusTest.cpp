// Every file of the corpus read by our reader and drawn by librsvg: the outlines must agree
// (Comparison.h), except on the files listed in known-differences.txt, which must still differ.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>

#include "Comparison.h"
#include "Corpus.h"
#include "CorpusTestSupport.h"

namespace {

const KnownDifferences& Known() {
  static const KnownDifferences list = KnownOrNone(GRYX_SVG_KNOWN_DIFFERENCES);
  return list;
}

// With SVGCOMPARE_PICTURES set to a folder, each file that does not agree leaves its overlay there.
void KeepOverlay(const std::string& file, const Comparison& c) {
  const QByteArray folder = qgetenv("SVGCOMPARE_PICTURES");
  if (folder.isEmpty()) return;
  QString name = QString::fromStdString(file);
  name.replace('/', '-').replace(".svg", ".png");
  QDir().mkpath(QString::fromLocal8Bit(folder));
  Overlay(c).save(QDir(QString::fromLocal8Bit(folder)).filePath(name));
}

class LibrsvgCorpus : public ::testing::TestWithParam<std::string> {};

TEST_P(LibrsvgCorpus, OutlinesAgree) {
  const std::string& file = GetParam();
  const Result<std::string> bytes = ReadWhole(std::string(GRYX_SVG_CORPUS) + "/" + file);
  ASSERT_TRUE(bytes.ok()) << bytes.reason();
  const Comparison c = CompareWithLibrsvg(*bytes);
  const auto known = Known().find(file);
  if (!c.Agree()) KeepOverlay(file, c);
  if (known == Known().end()) {
    EXPECT_TRUE(c.Agree()) << file << ": " << Summary(c) << " (svgcompare_figures --pictures FOLDER FILE shows where)";
  } else {
    EXPECT_FALSE(c.Agree()) << file << " now agrees with librsvg (" << Summary(c)
                            << "): remove it from known-differences.txt";
    if (!c.Agree()) GTEST_SKIP() << "known difference (" << known->second << "): " << Summary(c);
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, LibrsvgCorpus, ::testing::ValuesIn(CorpusFiles(GRYX_SVG_CORPUS)), CorpusTestName);

TEST(LibrsvgCorpusList, NamesOnlyFilesOfTheCorpus) {
  const Result<KnownDifferences> list = ReadKnownDifferences(GRYX_SVG_KNOWN_DIFFERENCES);
  ASSERT_TRUE(list.ok()) << list.reason();
  const std::vector<std::string> files = CorpusFiles(GRYX_SVG_CORPUS);
  for (const auto& [file, reason] : *list)
    EXPECT_TRUE(std::binary_search(files.begin(), files.end(), file)) << file << " is not in the corpus";
}

}  // namespace
