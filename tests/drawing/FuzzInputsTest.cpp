// The inputs the fuzz targets once found faulty, kept under tests/fixtures/fuzz/TARGET/, read
// through the normal readers (those of svg/, hpgl/ and gcode/ by that reader, the others by
// content) and planned as --info plans them: each is read, or refused in one clear line that
// names the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "drawing/Drawing.h"
#include "drawing/InfoText.h"
#include "drawing/plan/Plan.h"
#include "fuzz/ClearLine.h"

namespace {

namespace fs = std::filesystem;

DrawingFormat FormatOfFolder(const fs::path& folder) {
  const std::string name = folder.filename().string();
  if (name == "svg") return DrawingFormat::Svg;
  if (name == "hpgl") return DrawingFormat::Hpgl;
  if (name == "gcode") return DrawingFormat::Gcode;
  return DrawingFormat::Unknown;
}

void ExpectPlannedCleanly(const Drawing& d) {
  for (const bool shorter : {false, true}) {
    const Plan plan = PlanDrawing(d.strokes, {0, 0}, shorter);
    EXPECT_EQ(plan.stats.strokes, d.strokes.Count());
    const std::string text = InfoText(d, plan.stats);
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
      EXPECT_EQ(WhyNotOneClearLine(std::string_view(text).substr(at, end - at)), "");
  }
}

TEST(FuzzInputs, EachIsReadOrRefusedInOneClearLine) {
  const fs::path root = fs::path(GRYX_DRAWINGS).parent_path() / "fuzz";
  for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
    if (!folder.is_directory()) continue;
    for (const fs::directory_entry& input : fs::directory_iterator(folder.path())) {
      const std::string path = input.path().string();
      SCOPED_TRACE(path);
      std::ifstream in(input.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), {}};
      const Result<Drawing> r = ParseDrawing(path, bytes, FormatOfFolder(folder.path()));
      if (r.ok()) {
        for (const std::string& w : r->warnings) EXPECT_EQ(WhyNotOneClearLine(w), "") << w;
        ExpectPlannedCleanly(*r);
      } else {
        EXPECT_TRUE(r.reason().starts_with(path + ": ")) << r.reason();
        EXPECT_EQ(WhyNotOneClearLine(r.reason()), "") << r.reason();
      }
    }
  }
}

}  // namespace
