#include "drawing/Drawing.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "drawing/support/DrawingTestSupport.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

// content as gzip writes it, in one member.
std::string Gzipped(const std::string& content) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&z, uLong(content.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  z.avail_in = uInt(content.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

class DrawingFiles : public ::testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gryx-drawing-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& content) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  fs::path dir;
};

TEST_F(DrawingFiles, BadFilesAreRefusedNamingTheFile) {
  const std::string square = "PD0,0,10,0;";
  static const struct {
    const char* name;
    std::string content;  // not written when empty and named "missing"
    const char* reason;
  } cases[] = {
      {"missing.plt", "", "no such file"},
      {"empty.plt", "", "the file is empty"},
      {"notes.txt", "Dear plotter,\n", "not a drawing this program reads (SVG, HPGL or G-code)"},
      {"notes.md", "# 1 plotter\n", "not a drawing this program reads (SVG, HPGL or G-code)"},
      {"price.txt", "$5 a sheet\n", "not a drawing this program reads (SVG, HPGL or G-code)"},
      {"page.ps", "%!PS-Adobe-3.0\n", "not a drawing this program reads (SVG, HPGL or G-code)"},
      {"run.sh", "#!/bin/sh\n", "not a drawing this program reads (SVG, HPGL or G-code)"},
      {"big.plt", std::string((64u << 20) + 1, ' '), "larger than 64 MiB"},
      {"many.plt",
       "PD" +
           [] {
             std::string s;
             for (int i = 0; i < 4'000'001; ++i) s += "1,2,";
             return s;
           }() +
           "0,0;",
       "more than 4 million points"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string(c.name) == "missing.plt" ? (dir / c.name).string() : Write(c.name, c.content);
    const Result<Drawing> r = LoadDrawing(path);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.reason(), path + ": " + c.reason);
  }
  const Result<Drawing> d = LoadDrawing(dir.string());
  ASSERT_FALSE(d.ok());
  EXPECT_EQ(d.reason(), dir.string() + ": is a directory, not a drawing file");
}

// Root reads every file: the read runs in a child that is not root.
TEST_F(DrawingFiles, AnUnreadableFileSaysSo) {
  const std::string path = Write("locked.plt", "PD0,0,1,1;");
  fs::permissions(path, fs::perms::none);
  const std::string message = RunUnprivileged([&] {
    const Result<Drawing> r = LoadDrawing(path);
    return r.ok() ? std::string("read") : r.reason();
  });
  EXPECT_EQ(message, path + ": cannot be read: Permission denied");
}

TEST_F(DrawingFiles, TheSuffixChoosesTheReaderAndAnUnknownOneTheContent) {
  static const struct {
    const char* name;
    const char* content;
    std::size_t strokes;
  } cases[] = {
      {"a.HPGL", "PD0,0,1,1;", 1},
      {"a.plt", "PD0,0,1,1;PU;PD2,2;", 2},
      {"a.ngc", "G1 X1 Y1", 1},
      {"a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><line x2="5" y2="5" stroke="black"/></svg>)", 1},
      {"plot.out", "\n  IN;PD0,0,1,1;", 1},
      {"job.txt", "N1 G1 X1 Y1\n", 1},
      {"job2.txt", "(header)\nG1 X1 Y1\n", 1},
      {"marlin.txt", "N3 G0 X0 Y0*57\nN4 G1 X1*101\n", 1},
      {"grbl.txt", "$H\nG1 X1 Y1\n", 1},
      {"laser.txt", "$32=1\nM4 S900\nG1 X1 Y1\n", 1},
      {"status.txt", "M117 Plotting\nG1 X1 Y1\n", 1},
      {"lower.txt", "g1 x1 y1\n", 1},
      {"pstoedit.txt", "#1000 = 0.100  ( safe Z )\nG1 X1 Y1\n", 1},
      {"percent.txt", "%\nG1 X1 Y1\n%\n", 1},
      {"skip.txt", "/G1 X1 Y1\n", 1},
      {"plot2.out", "SP1;PU0,0;PD1,1;", 1},
      {"pic", "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"1\" height=\"1\"/></svg>",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<Drawing> r = LoadDrawing(Write(c.name, c.content));
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->strokes.Count(), c.strokes);
    EXPECT_EQ(r->name, c.name);
  }
}

// Gzipped drawings are unpacked, whatever their suffix, and read as the suffix or the unpacked
// content says; unpacked, they are held to the limit of any file.
TEST_F(DrawingFiles, GzippedDrawingsAreUnpacked) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg"><line x2="5" y2="5" stroke="black"/></svg>)";
  static const struct {
    const char* name;
    std::string content;
    std::size_t strokes;
  } reads[] = {
      {"line.svgz", Gzipped(svg), 1},
      {"line.SVGZ", svg, 1},  // the suffix alone: not packed after all
      {"line.svg.gz", Gzipped(svg), 1},
      {"plot.plt", Gzipped("PD0,0,1,1;PU;PD2,2;"), 2},
      {"two.svgz", Gzipped(svg.substr(0, 20)) + Gzipped(svg.substr(20)), 1},  // members one after the other
  };
  for (const auto& c : reads) {
    SCOPED_TRACE(c.name);
    const Result<Drawing> r = LoadDrawing(Write(c.name, c.content));
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->strokes.Count(), c.strokes);
  }
  const Result<Drawing> fixture = LoadDrawing(std::string(GRYX_READER_FILES) + "/square.svgz");
  ASSERT_TRUE(fixture.ok()) << fixture.reason();
  EXPECT_EQ(fixture->strokes.Count(), 1u);

  const std::string packed = Gzipped(svg);
  static const struct {
    const char* name;
    std::string content;
    const char* reason;
  } refusals[] = {
      {"bomb.svgz", Gzipped(std::string((64u << 20) + 1, ' ')), "larger than 64 MiB unpacked"},
      {"cut.svgz", packed.substr(0, packed.size() / 2), "the gzip data is cut short"},
      {"twice.svgz", Gzipped(packed), "gzipped twice"},
      {"empty.svgz", Gzipped(""), "the file is empty"},
      {"bad.svgz", packed.substr(0, 10) + std::string(40, '\xff'), "the gzip data is damaged: invalid block type"},
  };
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.name, c.content);
    const Result<Drawing> r = LoadDrawing(path);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.reason(), path + ": " + c.reason);
  }
}

}  // namespace
